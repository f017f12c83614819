// Timer driver on a periodic multimedia timer event: ticks arrive on the
// event's timer thread. Events are killed synchronously, so once Stop() or
// the destructor has returned (called from any thread but the timer's own)
// no tick of this timer runs or will run.
//
// A class that overrides Fire() calls Stop() in its own destructor, so that
// no tick reaches it while it is half destroyed.
#pragma once

#include <atomic>

#include "controls/CZelTimer.h"

class CZelMMTimer : public CZelTimer {
public:
    // Resolution asked of the multimedia timer, in ms.
    static constexpr UINT kResolution = 1000;

    explicit CZelMMTimer(IZelTimerCallback* callback = nullptr) : CZelTimer(callback) {}
    ~CZelMMTimer() override;

    BOOL Start(UINT interval) override;
    void Stop() override;

private:
    static void CALLBACK TimerCallback(UINT id, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);
    // Ends event `id` after a tick that answered zero; runs on its thread.
    void Finish(UINT id);

    // The event last started, kept after a tick ends it, so that the
    // destructor can wait for that tick to be over.
    std::atomic<UINT> m_lastEvent{0};
};
