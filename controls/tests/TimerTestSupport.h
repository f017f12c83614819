// Helpers of the animation timer tests: a callback that counts its ticks and
// can answer zero or block, timers that count OnFinished(), and a bounded
// wait that keeps the calling thread's message loop going (window timers
// tick through it).
#pragma once

#include <atomic>
#include <type_traits>

#include "controls/CZelMMTimer.h"
#include "controls/CZelTRTimer.h"
#include "controls/CZelWMTimer.h"
#include "platform/WinBase.h"
#include "platform/WinUser.h"

class CountingCallback : public IZelTimerCallback {
public:
    CountingCallback() : m_release(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~CountingCallback() override { CloseHandle(m_release); }

    int OnTimer(IZelTimer* timer) override {
        int tick = ++ticks;
        lastTimer = timer;
        if (tick == blockOnTick) WaitForSingleObject(m_release, INFINITE);
        if (tick == stopOnTick) timer->Stop();
        if (deleteOnTick == tick) delete timer;
        const int answer = tick >= zeroFromTick && zeroFromTick != 0 ? 0 : 1;
        // Last: a test that saw this count may end and destroy the callback
        // while the timer's thread is still on its way out of this call.
        ++returned;
        return answer;
    }
    void Release() { SetEvent(m_release); }

    std::atomic<int> ticks{0};
    std::atomic<int> returned{0};
    std::atomic<IZelTimer*> lastTimer{nullptr};
    int zeroFromTick = 0;  // answers zero from this tick on (0: never)
    int blockOnTick = 0;   // waits for Release() on this tick (0: never)
    int deleteOnTick = 0;  // deletes the timer on this tick (0: never)
    int stopOnTick = 0;    // stops the timer on this tick (0: never)

private:
    HANDLE m_release;
};

// A driver that counts OnFinished() and shows its handle word. It stops
// before its own part goes, as classes that override a hook must.
template <class Timer>
class RecordingTimer : public Timer {
public:
    explicit RecordingTimer(IZelTimerCallback* callback) : Timer(callback) {}
    ~RecordingTimer() override {
        if constexpr (std::is_base_of_v<CZelTRTimer, Timer>)
            this->StopAndWait();
        else
            this->Stop();
    }
    void OnFinished() override { ++finished; }
    UINT_PTR Handle() const { return this->m_handle.load(); }

    std::atomic<int> finished{0};
};

// Dispatches the calling thread's messages until `done` holds, for at most
// about five seconds; whether it holds in the end.
template <class Predicate>
bool PumpUntil(Predicate done) {
    for (int i = 0; i < 1000; ++i) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        if (done()) return true;
        Sleep(5);
    }
    return done();
}

// Dispatches the calling thread's messages for about `milliseconds`.
inline void PumpFor(DWORD milliseconds) {
    DWORD start = GetTickCount();
    PumpUntil([&] { return GetTickCount() - start >= milliseconds; });
}
