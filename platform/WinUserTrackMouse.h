// Hearing when the pointer leaves a window (TrackMouseEvent with TME_LEAVE).
//
// The stand-in has no pointer of its own: the pointer is where the last
// mouse message put it. While a window tracks, a mouse message that reaches
// another window of the same thread, or the tracking window at a point
// outside its client area, posts WM_MOUSELEAVE to the tracking window and
// ends the tracking, as leaving does on the original platform. A thread
// tracks one window at a time; a window's end ends its tracking.
#pragma once

#include "platform/WinUserTypes.h"

constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_QUERY = 0x40000000;
constexpr DWORD TME_CANCEL = 0x80000000;

struct TRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;

// TME_LEAVE starts tracking `hwndTrack` (a window of the calling thread);
// with TME_CANCEL it stops tracking it; TME_QUERY fills the record with the
// tracking in force (flags 0 and no window when none). FALSE for a null
// record, a wrong cbSize, or a window that is not one of the thread's.
// TME_HOVER is accepted and never reported.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);
