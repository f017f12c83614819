// The symbolic constant families and the grammar of numeric attribute values.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "xmlui/XmlType.h"

namespace {

using Lookup = DWORD (XmlType::*)(LPCSTR) const;

// A function-local static built on first call and shared by every test here, read only through
// const getters. It is a different object from the one XmlType::GetInstance hands out, so the
// Release at the end of this file does not affect it.
const XmlType& Types() {
    static const XmlType types;
    return types;
}

// Each row gives how many names the family registers and how many distinct names its map ends up
// holding. For Message, 218 registrations collapse to 217 entries. The bucket check keeps the
// table at least twice the entry count: Style's 162 names need at least 324 buckets, so no
// insertion is expected to resize the map.
TEST(XmlTypeFamilies, EachFamilyRegistersItsNamesIntoAMapLargeEnoughNeverToGrow) {
    struct Row {
        XmlType::Family family;
        size_t registered;
        INT_PTR distinct;  // WM_KEYLAST is registered twice
    };
    const Row rows[] = {
        {XmlType::ExStyle, 19, 19},         {XmlType::Style, 162, 162},        {XmlType::Align, 7, 7},
        {XmlType::ControlType, 23, 23},     {XmlType::ListElementType, 10, 10}, {XmlType::ListElementAlign, 10, 10},
        {XmlType::TextDrawAlign, 10, 10},   {XmlType::NumberDrawAlign, 10, 10}, {XmlType::TickerType, 5, 5},
        {XmlType::BkMode, 3, 3},            {XmlType::ResizeType, 5, 5},       {XmlType::Constant, 42, 42},
        {XmlType::Message, 218, 217},       {XmlType::NotifyCode, 192, 192},   {XmlType::DrawMode, 3, 3},
        {XmlType::MenuFlags, 7, 7},
    };
    // The table must name every family, so adding a family to XmlType without a row here fails at
    // once instead of going unchecked.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(XmlType::FamilyCount));
    for (const Row& row : rows) {
        // Labels each failure below with the family's enum value, since the rows carry no name.
        SCOPED_TRACE(row.family);
        EXPECT_EQ(XmlType::GetRegistrations(row.family).size(), row.registered);
        const XmlType::NameMap& names = Types().GetNames(row.family);
        EXPECT_EQ(names.GetCount(), row.distinct);
        // The factor 2 is the rule under test: with Message that means at least 434 buckets for
        // 217 names.
        EXPECT_GE(names.GetHashTableSize(), 2 * static_cast<UINT>(row.distinct));
        // Every registration is found with its value: a name that stands twice
        // must not carry two different values.
        for (const XmlType::Name& entry : XmlType::GetRegistrations(row.family)) {
            // Preset so that a Lookup that reports a hit but leaves the value untouched shows up
            // as a mismatch, unless the entry's value happens to equal it.
            DWORD value = 0xDEADBEEF;
            EXPECT_TRUE(names.Lookup(entry.name, value)) << entry.name;
            EXPECT_EQ(value, entry.value) << entry.name;
        }
    }
}

// Checks each sample name twice: in the family's raw map and through the family's own getter,
// reached via a member pointer. Different names may share a value, as LCS_EDITLABELS,
// LCS_FIXEDHEADER and SS_NOTIFY all do with 0x100, so the maps are keyed by name only.
TEST(XmlTypeFamilies, WellKnownNamesCarryTheirValues) {
    struct Row {
        XmlType::Family family;
        // Points at the getter matching the row's family, for example &XmlType::GetStyle for
        // Style.
        Lookup lookup;
        const char* name;
        DWORD value;
    };
    const Row rows[] = {
        {XmlType::ExStyle, &XmlType::GetExStyle, "WS_EX_TOPMOST", 0x8},
        {XmlType::ExStyle, &XmlType::GetExStyle, "WS_EX_APPWINDOW", 0x40000},
        {XmlType::Style, &XmlType::GetStyle, "WS_CHILD", 0x40000000},
        {XmlType::Style, &XmlType::GetStyle, "WS_VISIBLE", 0x10000000},
        {XmlType::Style, &XmlType::GetStyle, "WS_POPUP", 0x80000000},
        {XmlType::Style, &XmlType::GetStyle, "WS_OVERLAPPEDWINDOW", 0x00CF0000},
        {XmlType::Style, &XmlType::GetStyle, "WS_POPUPWINDOW", 0x80880000},
        {XmlType::Style, &XmlType::GetStyle, "SS_NOTIFY", 0x100},
        {XmlType::Style, &XmlType::GetStyle, "SBS_VERT", 1},
        {XmlType::Style, &XmlType::GetStyle, "CBS_DROPDOWNLIST", 3},
        {XmlType::Style, &XmlType::GetStyle, "LBS_STANDARD", 0x00A00003},
        {XmlType::Style, &XmlType::GetStyle, "ES_PASSWORD", 0x20},
        {XmlType::Style, &XmlType::GetStyle, "BS_PUSHLIKE", 0x1000},
        {XmlType::Style, &XmlType::GetStyle, "LCS_EDITLABELS", 0x100},
        {XmlType::Style, &XmlType::GetStyle, "LCS_FIXEDHEADER", 0x100},
        {XmlType::Style, &XmlType::GetStyle, "LCS_NOSORTHEADER", 0x8000},
        {XmlType::Style, &XmlType::GetStyle, "PBS_VERTICAL", 4},
        {XmlType::Align, &XmlType::GetAlign, "VALIGN_CENTER", 16},
        {XmlType::ControlType, &XmlType::GetControlType, "CTRL_TYPE_BUTTON", 10},
        {XmlType::ControlType, &XmlType::GetControlType, "CTRL_TYPE_PROGRESS", 23},
        {XmlType::ListElementType, &XmlType::GetListElementType, "LCTYPE_CHKIMAGE", 5},
        {XmlType::ListElementAlign, &XmlType::GetListElementAlign, "LCA_RIGHTMARGIN", 0x100},
        {XmlType::TextDrawAlign, &XmlType::GetTextDrawAlign, "TDA_BOTTOMMARGIN", 0x200},
        {XmlType::NumberDrawAlign, &XmlType::GetNumberDrawAlign, "NDA_HCENTER", 0x20},
        {XmlType::TickerType, &XmlType::GetTickerType, "TICKER_TYPE_BOTTOM2TOP", 4},
        {XmlType::BkMode, &XmlType::GetBkMode, "OPAQUE", 2},
        {XmlType::BkMode, &XmlType::GetBkMode, "ALPHABLEND", 4},
        {XmlType::ResizeType, &XmlType::GetResizeType, "RESIZE_TYPE_BOTTOM", 8},
        {XmlType::Constant, &XmlType::GetConstant, "INFINITE", 0xFFFFFFFF},
        {XmlType::Constant, &XmlType::GetConstant, "FW_BOLD", 700},
        {XmlType::Constant, &XmlType::GetConstant, "CLEARTYPE_QUALITY", 5},
        {XmlType::Constant, &XmlType::GetConstant, "IME_CMODE_HANGUL", 1},
        {XmlType::Constant, &XmlType::GetConstant, "IME_CMODE_RESERVED", 0xF0000000},
        {XmlType::Message, &XmlType::GetMessage, "WM_COMMAND", 0x111},
        {XmlType::Message, &XmlType::GetMessage, "WM_NCDESTROY", 0x82},
        {XmlType::Message, &XmlType::GetMessage, "WM_USER", 0x400},
        {XmlType::Message, &XmlType::GetMessage, "WM_APP", 0x8000},
        {XmlType::Message, &XmlType::GetMessage, "WM_KEYLAST", 0x109},
        {XmlType::Message, &XmlType::GetMessage, "WM_LBUTTONDOWN", 0x201},
        {XmlType::Message, &XmlType::GetMessage, "WM_AFXFIRST", 0x360},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "BN_CLICKED", 0},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "NM_CLICK", 0xFFFFFFFE},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "LVN_ELEMENTEVENT", 0xFFFFFF9E},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "LVN_ITEMCHANGED", 0xFFFFFF9B},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "TCN_SELCHANGE", 0xFFFFFDD9},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "CBN_SELCHANGE", 1},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "EN_CHANGE", 0x300},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "EN_LINK", 0x70B},
        {XmlType::NotifyCode, &XmlType::GetNotifyCode, "DISPID_DOCUMENTCOMPLETE", 259},
        {XmlType::DrawMode, &XmlType::GetDrawMode, "DRAW_MODE_TRTIMER", 2},
        {XmlType::MenuFlags, &XmlType::GetMenuFlags, "MF_SEPARATOR", 0x800},
        {XmlType::MenuFlags, &XmlType::GetMenuFlags, "MF_DEFAULTITEM", 0x20000},
    };
    for (const Row& row : rows) {
        DWORD stored = 0xDEADBEEF;
        EXPECT_TRUE(Types().GetNames(row.family).Lookup(row.name, stored)) << row.name;
        EXPECT_EQ(stored, row.value) << row.name;
        // For a single bare name, the getter must agree with the map, whether the family combines
        // names or looks up one.
        EXPECT_EQ((Types().*row.lookup)(row.name), row.value) << row.name;
    }
}

