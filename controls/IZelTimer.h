// The periodic tick of animated controls, with three interchangeable
// drivers chosen by a drawing mode: a window-message timer (CZelWMTimer), a
// multimedia timer (CZelMMTimer) and a timer thread of its own (CZelTRTimer).
//
// On every tick a driver calls Fire(); when that answers zero it calls
// OnFinished() and stops, also when the timer was stopped during the tick.
// A timer may be deleted during its own tick (by the callback or by
// OnFinished()); the tick then touches nothing of it any more.
#pragma once

#include "platform/WinTypes.h"

// Drawing modes of resource files ("DRAWMODE" "mode").
constexpr DWORD DRAW_MODE_WMTIMER = 0;
constexpr DWORD DRAW_MODE_MMTIMER = 1;
constexpr DWORD DRAW_MODE_TRTIMER = 2;

class IZelTimer {
public:
    virtual ~IZelTimer() = default;
    // Starts ticking every `interval` ms; a running timer restarts with the
    // new interval. Non-zero on success.
    virtual BOOL Start(UINT interval) = 0;
    virtual void Stop() = 0;
    // Non-zero while a timer (or thread) is held.
    virtual BOOL IsRunning() const = 0;
    // The work of one tick: the callback's OnTimer by default. Non-zero keeps
    // the timer running.
    virtual int Fire() = 0;
    // Called once when a tick answered zero, before the timer stops.
    virtual void OnFinished() = 0;
};
