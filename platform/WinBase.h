// Kernel objects of the stand-in: events, threads and the handles that name
// them, with waiting, sleeping and the tick count.
//
// Model, where the original platform leaves room or differs:
// - Handles are numbers handed out by this binary's copy of the platform and
//   never reused. A closed, unknown or foreign handle (one another binary's
//   copy made) makes every call fail; no call crashes on a bad handle. An
//   object lives on while a thread waits on it or runs in it, even once its
//   last handle is closed.
// - Events are unnamed; asking for a named one fails.
// - A thread object becomes signalled once its function has returned. The
//   requested stack size is not used (threads get the default stack).
// - GetTickCount runs on the window system's clock (MessageClock), as message
//   times do, so that the two can be compared.
#pragma once

#include <cstddef>

#include "platform/WinTypes.h"

using HANDLE = void*;  // the same type as in WinUserTypes.h
using SIZE_T = std::size_t;
using LPDWORD = DWORD*;

// Security attributes are accepted and ignored: every object is private to
// the process.
struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(LPVOID parameter);

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 0x00000103;

BOOL CloseHandle(HANDLE object);

// Events: manual reset (stays signalled until ResetEvent) or automatic reset
// (one satisfied wait clears it). Null on failure.
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
inline HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name) {
    return CreateEventA(attributes, manualReset, initialState, name);
}
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// Waits until the object is signalled (WAIT_OBJECT_0) or `milliseconds`
// pass (WAIT_TIMEOUT; 0 tests without waiting, INFINITE never times out).
// WAIT_FAILED for a handle that names no event or thread.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

// A new thread running `start(parameter)`; with CREATE_SUSPENDED it waits
// for ResumeThread before calling `start`. Its identifier (the one
// GetCurrentThreadId gives on it) goes to `threadId` when given. Null on
// failure.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId);
// Lowers the thread's suspend count; the thread runs once it reaches zero.
// The previous count, or (DWORD)-1 for a handle that names no thread.
DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE while the thread runs, then the value its function returned.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);

void Sleep(DWORD milliseconds);
// Milliseconds of the window system's clock, wrapping at 2^32.
DWORD GetTickCount();