// One getter call with its input text, which may be null, and the DWORD it must return.
struct TextCase {
    Lookup lookup;
    const char* text;
    DWORD expected;
};

// Quotes the input in the failure message and prints (null) for a null pointer, since streaming a
// null char pointer into the message is not allowed.
void ExpectAll(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases)
        EXPECT_EQ((Types().*c.lookup)(c.text), c.expected) << '"' << (c.text ? c.text : "(null)") << '"';
}

// Combining getters split the text at '|', trim spaces, tabs and line breaks from each piece, and
// OR together the values of the pieces the family knows. A piece it does not know is skipped
// without spoiling the rest: "WS_CHILD | 0x10" still gives 0x40000000. Worked case: WS_CHILD
// 0x40000000 | WS_VISIBLE 0x10000000 = 0x50000000. Without a '|', "WS_CHILD WS_VISIBLE" stays one
// unknown piece and gives 0. From the values above, ALPHABLEND 4 in 5 leaves TRANSPARENT as 1.
TEST(XmlTypeLookup, CombinationsOrTheNamesTheFamilyKnows) {
    ExpectAll({
        {&XmlType::GetListElementAlign, "LCA_LEFTMARGIN | LCA_VCENTER", 0x50},
        {&XmlType::GetStyle, "  WS_CHILD|WS_VISIBLE  ", 0x50000000},
        {&XmlType::GetStyle, "\tWS_CHILD\r\n|\nWS_TABSTOP ", 0x40010000},
        {&XmlType::GetStyle, "ws_child", 0},                      // names are case-sensitive
        {&XmlType::GetStyle, "WS_CHILD || WS_VISIBLE", 0x50000000},  // empty token adds nothing
        {&XmlType::GetStyle, "WS_CHILD | 0x10", 0x40000000},        // no numbers in a combination
        {&XmlType::GetStyle, "WS_CHILD WS_VISIBLE", 0},             // only "|" separates
        {&XmlType::GetStyle, "WS_EX_TOPMOST", 0},                   // another family's name
        {&XmlType::GetStyle, nullptr, 0},
        {&XmlType::GetStyle, "", 0},
        {&XmlType::GetStyle, "|||", 0},
        {&XmlType::GetStyle, "|WS_CHILD|", 0x40000000},
        {&XmlType::GetExStyle, "WS_EX_TOPMOST|WS_EX_TOOLWINDOW", 0x88},
        {&XmlType::GetAlign, "HALIGN_CENTER | VALIGN_CENTER", 18},
        {&XmlType::GetTextDrawAlign, "TDA_RIGHT|TDA_VCENTER", 0x14},
        {&XmlType::GetNumberDrawAlign, "NDA_LEFT|NDA_TOP", 0x3},
        {&XmlType::GetBkMode, "TRANSPARENT|ALPHABLEND", 5},
        {&XmlType::GetResizeType, "RESIZE_TYPE_RIGHT|RESIZE_TYPE_BOTTOM", 12},
        {&XmlType::GetMenuFlags, "MF_GRAYED | MF_CHECKED | MF_RADIOCHECK", 0x10009},
    });
}

