// Whole-file access to resource files that may be enciphered (see
// CZelFileBlowFish): the loaders read them into memory, tools write them.
#pragma once

#include "platform/WinTypes.h"

// Reads the file at path, deciphering it when it carries the enciphered
// header, and plain as it is otherwise. On success returns TRUE, *buffer
// pointing at the text and *length its byte count (for an enciphered file
// the body, including the zero padding of its last block). The buffer is
// zero-filled at least 100 bytes behind the text, so a parser always finds a
// terminating zero; release it with FreeEncryptedBuffer. On failure (missing
// or unreadable file, a file too large for a 32-bit length, no memory, a null
// argument) returns FALSE with *buffer null and *length -1.
BOOL ReadEncryptedFile(LPCSTR path, char** buffer, LONG* length);

// Releases a buffer returned by ReadEncryptedFile; null is allowed.
void FreeEncryptedBuffer(char* buffer);

// Writes size bytes of data to path as an enciphered file, replacing any
// file there. On failure returns FALSE; a file the call created is removed,
// a path that existed before is never removed.
BOOL WriteEncryptedFile(LPCSTR path, const void* data, UINT size);
