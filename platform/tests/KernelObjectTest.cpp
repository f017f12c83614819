// Events, threads and their handles: signalled states, waiting with and
// without a time limit, suspended creation, and handles that name nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/WinBase.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

namespace {

// One row of the parameter table: the reset mode and initial state passed to CreateEventA, and
// what two zero-timeout waits should return before any SetEvent. For example, {FALSE, TRUE,
// WAIT_OBJECT_0, WAIT_TIMEOUT} is an automatic event created signalled. The first wait is
// satisfied and clears it, so the second wait times out.
struct EventCase {
    BOOL manualReset;
    BOOL initialState;
    DWORD firstWait;   // WaitForSingleObject(event, 0), as created
    DWORD secondWait;  // the same right after
};

class EventStateTest : public testing::TestWithParam<EventCase> {};

// Each row first checks its own starting state. The shared tail then checks the behaviour common
// to both modes: SetEvent satisfies a wait, and after ResetEvent the event is unsignalled.
TEST_P(EventStateTest, WaitsFollowResetMode) {
    const EventCase& c = GetParam();
    HANDLE event = CreateEventA(nullptr, c.manualReset, c.initialState, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), c.firstWait);
    EXPECT_EQ(WaitForSingleObject(event, 0), c.secondWait);
    ASSERT_TRUE(SetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    // A manual event stays signalled until reset; an automatic one was
    // cleared by the wait.
    EXPECT_EQ(WaitForSingleObject(event, 0), c.manualReset ? WAIT_OBJECT_0 : WAIT_TIMEOUT);
    ASSERT_TRUE(ResetEvent(event));
    // A 10 ms limit rather than 0 shows the reset state holds over a real wait, not only for an
    // instant poll.
    EXPECT_EQ(WaitForSingleObject(event, 10), WAIT_TIMEOUT);
    EXPECT_TRUE(CloseHandle(event));
}

// The four rows cover every combination of the two BOOLs. Only the automatic event created
// signalled gives different results for its first and second wait.
INSTANTIATE_TEST_SUITE_P(Events, EventStateTest,
                         testing::Values(EventCase{TRUE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
                                         EventCase{TRUE, TRUE, WAIT_OBJECT_0, WAIT_OBJECT_0},
                                         EventCase{FALSE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
                                         EventCase{FALSE, TRUE, WAIT_OBJECT_0, WAIT_TIMEOUT}));

// Two threads block on one automatic event. One SetEvent must wake exactly one of them, and a
// second SetEvent wakes the other. Each signal is consumed by a waiter, so the event ends
// unsignalled.
TEST(KernelObjectTest, AnAutomaticEventReleasesOneWaiterPerSignal) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::atomic<int> woken{0};
    auto waiter = [&] {
        // A waiter that times out does not count, so a lost signal shows up as a final count below
        // 2 instead of a hung test.
        if (WaitForSingleObject(event, 5000) == WAIT_OBJECT_0) ++woken;
    };
    std::thread first(waiter), second(waiter);
    SetEvent(event);
    // Polls for up to 500 × 10 ms, about 5 s, the same as the waiters' limit. The loop stops as
    // soon as one waiter has counted.
    for (int i = 0; i < 500 && woken.load() == 0; ++i) Sleep(10);
    EXPECT_EQ(woken.load(), 1);
    SetEvent(event);
    first.join();
    second.join();
    EXPECT_EQ(woken.load(), 2);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

// Atomic because the created thread writes these fields while the test thread reads them.
struct ThreadProbe {
    std::atomic<bool> ran{false};
    std::atomic<DWORD> threadId{0};
};

// Returns 7 so the exit code read back through GetExitCodeThread cannot be mistaken for 0 or
// STILL_ACTIVE.
DWORD WINAPI ProbeThread(LPVOID parameter) {
    auto* probe = static_cast<ThreadProbe*>(parameter);
    probe->threadId = GetCurrentThreadId();
    probe->ran = true;
    return 7;
}

TEST(KernelObjectTest, ASuspendedThreadRunsOnlyOnceResumedAndSignalsWhenItEnds) {
    ThreadProbe probe;
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, &ProbeThread, &probe, CREATE_SUSPENDED, &threadId);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(threadId, 0u);
    // A created-suspended thread must neither end within 50 ms nor run its procedure, so the wait
    // times out and ran stays false.
    EXPECT_EQ(WaitForSingleObject(thread, 50), WAIT_TIMEOUT);
    EXPECT_FALSE(probe.ran.load());
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);

    // ResumeThread returns the suspend count from before the call. It is 1 for a thread made with
    // CREATE_SUSPENDED, and 0 for the thread after it has ended.
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(probe.ran.load());
    // The identifier CreateThread reported must equal the one the thread itself saw from
    // GetCurrentThreadId.
    EXPECT_EQ(probe.threadId.load(), threadId);
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 7u);
    // An ended thread stays signalled and is not suspended.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    EXPECT_EQ(ResumeThread(thread), 0u);
    EXPECT_TRUE(CloseHandle(thread));
}

