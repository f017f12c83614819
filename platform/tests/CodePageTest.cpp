// Conversions between code page 949 / UTF-8 text and UTF-16.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CodePage.h"

namespace {

// Converts with an explicit byte count through the two-call protocol: the
// first call sizes the buffer, the second fills it.
std::u16string Widen(UINT codePage, const std::string& bytes, int count) {
    int needed = MultiByteToWideChar(codePage, 0, bytes.data(), count, nullptr, 0);
    std::u16string out(static_cast<size_t>(needed), u'\0');
    if (needed == 0) return out;
    int written = MultiByteToWideChar(codePage, 0, bytes.data(), count, out.data(), needed);
    EXPECT_EQ(written, needed);
    return out;
}

std::u16string Widen(UINT codePage, const std::string& bytes) {
    return Widen(codePage, bytes, static_cast<int>(bytes.size()));
}

std::string Narrow(UINT codePage, const std::u16string& wide) {
    int needed = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0);
    std::string out(static_cast<size_t>(needed), '\0');
    if (needed == 0) return out;
    int written = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), out.data(), needed);
    EXPECT_EQ(written, needed);
    return out;
}

struct Cp949Case {
    const char* what;
    std::string bytes;
    std::u16string text;
};

// Each pair is checked byte for byte in both directions. The first rows are
// syllables that only the unified code has (lead bytes 0x81..0xA0, or trail
// bytes below 0xA1); a converter for the narrower EUC-KR table fails on them.
const Cp949Case kRoundTrips[] = {
    {"extended syllable U+B620", "\x8C\x63", u"\uB620"},
    {"first extended syllable U+AC02", "\x81\x41", u"\uAC02"},
    {"extended syllable with lead 0xA1, trail 0x41", "\xA1\x41", u"\uC8A5"},
    {"first common syllable U+AC00", "\xB0\xA1", u"\uAC00"},
    {"last common syllable U+D79D", "\xC8\xFE", u"\uD79D"},
    {"mixed ASCII and Hangul", "A\xB0\xA1 b\x8C\x63!", u"A\uAC00 b\uB620!"},
    {"backslash and letters after a syllable", "\xB0\xA1\\Z", u"\uAC00\\Z"},
};

TEST(CodePage, Cp949RoundTripsBytesExactly) {
    for (const Cp949Case& c : kRoundTrips) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Widen(CP_ACP, c.bytes), c.text);
        EXPECT_EQ(Narrow(CP_ACP, c.text), c.bytes);
        EXPECT_EQ(Widen(CP_949, c.bytes), c.text);
        EXPECT_EQ(AnsiToUtf16(c.bytes), c.text);
        EXPECT_EQ(Utf16ToAnsi(c.text), c.bytes);
    }
}

TEST(CodePage, AnsiAndUtf8Convenience) {
    const std::string ansi = "\x8C\x63 \xB0\xA1";
    const std::string utf8 = "\xEB\x98\xA0 \xEA\xB0\x80";  // U+B620 ' ' U+AC00
    EXPECT_EQ(AnsiToUtf8(ansi), utf8);
    EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
    EXPECT_EQ(Utf8ToUtf16(utf8), u"\uB620 \uAC00");
    EXPECT_EQ(Utf16ToUtf8(u"\uB620 \uAC00"), utf8);
}

struct InvalidCase {
    const char* what;
    std::string bytes;
    std::u16string text;
};

// Bad input gives one '?' per bad character and never swallows the text that
// follows. A lead byte takes its second byte only when a non-zero byte follows
// inside the buffer.
const InvalidCase kInvalid[] = {
    {"0x80 is no character", std::string("a\x80z"), u"a?z"},
    {"0xFF is no character", std::string("a\xFFz"), u"a?z"},
    {"lone lead byte at the end", std::string("ab\x8C"), u"ab?"},
    {"lead byte before a zero byte", std::string("a\x8C\0z", 4), std::u16string(u"a?\0z", 4)},
    {"lead byte with an invalid trail is one character", std::string("\x8C\x20z"), u"?z"},
    {"unassigned pair is one character", std::string("\xA2\xE8" "A"), u"?A"},
    {"bad pair between good syllables", std::string("\xB0\xA1\x8C\x20\x8C\x63"), u"\uAC00?\uB620"},
};

TEST(CodePage, InvalidBytesBecomeOneQuestionMarkEach) {
    for (const InvalidCase& c : kInvalid) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Widen(CP_ACP, c.bytes), c.text);
        EXPECT_EQ(AnsiToUtf16(c.bytes), c.text);
    }
}

