// Code page conversions between 8-bit text and UTF-16.
//
// The system ("ANSI") code page of this platform is code page 949, the Korean
// unified Hangul code. It is converted through iconv opened as "CP949": the
// narrower "EUC-KR" table would silently mistranslate the extended syllables.
#pragma once

#include <string>

#include "platform/WinTypes.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_949 = 949;
constexpr UINT CP_UTF8 = 65001;

// Converts cbMultiByte bytes (-1: up to and including the terminating zero)
// to UTF-16. Code pages: CP_ACP, CP_949 (the same) and CP_UTF8; any other
// fails with 0. With cchWideChar 0 returns the number of code units needed;
// otherwise writes at most cchWideChar units and returns the count written,
// or 0 when the buffer is too small. A character that is not valid in the code
// page becomes one U+003F ('?'); in code page 949 a lead byte followed by a
// non-zero byte is one character (see CharLengthCP949) even when the pair is
// unassigned, and a lead byte at the end or before a zero byte is one alone.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int cbMultiByte, LPWSTR dst, int cchWideChar);

// The reverse direction; each character the code page cannot represent (a
// surrogate pair counts as one) becomes one '?'.
// The two trailing parameters of the platform's signature are accepted and
// ignored.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int cchWideChar, LPSTR dst, int cbMultiByte,
                        LPCSTR defaultChar = nullptr, BOOL* usedDefaultChar = nullptr);

// True when the byte starts a double-byte character of code page 949.
inline bool IsDBCSLeadByte(BYTE b) { return b >= 0x81 && b <= 0xFE; }

// Length in bytes of the character that starts at p, never reaching end: two
// for a lead byte followed by a non-zero byte inside the buffer, else one.
inline int CharLengthCP949(const char* p, const char* end) {
    if (p + 1 < end && IsDBCSLeadByte(static_cast<BYTE>(p[0])) && p[1] != '\0') return 2;
    return 1;
}

// Convenience conversions used by tools and tests.
std::u16string AnsiToUtf16(const std::string& text);
std::string Utf16ToAnsi(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);
std::string AnsiToUtf8(const std::string& text);
std::string Utf8ToAnsi(const std::string& text);