// These families resolve one trimmed name by exact match and never split on '|'. So
// "CTRL_TYPE_EDIT|CTRL_TYPE_TEXT" is one unknown name and gives 0, as do null and blank text.
TEST(XmlTypeLookup, SingleLookupsTrimAndNeverCombine) {
    ExpectAll({
        {&XmlType::GetControlType, " CTRL_TYPE_EDIT\t", 6},
        {&XmlType::GetControlType, "CTRL_TYPE_UNKNOWN", 0},
        {&XmlType::GetControlType, "CTRL_TYPE_EDIT|CTRL_TYPE_TEXT", 0},
        {&XmlType::GetControlType, nullptr, 0},
        {&XmlType::GetControlType, "   ", 0},
        {&XmlType::GetMessage, "\nWM_COMMAND  ", 0x111},
        {&XmlType::GetMessage, "wm_command", 0},
        {&XmlType::GetNotifyCode, "NM_DBLCLK", 0xFFFFFFFD},
        {&XmlType::GetTickerType, "TICKER_TYPE_RIGHT2LEFT", 2},
        {&XmlType::GetDrawMode, "DRAW_MODE_MMTIMER", 1},
        {&XmlType::GetListElementType, "LCTYPE_BUTTON", 10},
    });
    // A family number past FamilyCount must give 0 from both lookup paths and an empty
    // registration list.
    const auto unknown = static_cast<XmlType::Family>(XmlType::FamilyCount + 3);
    EXPECT_EQ(Types().LookupName(unknown, "WS_CHILD"), 0u);
    EXPECT_EQ(Types().CombineNames(unknown, "WS_CHILD"), 0u);
    EXPECT_TRUE(XmlType::GetRegistrations(unknown).empty());
}

