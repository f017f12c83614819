// Character height of a font of `points` points on the framework's fixed
// 96-dots-per-inch screen, as a logical font asks for it: -MulDiv(points,
// 96, 72), rounded to the nearest pixel (halves away from zero) and limited
// to the 32-bit range so that neither the product nor the negation overflows.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/WinTypes.h"

inline LONG XmlFontHeight(LONG points) {
    constexpr LONGLONG kScreenDpi = 96;
    constexpr LONGLONG kPointsPerInch = 72;
    const LONGLONG product = static_cast<LONGLONG>(points) * kScreenDpi;
    const LONGLONG magnitude = (std::llabs(product) + kPointsPerInch / 2) / kPointsPerInch;
    const LONGLONG pixels = product < 0 ? -magnitude : magnitude;
    constexpr LONGLONG kLimit = std::numeric_limits<LONG>::max();
    return static_cast<LONG>(-std::clamp<LONGLONG>(pixels, -kLimit, kLimit));
}
