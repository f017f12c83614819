// One timer of a thread: a window timer (window and the caller's identifier)
// or a thread timer (no window, identifier chosen by the system).
#pragma once

#include "platform/WinUserTypes.h"

struct WindowTimer {
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    ULONGLONG due = 0;  // clock time of the next WM_TIMER
};
