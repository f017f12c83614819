// Dynamic libraries with the platform's module-handle interface (over dlopen).
// Libraries are opened with local binding, so a loaded module resolves its
// own symbols and never binds to those of the program that loaded it.
#pragma once

#include <string>

#include "platform/WinTypes.h"

// Opens a shared library; null on failure (the reason in GetLastLoadError).
HMODULE LoadLibrary(LPCSTR fileName);
// Null name: the handle of the running program itself.
HMODULE GetModuleHandle(LPCSTR moduleName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
// The file path the module was loaded from, or "" when unknown.
std::string GetModuleFileName(HMODULE module);
// The last loader error text of this thread (empty if none).
std::string GetLastLoadError();
