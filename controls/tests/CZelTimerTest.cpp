// The three animation timer drivers: ticking, the zero answer that stops
// them, restarts, stale window timer identifiers, blocked callbacks and
// timers deleted while or by ticking.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>

#include "controls/tests/TimerTestSupport.h"
#include "platform/MMSystem.h"

namespace {

template <class Timer>
class TimerDriverTest : public testing::Test {};

using Drivers = testing::Types<CZelWMTimer, CZelMMTimer, CZelTRTimer>;
TYPED_TEST_SUITE(TimerDriverTest, Drivers);

TYPED_TEST(TimerDriverTest, TicksTheCallbackUntilStopped) {
    CountingCallback callback;
    RecordingTimer<TypeParam> timer(&callback);
    EXPECT_FALSE(timer.IsRunning());
    ASSERT_TRUE(timer.Start(5));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_TRUE(PumpUntil([&] { return callback.returned.load() >= 3; }));
    EXPECT_EQ(callback.lastTimer.load(), &timer);
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    int ticks = callback.ticks.load();
    PumpFor(40);
    EXPECT_EQ(callback.ticks.load(), ticks);
    EXPECT_EQ(timer.finished.load(), 0);
}

TYPED_TEST(TimerDriverTest, AZeroAnswerOnTheFirstTickStopsAfterExactlyOneTick) {
    CountingCallback callback;
    callback.zeroFromTick = 1;
    RecordingTimer<TypeParam> timer(&callback);
    ASSERT_TRUE(timer.Start(5));
    EXPECT_TRUE(PumpUntil([&] { return !timer.IsRunning(); }));
    PumpFor(40);
    EXPECT_EQ(callback.ticks.load(), 1);
    EXPECT_EQ(timer.finished.load(), 1);
    EXPECT_FALSE(timer.IsRunning());
}

TYPED_TEST(TimerDriverTest, WithoutACallbackTheFirstTickStopsTheTimer) {
    RecordingTimer<TypeParam> timer(nullptr);
    ASSERT_TRUE(timer.Start(5));
    EXPECT_TRUE(PumpUntil([&] { return !timer.IsRunning(); }));
    EXPECT_EQ(timer.finished.load(), 1);
}

TYPED_TEST(TimerDriverTest, ATimerDeletedByItsOwnTickEndsSafely) {
    CountingCallback callback;
    callback.deleteOnTick = 1;
    auto* timer = new TypeParam(&callback);
    ASSERT_TRUE(timer->Start(5));
    EXPECT_TRUE(PumpUntil([&] { return callback.returned.load() >= 1; }));
    PumpFor(40);
    EXPECT_EQ(callback.ticks.load(), 1);
}

// A tick that deletes its timer and answers zero: the timer is gone, so
// the tick must touch nothing of it afterwards (no OnFinished(), no stop).
TYPED_TEST(TimerDriverTest, ATimerDeletedByATickThatAnswersZeroEndsSafely) {
    CountingCallback callback;
    callback.deleteOnTick = 1;
    callback.zeroFromTick = 1;
    auto* timer = new TypeParam(&callback);
    ASSERT_TRUE(timer->Start(5));
    EXPECT_TRUE(PumpUntil([&] { return callback.returned.load() >= 1; }));
    PumpFor(40);
    EXPECT_EQ(callback.ticks.load(), 1);
}

// A driver that deletes itself once it has finished.
template <class Timer>
class SelfDeletingTimer : public Timer {
public:
    SelfDeletingTimer(IZelTimerCallback* callback, std::atomic<int>& finished)
        : Timer(callback), m_finished(finished) {}
    ~SelfDeletingTimer() override {
        if constexpr (std::is_base_of_v<CZelTRTimer, Timer>)
            this->StopAndWait();
        else
            this->Stop();
    }
    void OnFinished() override {
        ++m_finished;
        delete this;
    }

private:
    std::atomic<int>& m_finished;
};

TYPED_TEST(TimerDriverTest, ATimerDeletedByItsOwnOnFinishedEndsSafely) {
    CountingCallback callback;
    callback.zeroFromTick = 1;
    std::atomic<int> finished{0};
    auto* timer = new SelfDeletingTimer<TypeParam>(&callback, finished);
    ASSERT_TRUE(timer->Start(5));
    EXPECT_TRUE(PumpUntil([&] { return finished.load() >= 1; }));
    PumpFor(40);
    EXPECT_EQ(callback.ticks.load(), 1);
    EXPECT_EQ(finished.load(), 1);
}

// Stopping inside a tick does not change what its zero answer means: the
// timer finishes as after any zero answer, with OnFinished() once.
TYPED_TEST(TimerDriverTest, AStopInsideATickThatAnswersZeroStillFinishes) {
    CountingCallback callback;
    callback.stopOnTick = 1;
    callback.zeroFromTick = 1;
    RecordingTimer<TypeParam> timer(&callback);
    ASSERT_TRUE(timer.Start(5));
    EXPECT_TRUE(PumpUntil([&] { return timer.finished.load() >= 1; }));
    PumpFor(40);
    EXPECT_EQ(callback.ticks.load(), 1);
    EXPECT_EQ(timer.finished.load(), 1);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(WMTimerTest, RestartingLeavesOneWindowTimer) {
    CountingCallback callback;
    INT_PTR before = CZelWMTimer::GetRunningCount();
    RecordingTimer<CZelWMTimer> timer(&callback);
    ASSERT_TRUE(timer.Start(10000));
    UINT_PTR first = timer.Handle();
    ASSERT_TRUE(timer.Start(5));
    EXPECT_NE(timer.Handle(), first);
    EXPECT_EQ(CZelWMTimer::GetRunningCount(), before + 1);
    EXPECT_FALSE(KillTimer(nullptr, first));  // the first one is gone
    EXPECT_TRUE(PumpUntil([&] { return callback.ticks.load() >= 2; }));
    timer.Stop();
    EXPECT_EQ(CZelWMTimer::GetRunningCount(), before);
}

// A module releases the identifier map while another thread starts and
// stops timers of its own: every started timer stays entered until stopped,
// and the map is never freed under a thread that uses it.
TEST(WMTimerTest, ReleasingTheMapOnAnotherThreadNeverLosesARunningTimer) {
    constexpr int kRounds = 300;
    const INT_PTR before = CZelWMTimer::GetRunningCount();
    std::atomic<bool> done{false};
    std::thread releaser([&] {
        while (!done.load()) CZelWMTimer::ReleaseTimerMap();
    });
    CountingCallback callback;
    RecordingTimer<CZelWMTimer> timer(&callback);
    int entered = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (!timer.Start(100000)) break;
        if (CZelWMTimer::GetRunningCount() == before + 1) ++entered;
        timer.Stop();
    }
    done = true;
    releaser.join();
    EXPECT_EQ(entered, kRounds);
    EXPECT_EQ(CZelWMTimer::GetRunningCount(), before);
}

TEST(WMTimerTest, ATickWhoseIdentifierIsNotInTheMapDoesNothing) {
    CountingCallback callback;
    RecordingTimer<CZelWMTimer> timer(&callback);
    RecordingTimer<CZelWMTimer> stopped(&callback);
    ASSERT_TRUE(stopped.Start(10000));
    UINT_PTR stale = stopped.Handle();
    stopped.Stop();
    // A running timer that is not due must not get anyone else's ticks.
    ASSERT_TRUE(timer.Start(100000));
    CZelWMTimer::TimerProc(nullptr, WM_TIMER, stale, 0);
    // A thread timer on the shared procedure that no driver entered.
    UINT_PTR foreign = SetTimer(nullptr, 0, 5, &CZelWMTimer::TimerProc);
    ASSERT_NE(foreign, 0u);
    int dispatched = 0;
    for (int i = 0; i < 1000 && dispatched < 2; ++i) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_TIMER && msg.wParam == foreign) ++dispatched;
            DispatchMessage(&msg);
        }
        Sleep(5);
    }
    KillTimer(nullptr, foreign);
    EXPECT_GE(dispatched, 2);
    EXPECT_EQ(callback.ticks.load(), 0);
    EXPECT_TRUE(timer.IsRunning());
}