// GetConstant first tries the trimmed text as a name. Only if that fails does it read the
// untrimmed text as a number. " 42" still parses because the decimal reader skips leading blanks.
// " 0x10" gives 0: the hex test looks only at the first two characters, and the decimal reader
// stops at the 'x' after reading 0. "-1" comes back as the DWORD form of LONG -1, 0xFFFFFFFF.
TEST(XmlTypeLookup, ConstantsFallBackToTheUntrimmedNumber) {
    ExpectAll({
        {&XmlType::GetConstant, "ANTIALIASED_QUALITY", 4},
        {&XmlType::GetConstant, "  FW_BOLD ", 700},
        {&XmlType::GetConstant, "0x10", 16},
        {&XmlType::GetConstant, " 42", 42},
        {&XmlType::GetConstant, "-1", 0xFFFFFFFF},
        {&XmlType::GetConstant, " 0x10", 0},  // hexadecimal only when the text starts with "0x"
        {&XmlType::GetConstant, "NOT_A_NAME", 0},
        {&XmlType::GetConstant, nullptr, 0},
    });
}

TEST(XmlTypeLookup, TokensOfAnyLengthAndManySeparatorsAreSafe) {
    // 5000 characters, a name far longer than any the families register, which must simply miss.
    const std::string huge(5000, 'W');
    const std::string padded = std::string(2500, ' ') + "WS_CHILD" + std::string(2500, ' ');
    std::string bars(10000, '|');
    // Writes WS_CHILD over eight of the bars in the middle. Appending WS_VISIBLE after the last
    // bar then makes a second token among thousands of empty ones.
    bars.replace(5000, 8, "WS_CHILD");
    bars += "WS_VISIBLE";
    // Leading whitespace is trimmed however long it is, so the lookup still finds WM_PAINT.
    const std::string longMessage = std::string(5000, '\t') + "WM_PAINT";
    // A 5001-digit decimal that matches no name falls back to the number reader, which clamps it
    // to INT_MAX.
    const std::string hugeNumber = "1" + std::string(5000, '0');

    EXPECT_EQ(Types().GetStyle(huge.c_str()), 0u);
    EXPECT_EQ(Types().GetStyle((huge + "|WS_CHILD").c_str()), 0x40000000u);
    EXPECT_EQ(Types().GetStyle(("WS_VISIBLE|" + huge + "|WS_CHILD").c_str()), 0x50000000u);
    EXPECT_EQ(Types().GetStyle(padded.c_str()), 0x40000000u);  // beyond any fixed token buffer
    EXPECT_EQ(Types().GetStyle(bars.c_str()), 0x50000000u);
    EXPECT_EQ(Types().GetMessage(longMessage.c_str()), 0xFu);
    EXPECT_EQ(Types().GetConstant(hugeNumber.c_str()), static_cast<DWORD>(INT_MAX));
}

