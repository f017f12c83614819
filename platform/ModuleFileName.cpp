/*
 * Gives the running program's path by reading the /proc/self/exe link into a local buffer, then
 * copying as much as fits into the caller's buffer with a terminator.
 */
#include "platform/ModuleFileName.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
    if (module != nullptr || fileName == nullptr || size == 0) return 0;
    char path[PATH_MAX];
    // readlink does not terminate its output. A result filling the whole buffer may be cut short.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        fileName[0] = '\0';
        return 0;
    }
    const std::size_t count = std::min(static_cast<std::size_t>(length), static_cast<std::size_t>(size) - 1);
    std::memcpy(fileName, path, count);
    fileName[count] = '\0';
    return static_cast<DWORD>(count);
}