TEST(MMTimerTest, RestartingLeavesOneEvent) {
    CountingCallback callback;
    RecordingTimer<CZelMMTimer> timer(&callback);
    ASSERT_TRUE(timer.Start(10000));
    auto first = static_cast<UINT>(timer.Handle());
    ASSERT_TRUE(timer.Start(5));
    EXPECT_NE(timer.Handle(), first);
    // The first event was killed: its identifier names nothing any more.
    EXPECT_TRUE(PumpUntil([&] { return timeKillEvent(first) == MMSYSERR_INVALPARAM; }));
    EXPECT_TRUE(PumpUntil([&] { return callback.ticks.load() >= 2; }));
    EXPECT_TRUE(timer.IsRunning());
}

TEST(TRTimerTest, RestartingLeavesOneThread) {
    CountingCallback callback;
    RecordingTimer<CZelTRTimer> timer(&callback);
    ASSERT_TRUE(timer.Start(10000));
    ASSERT_TRUE(timer.Start(5));
    EXPECT_EQ(timer.GetInterval(), 5u);
    EXPECT_EQ(timer.GetLiveThreadCount(), 1);
    EXPECT_TRUE(PumpUntil([&] { return callback.ticks.load() >= 2; }));
    timer.Stop();
    EXPECT_EQ(timer.GetLiveThreadCount(), 0);
}