// Text starting with "0x" or "0X" is read as hex up to the first non-hex digit, with no sign
// allowed. Over 32 bits it clamps to 0xFFFFFFFF, which as a LONG is -1. Any other text is read as
// a signed decimal after leading blanks, stopping at the first non-digit and clamping to INT_MIN
// or INT_MAX. For example "2147483648" gives INT_MAX, "1.5" gives 1 and "0x-5" gives 0.
TEST(XmlTypeValues, ToNumberReadsHexOrDecimalAndClampsOutOfRange) {
    struct Row {
        const char* text;
        LONG expected;
    };
    const Row rows[] = {
        {"0x10", 16}, {"0X1f", 31}, {"0x10zz", 16}, {"0x", 0}, {"0xZZ", 0}, {"0x-5", 0},
        {"0xFFFFFFFF", -1}, {"0x7fffffff", INT_MAX},
        {"0x123456789", -1},  // beyond 32 bits: clamps to 0xFFFFFFFF
        {"12abc", 12}, {"  -42", -42}, {"+7", 7}, {"0010", 10}, {"1.5", 1}, {"-", 0}, {"abc", 0}, {"", 0},
        {nullptr, 0},
        {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"-2147483648", INT_MIN}, {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX}, {"-99999999999999999999999999", INT_MIN},
    };
    for (const Row& row : rows)
        EXPECT_EQ(XmlType::ToNumber(row.text), row.expected) << (row.text ? row.text : "(null)");
}

// Decimals use the full 64-bit range and clamp to LLONG_MIN and LLONG_MAX. Hex keeps the 32-bit
// clamp and widens it without a sign, so "0x100000000" becomes the positive 0xFFFFFFFF rather than
// -1.
TEST(XmlTypeValues, ToInt64ReadsWideDecimalsAndThirtyTwoBitHex) {
    struct Row {
        const char* text;
        LONGLONG expected;
    };
    const Row rows[] = {
        {"5000000000", 5000000000LL}, {"-12x", -12}, {nullptr, 0},
        {"9223372036854775807", LLONG_MAX}, {"9223372036854775808", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN}, {"-9223372036854775809", LLONG_MIN},
        {"0xFFFFFFFF", 0xFFFFFFFFLL}, {"0x100000000", 0xFFFFFFFFLL},
    };
    for (const Row& row : rows)
        EXPECT_EQ(XmlType::ToInt64(row.text), row.expected) << (row.text ? row.text : "(null)");
}

