// The file name of the running program, with the platform's character
// interface: the path the kernel gives for /proc/self/exe.
#pragma once

#include "platform/WinTypes.h"

// Copies the program's path (module must be null: other modules are named by
// GetModuleFileName of LibraryLoader.h) into `fileName`, cut to `size` - 1
// characters and always terminated. The length copied; 0 on failure or for
// a non-null module.
DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);