// Stop() gives up on a blocked tick after five seconds; the stopped run
// must stay stopped even though a new run starts meanwhile.
TEST(TRTimerTest, StoppingABlockedTickReturnsAndTheStoppedRunNeverTicksAgain) {
    CountingCallback callback;
    callback.blockOnTick = 1;
    RecordingTimer<CZelTRTimer> timer(&callback);
    ASSERT_TRUE(timer.Start(5));
    ASSERT_TRUE(PumpUntil([&] { return callback.ticks.load() >= 1; }));
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetLiveThreadCount(), 1);  // still inside the tick

    ASSERT_TRUE(timer.Start(5));
    EXPECT_TRUE(PumpUntil([&] { return callback.returned.load() >= 3; }));
    callback.Release();
    EXPECT_TRUE(PumpUntil([&] { return timer.GetLiveThreadCount() == 1; }));
    timer.Stop();
    EXPECT_EQ(timer.GetLiveThreadCount(), 0);
    EXPECT_EQ(timer.finished.load(), 0);
}

TEST(TRTimerTest, DestroyingATimerWhoseTickIsBlockedWaitsForTheTick) {
    CountingCallback callback;
    callback.blockOnTick = 1;
    auto timer = std::make_unique<CZelTRTimer>(&callback);
    ASSERT_TRUE(timer->Start(5));
    ASSERT_TRUE(PumpUntil([&] { return callback.ticks.load() >= 1; }));
    CZelTRTimer* raw = timer.get();
    std::atomic<bool> destroyed{false};
    std::thread destroyer([&] {
        timer.reset();
        destroyed = true;
    });
    // Destruction has stopped the run; the object stays whole while its
    // worker is inside the blocked tick, so it may still be asked.
    EXPECT_TRUE(PumpUntil([&] { return !raw->IsRunning(); }));
    Sleep(20);
    EXPECT_FALSE(destroyed.load());  // the worker still runs in the timer
    callback.Release();
    destroyer.join();
    EXPECT_TRUE(destroyed.load());
    EXPECT_EQ(callback.ticks.load(), 1);
    EXPECT_EQ(callback.returned.load(), 1);
}

// A zero answer and a Stop() from another thread may meet; either way the
// run ends once, and never with OnFinished() after Stop() has returned.
TEST(TRTimerTest, AZeroAnswerRacingAStopEndsTheRunOnce) {
    CountingCallback callback;
    callback.zeroFromTick = 1;
    RecordingTimer<CZelTRTimer> timer(&callback);
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(timer.Start(0));
        Sleep(static_cast<DWORD>(round % 3));
        timer.Stop();
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_EQ(timer.GetLiveThreadCount(), 0);
        int finished = timer.finished.load();
        Sleep(2);
        EXPECT_EQ(timer.finished.load(), finished);
    }
    EXPECT_LE(timer.finished.load(), callback.ticks.load());
}

}  // namespace
