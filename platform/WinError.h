// The platform's error codes and the calling thread's last error.
//
// Calls that fail without returning an error code (the internet library's,
// for instance) leave one for GetLastError; calls that return one (the
// registry's) return these same values. The last error belongs to the
// calling thread and to the binary that set it: the host and every module
// link their own copy of this layer.
#pragma once

#include "platform/WinTypes.h"

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr LONG ERROR_LOCK_VIOLATION = 33;  // a file's lock was not had in time
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_INSUFFICIENT_BUFFER = 122;
constexpr LONG ERROR_MORE_DATA = 234;

// The last error code set on the calling thread; 0 when none was set.
DWORD GetLastError();
void SetLastError(DWORD error);