// The words true and false match in any letter case, but only as the whole untrimmed text. Any
// other text is read as a number, so "2" gives 2 and "-1" gives -1. " true" gives 0: the space
// defeats the word match, and the number reader finds no digits.
TEST(XmlTypeValues, ToBoolAcceptsTrueFalseInAnyCaseElseANumber) {
    struct Row {
        const char* text;
        BOOL expected;
    };
    const Row rows[] = {
        {"TRUE", 1}, {"True", 1}, {"false", 0}, {"FALSE", 0}, {"2", 2}, {"-1", -1}, {"0x1", 1},
        {"yes", 0}, {" true", 0}, {nullptr, 0},
    };
    for (const Row& row : rows) EXPECT_EQ(XmlType::ToBool(row.text), row.expected) << (row.text ? row.text : "(null)");
}

// A '#' followed by exactly six characters is read as RRGGBB and stored in COLORREF byte order,
// 0x00BBGGRR. So "#FF8000" gives red FF, green 80, blue 00, which is 0x000080FF. Any other length,
// or a missing '#', gives NoColor. Colour names match only in lower case.
TEST(XmlTypeValues, ToColorReadsNamesAndSevenCharacterHex) {
    struct Row {
        const char* text;
        COLORREF expected;
    };
    const Row rows[] = {
        {"#FF8000", 0x000080FF}, {"#ff8000", 0x000080FF}, {"#123456", 0x00563412},
        {"#GG0000", 0}, {"#1G2H3I", 0x00302010},  // a non-hex digit counts as 0
        {"#FF800", XmlType::NoColor}, {"#FF80001", XmlType::NoColor}, {"FF8000", XmlType::NoColor},
        {"", XmlType::NoColor}, {nullptr, XmlType::NoColor},
        {"red", 0x0000FF}, {"Red", XmlType::NoColor}, {"green", 0x00FF00}, {"navy", 0x800000},
        {"silver", 0xC0C0C0}, {"white", 0xFFFFFF}, {"black", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(XmlType::ToColor(row.text), row.expected) << (row.text ? row.text : "(null)");
}

// Each text is read like ToNumber. Right is x + cx and bottom is y + cy, both clamped. For example
// "0x10", "-5", "abc", "7" give left 16, top -5, right 16 + 0 = 16, bottom -5 + 7 = 2.
TEST(XmlTypeValues, ToRectAddsExtentsWithoutOverflowAndToPointReadsBoth) {
    struct Row {
        const char *x, *y, *cx, *cy;
        RECT expected;
    };
    const Row rows[] = {
        {"10", "20", "30", "40", {10, 20, 40, 60}},
        {nullptr, nullptr, nullptr, nullptr, {0, 0, 0, 0}},
        {"0x10", "-5", "abc", "7", {16, -5, 16, 2}},
        {"2147483647", "-2147483648", "10", "-10", {INT_MAX, INT_MIN, INT_MAX, INT_MIN}},  // sums clamp
    };
    for (const Row& row : rows) EXPECT_EQ(XmlType::ToRect(row.x, row.y, row.cx, row.cy), row.expected);

    // ToPoint reads both coordinates the same way, so a null x becomes 0.
    EXPECT_EQ(XmlType::ToPoint("3", "-4"), (POINT{3, -4}));
    EXPECT_EQ(XmlType::ToPoint(nullptr, "0x20"), (POINT{0, 32}));
}

// GetInstance builds the instance on its first call and returns the same pointer afterwards.
// Release drops it, and PeekInstance returns the current instance without building one, so it
// reports null after the release.
TEST(XmlTypeInstance, TheSingleInstanceIsBuiltOnFirstUseAndReleased) {
    XmlType* first = XmlType::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(XmlType::GetInstance(), first);
    EXPECT_EQ(XmlType::IsExternal(), 0);
    EXPECT_EQ(first->GetStyle("WS_CHILD"), 0x40000000u);
    XmlType::Release();
    EXPECT_EQ(XmlType::PeekInstance(), nullptr);
}

}  // namespace
