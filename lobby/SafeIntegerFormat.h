// A printf-like formatter for texts that come from string tables and are
// meant to hold a few integer placeholders ("%d wins %d losses (%d%%)").
// The text is data, not code: whatever it holds, formatting reads only the
// values it is given and writes only into the result.
//
// Conversions filled, in order, one value each:
//   %d %i %u, optionally with flags "-", "+", " ", "0" (any order, repeats
//   allowed), a width and a precision of at most kMaxField digits' value
//   (%5d, %-3d, %03d, %.2d), and a length "l", "ll" or "I64" (%ld, %lld,
//   %I64d). Values are 32-bit longs: d and i show them signed, u shows
//   their 32-bit pattern unsigned; the length changes nothing.
//   %x %X %o: the 32-bit pattern in hexadecimal or octal, with the same
//   flags, width, precision and lengths, and also "#" (0x, 0X or a leading
//   0); "+" and " " do nothing here.
//   %c: the value's low byte as a character, with "-" and a width (the
//   precision and other flags do nothing). A zero byte is left out, since
//   it would end the text; its padding stays.
// "%%" gives "%".
// Everything else that starts with "%" is written as it stands and takes no
// value, so the placeholders after it still get their values in order:
//   text and pointer conversions (%s, %S, %p), wide characters (%lc, %C),
//   %n, floating point, "*" widths, "#" with d, i, u or c, "'" flags, other
//   lengths (%hd, %zx), widths or precisions beyond kMaxField, a "%" at the
//   end of the text, and any conversion beyond the number of values.
#pragma once

#include <initializer_list>
#include <span>

#include "platform/CString.h"

class SafeIntegerFormat {
public:
    // Largest width or precision honoured; beyond it the conversion is
    // written literally (a hostile "%999999999d" allocates nothing).
    static constexpr int kMaxField = 64;

    // Null format gives the empty text.
    static CString Format(const char* format, std::span<const LONG> values);
    static CString Format(const char* format, std::initializer_list<LONG> values) {
        return Format(format, std::span<const LONG>(values.begin(), values.size()));
    }
};