// The handle is closed before the thread has necessarily run. The thread must still finish, polled
// for up to about 5 s. The closed handle then names nothing, so the zero wait fails instead of
// reporting signalled.
TEST(KernelObjectTest, ClosingAThreadHandleLetsTheThreadFinish) {
    ThreadProbe probe;
    HANDLE thread = CreateThread(nullptr, 0, &ProbeThread, &probe, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(CloseHandle(thread));
    for (int i = 0; i < 500 && !probe.ran.load(); ++i) Sleep(10);
    EXPECT_TRUE(probe.ran.load());
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
}

TEST(KernelObjectTest, HandlesThatNameNothingFailEveryCall) {
    HANDLE closed = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    ASSERT_TRUE(CloseHandle(closed));
    // Four handles that name nothing: null, INVALID_HANDLE_VALUE, a handle already closed, and an
    // integer never handed out. Each call must report failure in its own way: FALSE, WAIT_FAILED,
    // or (DWORD)-1 from ResumeThread.
    for (HANDLE bad : {HANDLE{nullptr}, INVALID_HANDLE_VALUE, closed, reinterpret_cast<HANDLE>(0x12345)}) {
        // Prints the handle value with any failure below, so the failing case can be told apart.
        SCOPED_TRACE(reinterpret_cast<UINT_PTR>(bad));
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_FALSE(SetEvent(bad));
        EXPECT_FALSE(ResetEvent(bad));
        EXPECT_EQ(WaitForSingleObject(bad, 0), WAIT_FAILED);
        // An INFINITE wait on a bad handle must fail at once; if it blocked, the test would hang.
        EXPECT_EQ(WaitForSingleObject(bad, INFINITE), WAIT_FAILED);
        EXPECT_EQ(ResumeThread(bad), static_cast<DWORD>(-1));
        DWORD code = 0;
        EXPECT_FALSE(GetExitCodeThread(bad, &code));
    }
}

// Thread calls on an event and event calls on a thread must fail. The INFINITE wait also makes
// sure the thread has finished writing to probe before probe, a local, goes out of scope.
TEST(KernelObjectTest, CallsOnTheWrongKindOfObjectFail) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ThreadProbe probe;
    HANDLE thread = CreateThread(nullptr, 0, &ProbeThread, &probe, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(ResumeThread(event), static_cast<DWORD>(-1));
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeThread(event, &code));
    EXPECT_FALSE(SetEvent(thread));
    EXPECT_FALSE(ResetEvent(thread));
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CloseHandle(thread);
    CloseHandle(event);
}

TEST(KernelObjectTest, UnsupportedRequestsFail) {
    // A named event is refused with a null result, and so is a thread with no start routine.
    EXPECT_EQ(CreateEventA(nullptr, TRUE, FALSE, "shared"), nullptr);
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}

// Manual time is set 16 ms below 2^32. Advancing by 0x20 gives 2^32 + 16, and GetTickCount keeps
// the low 32 bits, 0x10. EXPECT rather than ASSERT lets the test reach UseRealTime even when a
// check fails, so the shared clock returns to real time.
TEST(KernelObjectTest, TheTickCountRunsOnTheWindowSystemClock) {
    MessageClock& clock = WindowSystem::Get().Clock();
    clock.UseManualTime(0xFFFFFFF0ull);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
    clock.Advance(0x20);
    EXPECT_EQ(GetTickCount(), 0x10u);  // wraps at 2^32
    clock.UseRealTime();
}

}  // namespace
