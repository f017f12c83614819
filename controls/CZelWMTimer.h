// Timer driver on a thread timer of the window system: ticks arrive through
// the message loop of the thread that started it, which must also stop it.
//
// The shared timer procedure receives only the timer identifier, so every
// running timer is entered in one process-wide map from identifier to timer.
// A tick whose identifier is not (or no longer) in the map does nothing.
#pragma once

#include "controls/CZelTimer.h"
#include "platform/WinUserTypes.h"

class CZelWMTimer : public CZelTimer {
public:
    explicit CZelWMTimer(IZelTimerCallback* callback = nullptr) : CZelTimer(callback) {}
    ~CZelWMTimer() override;

    BOOL Start(UINT interval) override;
    void Stop() override;

    // The procedure all timers of this driver share.
    static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
    // Entries of the identifier map: the running timers of the process.
    static INT_PTR GetRunningCount();
    // Frees the identifier map while no timer runs (a module before it is
    // unloaded); the next timer makes a new one.
    static void ReleaseTimerMap();
};
