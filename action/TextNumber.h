// Numbers read from text as the C runtime's _atoi64 and atol read them:
// leading blanks and a sign, then digits up to the first other character;
// no digits read as 0, and values beyond the range clamp instead of
// overflowing. Variants read their text values this way, and so does every
// caller that takes a number out of a configured or transmitted text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/WinTypes.h"

inline LONGLONG TextToInt64(const char* text) {
    // strtoll saturates at the ends of the range, as _atoi64 does.
    return text != nullptr ? std::strtoll(text, nullptr, 10) : 0;
}

inline LONG ClampToLong(LONGLONG value) { return static_cast<LONG>(std::clamp<LONGLONG>(value, INT32_MIN, INT32_MAX)); }

inline LONG TextToLong(const char* text) { return ClampToLong(TextToInt64(text)); }
