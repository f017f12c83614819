// 8-bit string class over code page 949 text.
#include <gtest/gtest.h>

#include <string>

#include "platform/CString.h"

namespace {

// One case: the input, and what MakeLower and MakeUpper should each make of it.
struct CaseChange {
    const char* what;
    std::string input;
    std::string lower;
    std::string upper;
};

// Trail bytes of code page 949 include the ASCII letter values 0x41..0x5A and
// 0x61..0x7A: they belong to their syllable and must never change case.
const CaseChange kCaseChanges[] = {
    {"plain ASCII", "Hello, World 42", "hello, world 42", "HELLO, WORLD 42"},
    {"trail byte 'A'", "\x81\x41", "\x81\x41", "\x81\x41"},
    {"trail byte 'c'", "\x8C\x63", "\x8C\x63", "\x8C\x63"},
    {"mixed text", "AB\x81\x41" "Cd\x8C\x63" "Ef", "ab\x81\x41" "cd\x8C\x63" "ef", "AB\x81\x41" "CD\x8C\x63" "EF"},
    {"common syllable next to letters", "X\xB0\xA1Y", "x\xB0\xA1y", "X\xB0\xA1Y"},
    {"lone lead byte at the end", "Q\x81", "q\x81", "Q\x81"},
    {"lead byte before a zero byte", std::string("\x81\0Az", 4), std::string("\x81\0az", 4),
     std::string("\x81\0AZ", 4)},
    {"non-lead high bytes", "\x80Z\xFFZ", "\x80z\xFFz", "\x80Z\xFFZ"},
};

TEST(CString, CaseChangesTouchSingleByteLettersOnly) {
    // Each case changes two fresh copies, so the lower result never feeds the upper one.
    for (const CaseChange& c : kCaseChanges) {
        SCOPED_TRACE(c.what);
        CString lower(c.input);
        lower.MakeLower();
        EXPECT_EQ(lower.str(), c.lower);
        CString upper(c.input);
        upper.MakeUpper();
        EXPECT_EQ(upper.str(), c.upper);
    }
}

TEST(CString, CompareNoCaseLeavesSyllablesDistinct) {
    // Letters outside syllables compare without case, while trail bytes compare exactly.
    EXPECT_EQ(CString("ABC\x8C\x63").CompareNoCase("abc\x8C\x63"), 0);
    // Syllables 0x81 0x41 and 0x81 0x61 differ only by the letter case of the
    // trail byte value; they are different characters.
    EXPECT_NE(CString("\x81\x41").CompareNoCase("\x81\x61"), 0);
    EXPECT_LT(CString("a").Compare("b"), 0);
    // A null argument compares as less than "a".
    EXPECT_GT(CString("a").Compare(nullptr), 0);
}

TEST(CString, FindMatchesOnCharacterBoundariesOnly) {
    // Positions are byte offsets in these six bytes: a syllable at 0-1, 'A' at 2, a syllable at
    // 3-4 and 'c' at 5.
    const CString text("\x81\x41" "A\x8C\x63" "c");
    EXPECT_EQ(text.Find('A'), 2);
    // The trail byte 'c' at 4 is skipped and the 'c' at 5 is found.
    EXPECT_EQ(text.Find('c'), 5);
    EXPECT_EQ(text.Find("Ac"), -1);  // 'A' then the trail byte 'c' of U+B620
    EXPECT_EQ(text.Find("A\x8C\x63"), 2);
    // Start 3 lies in the syllable, and no 'A' follows it.
    EXPECT_EQ(text.Find('A', 3), -1);
    EXPECT_EQ(text.Find('c', 5), 5);
    EXPECT_EQ(text.Find("x"), -1);
    // A start past the end (7 of 6) and a negative start both give -1 rather than being clamped.
    EXPECT_EQ(text.Find("c", 7), -1);
    EXPECT_EQ(text.Find('c', -1), -1);
    EXPECT_EQ(text.Find(nullptr), -1);
    // The start is inclusive: from 2, the '.' at 1 is skipped and the one at 3 is found.
    EXPECT_EQ(CString("a.b.c").Find('.', 2), 3);
}

TEST(CString, SubstringsClampToTheText) {
    const CString text("abcdef");
    EXPECT_EQ(text.Mid(2).str(), "cdef");
    EXPECT_EQ(text.Mid(2, 2).str(), "cd");
    EXPECT_EQ(text.Mid(4, 100).str(), "ef");
    // Mid clamps a negative start to 0, so (-3, 2) gives "ab", and clamps a count past the end. A
    // negative count gives empty.
    EXPECT_EQ(text.Mid(-3, 2).str(), "ab");
    EXPECT_EQ(text.Mid(6).str(), "");
    EXPECT_EQ(text.Mid(2, -1).str(), "");
    EXPECT_EQ(text.Left(3).str(), "abc");
    EXPECT_EQ(text.Left(99).str(), "abcdef");
    EXPECT_EQ(text.Right(2).str(), "ef");
    EXPECT_EQ(text.Right(99).str(), "abcdef");
    EXPECT_EQ(text.Right(-1).str(), "");
}

TEST(CString, ByteAccessOutsideTheTextIsHarmless) {
    CString text("ab");
    EXPECT_EQ(text.GetAt(1), 'b');
    // Reads outside the text give '\0'.
    EXPECT_EQ(text.GetAt(2), '\0');
    EXPECT_EQ(text.GetAt(-1), '\0');
    text.SetAt(0, 'x');
    // Writes outside the text are dropped, and the length stays 2.
    text.SetAt(5, 'y');
    text.SetAt(-1, 'y');
    EXPECT_EQ(text.str(), "xb");
}

TEST(CString, TrimRemovesSpaceAtBothEnds) {
    // Space, tab, CR and LF all count as space.
    CString text(" \t a b \r\n");
    EXPECT_EQ(text.Trim().str(), "a b");
    CString blank(" \t\r\n");
    EXPECT_TRUE(blank.Trim().IsEmpty());
}

TEST(CString, FormatGrowsPastItsSmallBuffer) {
    CString text;
    text.Format("%s=%d|", "GM", 3);
    EXPECT_EQ(text.str(), "GM=3|");
    text.AppendFormat("%s=%d|", "AM", -1);
    EXPECT_EQ(text.str(), "GM=3|AM=-1|");
    const std::string big(1000, 'k');
    // The 1002-byte result checks that Format does not cut its output at any fixed size.
    text.Format("<%s>", big.c_str());
    EXPECT_EQ(text.str(), "<" + big + ">");
}

TEST(CString, NullAndCountedConstruction) {
    // A null pointer acts as empty text when constructing, assigning and appending.
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_EQ(CString("abcdef", 3).str(), "abc");
    // A negative count gives empty text, and a std::string keeps its embedded zero (length 3).
    EXPECT_TRUE(CString("abc", -1).IsEmpty());
    EXPECT_EQ(CString(std::string("a\0b", 3)).GetLength(), 3);
    CString text("a");
    text = static_cast<const char*>(nullptr);
    EXPECT_TRUE(text.IsEmpty());
    text += static_cast<const char*>(nullptr);
    text += 'z';
    EXPECT_EQ(text, "z");
}

TEST(CString, WideTextConvertsThroughTheSystemCodePage) {
    // Each wide character becomes its system code page bytes: 'A' as one byte, U+B620 as two.
    EXPECT_EQ(CString(u"A\uB620").str(), "A\x8C\x63");
    // The count is in wide characters, so two syllables give four bytes and "xyz" is left out.
    EXPECT_EQ(CString(u"\uAC00\uB620xyz", 2).str(), "\xB0\xA1\x8C\x63");
    EXPECT_TRUE(CString(static_cast<const OLECHAR*>(nullptr)).IsEmpty());

    BSTR b = CString("x\x8C\x63").AllocSysString();
    ASSERT_NE(b, nullptr);
    // Converting back, three bytes make two wide characters. The BSTR is freed with SysFreeString.
    EXPECT_EQ(SysStringLen(b), 2u);
    EXPECT_EQ(std::u16string(b, 2), u"x\uB620");
    SysFreeString(b);
}

}  // namespace