TEST(CodePage, CountCutsThroughADoubleByteCharacter) {
    // A count that ends between lead and trail byte leaves a lone lead byte.
    const std::string bytes = "ab\x8C\x63";
    EXPECT_EQ(Widen(CP_ACP, bytes, 3), u"ab?");
}

TEST(CodePage, MinusOneConvertsTheTerminatorToo) {
    const char text[] = "x\xB0\xA1";
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0), 3);
    WCHAR wide[8] = {u'#', u'#', u'#', u'#'};
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 8), 3);
    EXPECT_EQ(std::u16string(wide, 3), std::u16string(u"x\uAC00\0", 3));

    // A lead byte right before the terminator stands alone.
    const char lone[] = "x\x8C";
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, lone, -1, wide, 8), 3);
    EXPECT_EQ(std::u16string(wide, 3), std::u16string(u"x?\0", 3));

    const WCHAR back[] = u"\uB620";
    char narrow[8] = {};
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, back, -1, narrow, 8), 3);
    EXPECT_EQ(std::string(narrow, 3), std::string("\x8C\x63\0", 3));
}

TEST(CodePage, UnrepresentableCharactersBecomeOneQuestionMarkEach) {
    EXPECT_EQ(Narrow(CP_ACP, u"a\u0E01b"), "a?b");                   // Thai letter
    EXPECT_EQ(Narrow(CP_ACP, u"a\U0001F600b"), "a?b");               // surrogate pair
    EXPECT_EQ(Narrow(CP_ACP, std::u16string(u"a\xD800" u"b")), "a?b");  // lone surrogate
    EXPECT_EQ(Narrow(CP_UTF8, std::u16string(u"a\xDC00" u"b")), "a?b");
}

TEST(CodePage, InvalidUtf8IsReplacedByteByByte) {
    EXPECT_EQ(Widen(CP_UTF8, "a\xC3z"), u"a?z");
    EXPECT_EQ(Widen(CP_UTF8, "\xFF\xFE"), u"??");
    EXPECT_EQ(Widen(CP_UTF8, "\xE2\x82\xAC"), u"\u20AC");
}

TEST(CodePage, BufferAndArgumentErrorsReturnZero) {
    const std::string bytes = "\xB0\xA1\x8C\x63";
    WCHAR small[1] = {u'#'};
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.data(), 4, small, 1), 0);
    EXPECT_EQ(small[0], u'#');  // nothing written into a buffer that is too small
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.data(), 4, nullptr, 5), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, nullptr, 4, nullptr, 0), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.data(), 0, nullptr, 0), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.data(), -2, nullptr, 0), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.data(), 4, small, -1), 0);
    EXPECT_EQ(MultiByteToWideChar(1252, 0, bytes.data(), 4, nullptr, 0), 0);

    const std::u16string wide = u"\uAC00\uB620";
    char narrow[3] = {'#', '#', '#'};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide.data(), 2, narrow, 3), 0);
    EXPECT_EQ(narrow[0], '#');
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide.data(), -2, nullptr, 0), 0);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide.data(), 2, narrow, -1), 0);
    EXPECT_EQ(WideCharToMultiByte(1252, 0, wide.data(), 2, nullptr, 0), 0);
}

TEST(CodePage, CharLengthFollowsLeadByteRule) {
    struct Case {
        std::string bytes;
        int length;
    };
    const Case cases[] = {
        {"\x8C\x63", 2}, {"\x81\x41", 2}, {"\xFE\xFE", 2}, {"\x8C", 1},
        {std::string("\x8C\0", 2), 1}, {"\x80\x41", 1}, {"\xFF\x41", 1}, {"AB", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(CharLengthCP949(c.bytes.data(), c.bytes.data() + c.bytes.size()), c.length);
    }
}

TEST(CodePage, LongTextGrowsTheOutput) {
    // Many replacements and syllables exercise the converter's buffer growth.
    std::string bytes;
    std::u16string expected;
    for (int i = 0; i < 5000; ++i) {
        bytes += "\x8C\x63\x80";
        expected += u"\uB620?";
    }
    EXPECT_EQ(Widen(CP_ACP, bytes), expected);
    std::string back = Narrow(CP_ACP, expected);
    EXPECT_EQ(back.size(), 15000u);
    EXPECT_EQ(back.substr(0, 3), "\x8C\x63?");
}

}  // namespace
