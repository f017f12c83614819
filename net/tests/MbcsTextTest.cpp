// Whole-character stepping over code page 949 text.
#include <gtest/gtest.h>

#include <string>

#include "net/MbcsText.h"

namespace {

// "1억5천만원": six characters, four of them double-byte.
const char kAmount[] = "1\xBE\xEF" "5\xC3\xB5\xB8\xB8\xBF\xF8";

// Stepping goes by whole characters: a lead-range byte joins the byte after it, even an ASCII
// digit, but not a zero byte and not past the end of the view, where it counts alone. For example,
// the four bytes B8 00 B8 B8 count as 3: the B8 alone, the zero, then one pair.
TEST(MbcsText, CountsDoubleByteCharactersOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        int count;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"ascii", "1234", 4},
        {"mixed", kAmount, 6},
        {"lone lead byte at the end", "5\xB8", 2},
        {"lead byte takes an ASCII trail byte", "\xB8" "5", 1},
        {"lead byte before a zero byte", std::string("\xB8\0\xB8\xB8", 4), 3},
        {"0xFF is not a lead byte", "\xFF\xFF", 2},
        {"0x80 is not a lead byte", "\x80\x41", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The explicit byte length keeps embedded zero bytes inside the view instead of ending it
        // at the first zero.
        EXPECT_EQ(MbcsText(c.bytes.data(), static_cast<int>(c.bytes.size())).CharCount(), c.count);
    }
}

// CharAt(1) returns both bytes of a double-byte character, not half of it; an index below 0 or at
// or past CharCount() returns an empty string.
TEST(MbcsText, CharAtReturnsWholeCharactersAndEmptyOutOfRange) {
    MbcsText text(kAmount);
    EXPECT_EQ(text.CharAt(0), "1");
    EXPECT_EQ(text.CharAt(1), "\xBE\xEF");
    EXPECT_EQ(text.CharAt(5), "\xBF\xF8");
    EXPECT_EQ(text.CharAt(6), "");
    EXPECT_EQ(text.CharAt(-1), "");
    EXPECT_EQ(text.CharAt(1000), "");
}

// A two-byte view cuts kAmount after its first lead byte, so the lone lead byte counts as a
// one-byte character. Next clamps its result into 0..2, the view's length, so a step from the end
// stays at 2, a step from -3 lands at 0, and the length at 2 is 0.
TEST(MbcsText, StepsNeverLeaveTheView) {
    // The view ends inside a double-byte character: its lead byte is alone.
    MbcsText cut(kAmount, 2);
    EXPECT_EQ(cut.CharCount(), 2);
    EXPECT_EQ(cut.CharAt(1), "\xBE");
    EXPECT_EQ(cut.CharLengthAt(1), 1);
    EXPECT_EQ(cut.Next(1), 2);
    EXPECT_EQ(cut.Next(2), 2);
    EXPECT_EQ(cut.Next(-3), 0);
    EXPECT_EQ(cut.CharLengthAt(2), 0);
}

// A null pointer or a negative length gives an empty view rather than reading any bytes.
TEST(MbcsText, NullAndNegativeLengthAreEmpty) {
    EXPECT_EQ(MbcsText(nullptr).CharCount(), 0);
    EXPECT_EQ(MbcsText(nullptr, 5).ByteLength(), 0);
    EXPECT_EQ(MbcsText("abc", -1).ByteLength(), 0);
    EXPECT_EQ(MbcsText(nullptr).CharAt(0), "");
}

}  // namespace
