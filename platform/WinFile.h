// File attributes of the platform, over POSIX permissions: a file is
// read-only when its owner may not write it. Other attribute bits have no
// POSIX counterpart and are neither reported nor kept.
#pragma once

#include "platform/WinTypes.h"

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// FILE_ATTRIBUTE_DIRECTORY for a directory, FILE_ATTRIBUTE_READONLY for a
// file its owner may not write, else FILE_ATTRIBUTE_NORMAL;
// INVALID_FILE_ATTRIBUTES when the path names nothing.
DWORD GetFileAttributesA(LPCSTR fileName);

// FILE_ATTRIBUTE_READONLY takes the write permissions away; without it
// (FILE_ATTRIBUTE_NORMAL) the owner may write again. FALSE when the path
// names nothing or the permissions cannot be changed.
BOOL SetFileAttributesA(LPCSTR fileName, DWORD attributes);
