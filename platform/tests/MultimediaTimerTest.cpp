// Multimedia timer events: periodic and one-shot ticks, synchronous kill from
// outside and from inside the callback, and requests that fail.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/MMSystem.h"
#include "platform/WinBase.h"

namespace {

// Shared between each test and LogTick through the callback's user value. The counters are atomics
// because the test reads them while callbacks may still be running on the event's thread.
struct TickLog {
    std::atomic<int> entered{0};
    std::atomic<int> left{0};
    std::atomic<UINT> lastId{0};
    DWORD busyMs = 0;      // time each callback takes
    int killOnTick = 0;    // kills its own event on this tick (0: never)
    // Starts at a value that is not TIMERR_NOERROR, so the check after a kill-on-tick fails if the
    // callback never stored a result.
    std::atomic<MMRESULT> killResult{0xFFFF};
};

// Counts `entered` before the optional sleep and `left` after it, so while entered exceeds left a
// callback is under way. A self-kill happens between the two counts.
void CALLBACK LogTick(UINT id, UINT /*message*/, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* log = reinterpret_cast<TickLog*>(user);
    // The count after the increment makes the first tick 1, so killOnTick 0 never matches.
    int tick = ++log->entered;
    log->lastId = id;
    if (log->busyMs != 0) Sleep(log->busyMs);
    if (tick == log->killOnTick) log->killResult = timeKillEvent(id);
    ++log->left;
}

// Waits, at most about five seconds, until `done` holds.
template <class Predicate>
bool WaitFor(Predicate done) {
    // 1000 rounds of 5 ms each come to about five seconds. The final check after the loop gives
    // the condition one last chance.
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        Sleep(5);
    }
    return done();
}

TEST(MultimediaTimerTest, APeriodicEventTicksUntilKilled) {
    TickLog log;
    UINT id = timeSetEvent(5, 1000, &LogTick, reinterpret_cast<DWORD_PTR>(&log), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(WaitFor([&] { return log.left.load() >= 3; }));
    EXPECT_EQ(log.lastId.load(), id);
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
}

TEST(MultimediaTimerTest, ASynchronousKillReturnsOnlyOnceNoCallbackRuns) {
    TickLog log;
    log.busyMs = 30;
    UINT id = timeSetEvent(1, 1000, &LogTick, reinterpret_cast<DWORD_PTR>(&log),
                           TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    ASSERT_NE(id, 0u);
    // With busyMs 30, a callback is likely still sleeping when the kill below is issued, which is
    // the case a synchronous kill has to wait out.
    ASSERT_TRUE(WaitFor([&] { return log.entered.load() >= 2; }));
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    int entered = log.entered.load();
    EXPECT_EQ(log.left.load(), entered);  // none was under way
    Sleep(50);
    EXPECT_EQ(log.entered.load(), entered);  // and none started since
    // The event is gone once its thread has ended.
    EXPECT_TRUE(WaitFor([&] { return timeKillEvent(id) == MMSYSERR_INVALPARAM; }));
}

TEST(MultimediaTimerTest, AKillFromInsideTheCallbackReturnsAndEndsTheEvent) {
    TickLog log;
    // The second callback kills its own event from inside the callback. This kill must return
    // rather than wait for the callback that is calling it.
    log.killOnTick = 2;
    UINT id = timeSetEvent(2, 1000, &LogTick, reinterpret_cast<DWORD_PTR>(&log),
                           TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(WaitFor([&] { return log.left.load() >= 2; }));
    EXPECT_TRUE(WaitFor([&] { return timeKillEvent(id) == MMSYSERR_INVALPARAM; }));
    EXPECT_EQ(log.killResult.load(), TIMERR_NOERROR);
    EXPECT_EQ(log.entered.load(), 2);
    EXPECT_EQ(log.left.load(), 2);
}

TEST(MultimediaTimerTest, AOneShotEventTicksOnceAndEnds) {
    TickLog log;
    UINT id = timeSetEvent(2, 1000, &LogTick, reinterpret_cast<DWORD_PTR>(&log), TIME_ONESHOT);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(WaitFor([&] { return log.left.load() >= 1; }));
    EXPECT_TRUE(WaitFor([&] { return timeKillEvent(id) == MMSYSERR_INVALPARAM; }));
    // Leaves time for a second tick to show up if the one-shot event were still running.
    Sleep(20);
    EXPECT_EQ(log.entered.load(), 1);
}

TEST(MultimediaTimerTest, BadRequestsFail) {
    TickLog log;
    auto user = reinterpret_cast<DWORD_PTR>(&log);
    // Each request asks for a delay of 0 or above 1000000, a null callback, or the event-set flag
    // with a function. All of them return id 0 and no callback runs.
    EXPECT_EQ(timeSetEvent(0, 1000, &LogTick, user, TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetEvent(1000001, 1000, &LogTick, user, TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetEvent(10, 1000, nullptr, user, TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetEvent(10, 1000, &LogTick, user, TIME_PERIODIC | TIME_CALLBACK_EVENT_SET), 0u);
    EXPECT_EQ(timeKillEvent(0), MMSYSERR_INVALPARAM);
    EXPECT_EQ(timeKillEvent(0xFFFFFF), MMSYSERR_INVALPARAM);
    EXPECT_EQ(log.entered.load(), 0);
}

TEST(MultimediaTimerTest, TheClockCountsMilliseconds) {
    DWORD start = timeGetTime();
    Sleep(20);
    // DWORD subtraction wraps, so the difference stays right even if the counter wraps between the
    // two reads.
    DWORD elapsed = timeGetTime() - start;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 60000u);
}

}  // namespace
