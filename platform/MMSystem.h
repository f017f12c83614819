// Multimedia timers of the stand-in: the millisecond clock and timer events
// that call a function periodically or once.
//
// Model, where the original platform leaves room or differs:
// - Every event runs on a timer thread of its own, made by timeSetEvent.
// - The resolution is accepted and not used; the delay must lie within
//   1 .. 1000000 ms.
// - Only function callbacks (TIME_CALLBACK_FUNCTION) are offered.
// - timeKillEvent of an event created with TIME_KILL_SYNCHRONOUS returns only
//   once the callback no longer runs and never will again, unless it is
//   called from that callback (it then returns at once and the event ends
//   when the callback returns). Without the flag it does not wait: a callback
//   already under way may still finish after it returns, but no new one
//   starts. A one-shot event ends by itself after its callback.
#pragma once

#include "platform/WinTypes.h"

using MMRESULT = UINT;
using LPTIMECALLBACK = void(CALLBACK*)(UINT id, UINT message, DWORD_PTR user, DWORD_PTR reserved1,
                                       DWORD_PTR reserved2);

constexpr MMRESULT TIMERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;

constexpr UINT TIME_ONESHOT = 0x0000;
constexpr UINT TIME_PERIODIC = 0x0001;
constexpr UINT TIME_CALLBACK_FUNCTION = 0x0000;
constexpr UINT TIME_CALLBACK_EVENT_SET = 0x0010;
constexpr UINT TIME_CALLBACK_EVENT_PULSE = 0x0020;
constexpr UINT TIME_KILL_SYNCHRONOUS = 0x0100;

// Milliseconds of the machine's monotonic clock, wrapping at 2^32.
DWORD timeGetTime();

// A timer event calling `callback(id, 0, user, 0, 0)` after `delay` ms, and
// then every `delay` ms with TIME_PERIODIC. Its identifier (never 0), or 0 on
// failure (bad delay, no callback, other callback kinds, no thread).
MMRESULT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user, UINT eventType);
// Ends an event; MMSYSERR_INVALPARAM for an identifier that names none.
MMRESULT timeKillEvent(UINT id);
