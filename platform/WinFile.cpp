/*
 * Maps attributes onto stat and chmod: only the owner's write bit decides read-only, and setting
 * attributes touches write bits alone.
 */
#include "platform/WinFile.h"

#include <sys/stat.h>

DWORD GetFileAttributesA(LPCSTR fileName) {
    struct stat info {};
    if (fileName == nullptr || ::stat(fileName, &info) != 0) return INVALID_FILE_ATTRIBUTES;
    if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    return (info.st_mode & S_IWUSR) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

BOOL SetFileAttributesA(LPCSTR fileName, DWORD attributes) {
    struct stat info {};
    if (fileName == nullptr || ::stat(fileName, &info) != 0) return FALSE;
    // Masking to 07777 keeps the permission and special bits and drops the file-type bits, which
    // chmod does not take.
    mode_t mode = info.st_mode & 07777;
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
    return ::chmod(fileName, mode) == 0 ? TRUE : FALSE;
}
