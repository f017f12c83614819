// The current user's registry hive with the platform's registry interface.
//
// The host and every module link their own copy of this layer, so the hive
// cannot live in memory: it is kept in one file that every call reads (and a
// writing call rewrites) under an advisory lock, so all binaries of all
// processes of the user see the same keys. The file is the one named by the
// environment variable TETRAD_REGISTRY, else ~/.config/tetrad/registry.
//
// Each call is one step on the file (RegistryHiveFile tells the details):
// - A call that writes (RegSetValueExA; RegCreateKeyExA when the key is new)
//   holds the hive's lock exclusively while it reads the file, applies its
//   change and replaces the file. Two processes writing at once lose no
//   write of either, since each applies its change to what the other wrote.
// - The file is replaced atomically (a flushed temporary file in the same
//   folder renamed over it, then the folder flushed): a reader never sees a
//   torn file, and a writer killed at any point leaves every value as it
//   was before its write or as it is after.
// - The lock is waited for at most TETRAD_REGISTRY_LOCK_TIMEOUT
//   milliseconds (default 10000); a call that does not get it in time
//   changes nothing and returns ERROR_LOCK_VIOLATION.
// - Only one call is atomic: a value read by one call and written back by
//   another may have been changed in between by someone else.
// A missing or unreadable file reads as an empty hive, and an unreadable one
// is never written over. A damaged file keeps every well-formed key and
// value; the first write after it sets the damaged file aside, as the hive
// file's name followed by ".damaged-" and the local time, and saves what
// was kept.
//
// Only HKEY_CURRENT_USER is available, and only string values (REG_SZ,
// REG_EXPAND_SZ) and 32-bit numbers (REG_DWORD: four bytes, least
// significant first). Key paths and value names are compared without regard to
// ASCII letter case; the spelling of the first creation is kept.
#pragma once

#include "platform/WinError.h"  // the results: ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ...
#include "platform/WinTypes.h"

struct RegistryKeyHandle;
using HKEY = RegistryKeyHandle*;  // pointer-sized, as on the original platform
using REGSAM = DWORD;

// The root key of the current user, a reserved handle value.
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u));

// Value types.
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_DWORD = 4;

// Access rights: reading needs the query right (1), writing the set right (2).
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// What RegCreateKeyExA did.
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens an existing key below `key` (a null or empty `subKey`: the key
// itself). ERROR_FILE_NOT_FOUND when it does not exist.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, HKEY* result);
// Opens a key, creating it and its missing parents first. `keyClass` and
// `securityAttributes` are not kept; `disposition` (may be null) tells
// whether the key was new.
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM desired,
                     LPVOID securityAttributes, HKEY* result, DWORD* disposition);
// Reads a value (null or empty name: the key's default value). `type`,
// `data` and `dataSize` may be null; with `data`, `dataSize` must hold the
// buffer size. Strings come with their terminating zero, which counts in
// the size; a REG_DWORD value is its four bytes. A buffer too small: ERROR_MORE_DATA and the needed size in
// `dataSize`; nothing copied. Without `data`: the needed size.
LONG RegQueryValueExA(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize);
// Stores a string value: the bytes of `data` up to its first zero or its
// `dataSize` bytes, whichever comes first; a REG_DWORD value: the first four
// bytes of `data` (ERROR_INVALID_PARAMETER when `dataSize` is smaller).
LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
// Releases a handle; closing the root is allowed and does nothing.
LONG RegCloseKey(HKEY key);
