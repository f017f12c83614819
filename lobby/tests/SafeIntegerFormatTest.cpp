// The string-table formatter: integer placeholders are filled in order, and
// every other "%" sequence, however hostile, comes out as it stands.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lobby/SafeIntegerFormat.h"

namespace {

// One table row: the format text, the integers handed over in order, and the exact text expected
// back. Surplus values are ignored ("no placeholders" with {1, 2}), and placeholders beyond the
// values stay as written ("%d %d %d %d" with {1, 2} gives "1 2 %d %d").
struct FormatCase {
    const char* format;
    std::vector<LONG> values;
    std::string expected;
};

// gtest calls this to name a parameter in failure output, so a case shows as its quoted format
// text and not as a dump of the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << "\"" << c.format << "\""; }

std::string FormatWith(const char* format, const std::vector<LONG>& values) {
    // The span has the vector's length, so an empty vector gives a zero-length span and not a null
    // pointer with a count; .str() turns the result into a std::string that EXPECT_EQ can compare.
    return SafeIntegerFormat::Format(format, std::span<const LONG>(values.data(), values.size())).str();
}

// The fixture holds no state; every INSTANTIATE_TEST_SUITE_P below runs its rows through the one
// Formats test.
class SafeIntegerFormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SafeIntegerFormatTable, Formats) {
    const FormatCase& c = GetParam();
    // The format is streamed again because the failure message otherwise shows only the two texts
    // being compared.
    EXPECT_EQ(FormatWith(c.format, c.values), c.expected) << "format: " << c.format;
}

// Worked rows: "%u" with -1 prints 4294967295, the 32-bit pattern read as unsigned; "%-+05d" with
// 3 prints "+3   " because "-" overrides "0" and pads on the right to width 5; "%.3d" with 7
// prints "007".
INSTANTIATE_TEST_SUITE_P(
    IntegerConversions, SafeIntegerFormatTable,
    ::testing::Values(
        FormatCase{"%d wins %d losses (%d%%)", {12, 5, 71}, "12 wins 5 losses (71%)"},
        FormatCase{"%i/%ld/%lld/%I64d", {1, -2, 3, -4}, "1/-2/3/-4"},
        FormatCase{"[%5d][%-3d][%03d][%+d][% d]", {42, 7, 9, 5, 6}, "[   42][7  ][009][+5][ 6]"},
        FormatCase{"[%.3d][%-+05d][%0-4d]", {7, 3, 8}, "[007][+3   ][8   ]"},
        FormatCase{"%u %lu", {-1, 4}, "4294967295 4"},
        FormatCase{"%d %d", {-2147483647 - 1, 2147483647}, "-2147483648 2147483647"},
        FormatCase{"no placeholders", {1, 2}, "no placeholders"},
        FormatCase{"100%% sure", {}, "100% sure"},
        FormatCase{"", {1}, ""}));

// Hexadecimal, octal and character conversions of the same 32-bit values.
INSTANTIATE_TEST_SUITE_P(
    BaseAndCharacterConversions, SafeIntegerFormatTable,
    ::testing::Values(
        FormatCase{"%x %X %o %d", {255, 255, 8, 3}, "ff FF 10 3"},
        FormatCase{"%x %X %o", {-1, -1, -1}, "ffffffff FFFFFFFF 37777777777"},
        FormatCase{"%lx %llX %I64o", {-2, 171, 9}, "fffffffe AB 11"},
        FormatCase{"[%08x][%-4X][%6.3x][%#x][%#X][%#o][%#x]", {0xbeef, 10, 15, 255, 171, 8, 0},
                   "[0000beef][A   ][   00f][0xff][0XAB][010][0]"},
        FormatCase{"[%+x][% o]", {5, 9}, "[5][11]"},
        FormatCase{"%c%c%c", {'T', 'e', 'x'}, "Tex"},
        FormatCase{"[%3c][%-3c][%.5c]", {'a', 'b', 'c'}, "[  a][b  ][c]"},
        FormatCase{"[%c][%c]", {0x141, -191}, "[A][A]"},  // the value's low byte, as printf takes it
        FormatCase{"[%c][%2c]after", {0, 0}, "[][ ]after"},  // a zero character cannot end the text early
        FormatCase{"%c", {0xB0}, "\xB0"}));

// Texts an attacker or a careless translator could put into a string table.
INSTANTIATE_TEST_SUITE_P(
    HostileTexts, SafeIntegerFormatTable,
    ::testing::Values(
        FormatCase{"%s%s%s%s", {1, 2}, "%s%s%s%s"},
        FormatCase{"%n%n", {1}, "%n%n"},
        FormatCase{"%p %S %lc %hc %C then %c", {65}, "%p %S %lc %hc %C then A"},
        FormatCase{"%#d %#c %#u", {1, 2, 3}, "%#d %#c %#u"},
        FormatCase{"%hx %zx %jo %65x %x", {1}, "%hx %zx %jo %65x 1"},
        FormatCase{"%f %e %g %a", {1}, "%f %e %g %a"},
        FormatCase{"%s then %d", {9}, "%s then 9"},
        FormatCase{"%d %d %d %d", {1, 2}, "1 2 %d %d"},
        FormatCase{"%d", {}, "%d"},
        FormatCase{"%*d %.*d", {3, 4}, "%*d %.*d"},
        FormatCase{"%#d %'d %hd %hhd %zd %jd %Lf", {1}, "%#d %'d %hd %hhd %zd %jd %Lf"},
        FormatCase{"%65d|%.65d|%999999999999d", {1, 2, 3}, "%65d|%.65d|%999999999999d"},
        FormatCase{"%64d", {1}, std::string(63, ' ') + "1"},
        FormatCase{"%1$d %2$s", {1}, "%1$d %2$s"},
        FormatCase{"%I32d %I6d", {1}, "%I32d %I6d"},
        FormatCase{"trailing %", {1}, "trailing %"},
        FormatCase{"trailing %-05", {1}, "trailing %-05"},
        FormatCase{"%-%d", {3}, "%-3"},
        FormatCase{"%5%d", {3}, "%53"},
        FormatCase{"%%d", {3}, "%d"},
        FormatCase{"%%%d", {3}, "%3"}));

// Code page 949 text around the placeholders passes through byte for byte,
// also a lead byte right after "%".
TEST(SafeIntegerFormat, KeepsDoubleByteTextIntact) {
    // The bytes around the placeholder are copied unchanged, and only "%d" takes a value.
    EXPECT_EQ(FormatWith("\xBD\xC2 %d\xC6\xC7", {3}), "\xBD\xC2 3\xC6\xC7");
    // The literal is split because "\xC2" followed by "4" would otherwise be read as one longer
    // hex escape; the "%" followed by a non-conversion byte is copied as is.
    EXPECT_EQ(FormatWith("%\xBD\xC2%d", {4}), "%\xBD\xC2" "4");
}

TEST(SafeIntegerFormat, NullFormatGivesEmptyText) {
    // Even with a value supplied, a null format is expected to produce empty text.
    EXPECT_EQ(FormatWith(nullptr, {1}), "");
}

}  // namespace
