// Text and number drawing: the alignment rule, the digit grouping, and the
// drawn text staying inside the place the alignment gives it.
#include "controls/CZelNumberDraw.h"
#include "controls/CZelPaint.h"
#include "controls/CZelTextAlign.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PaintTestSupport.h"

namespace {

// Every canvas starts in this colour, so any pixel that differs was painted by the control.
constexpr COLORREF kFill = RGB(1, 2, 3);

// Worked cases on the 100 x 40 area at (10, 20): centred gives 10 + (100 - 30) / 2 = 45 and 20 +
// (40 - 10) / 2 = 35. Right and bottom give 110 - 30 = 80 and 60 - 10 = 50. The margins sit 4
// pixels in, giving 14, 24 and 76, 46. A 120 x 50 block centres to 10 - 10 = 0 and 20 - 5 = 15.
TEST(TextAlignTest, PlacesABlockByItsBits) {
    const RECT area{10, 20, 110, 60};  // 100 x 40
    const struct {
        DWORD align;
        SIZE size;
        POINT at;
    } cases[] = {
        {0, {30, 10}, {10, 20}},
        {TDA_LEFT | TDA_TOP, {30, 10}, {10, 20}},
        {TDA_RIGHT | TDA_BOTTOM, {30, 10}, {80, 50}},
        {TDA_HCENTER | TDA_VCENTER, {30, 10}, {45, 35}},
        {TDA_LEFT | TDA_HCENTER | TDA_TOP | TDA_VCENTER, {30, 10}, {45, 35}},  // centre wins
        {TDA_LEFTMARGIN | TDA_TOPMARGIN, {30, 10}, {14, 24}},
        {TDA_RIGHTMARGIN | TDA_BOTTOMMARGIN, {30, 10}, {76, 46}},
        {TDA_RIGHT | TDA_RIGHTMARGIN, {30, 10}, {80, 20}},  // the edge wins over its margin
        {TDA_HCENTER | TDA_VCENTER, {120, 50}, {0, 15}},    // larger than the area: centred over it
    };
    for (const auto& c : cases) {
        // Place only moves the origin; width and height always equal the requested size.
        const RECT placed = CZelTextAlign::Place(area, c.size, c.align);
        EXPECT_EQ(placed.left, c.at.x) << std::hex << c.align;
        EXPECT_EQ(placed.top, c.at.y) << std::hex << c.align;
        EXPECT_EQ(placed.right - placed.left, c.size.cx);
        EXPECT_EQ(placed.bottom - placed.top, c.size.cy);
    }
}

// Only an optional sign followed by digits is grouped. Text with a letter, existing commas, a lone
// sign or empty text comes back unchanged, and null gives an empty string.
TEST(NumberDrawFormatTest, GroupsDigitsByThreeAndLeavesOtherTextAlone) {
    const struct {
        const char* text;
        bool grouping;
        const char* shown;
    } cases[] = {
        {"1234567", true, "1,234,567"}, {"-1234", true, "-1,234"}, {"+12345", true, "+12,345"},
        {"999", true, "999"},           {"1000", true, "1,000"},   {"0", true, "0"},
        {"", true, ""},                 {"-", true, "-"},          {"12a4", true, "12a4"},
        {"1,234", true, "1,234"},       {"1234567", false, "1234567"}, {nullptr, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(CZelNumberDraw::Format(c.text, c.grouping), c.shown) << (c.text ? c.text : "null");
}

using DrawnTextTest = ControlTest;

TEST_F(DrawnTextTest, TheNumberIsDrawnGroupedAgainstTheRightEdge) {
    Painted<CZelNumberDraw> number;
    ASSERT_TRUE(number.Create("", WS_VISIBLE, RECT{0, 0, 160, 24}, m_parent, 7));
    EXPECT_EQ(number.GetAlign(), NDA_RIGHT | NDA_VCENTER);
    // The window text keeps the plain digits; grouping happens only when painting.
    number.SetNumber(-1234567);
    CString text;
    number.GetWindowText(text);
    EXPECT_STREQ(text, "-1234567");

    auto canvas = PixelCanvas::OfColor(160, 24, kFill);
    number.PaintInto(canvas);
    // Width is measured on the canvas's own DC, so it matches the drawn glyphs. All ink must fall
    // within the rightmost width pixels of the 160.
    const int width = CZelPaint::MeasureText(canvas.dc(), "-1,234,567").cx;
    ASSERT_GT(width, CZelPaint::MeasureText(canvas.dc(), "-1234567").cx);  // the commas take room
    ASSERT_GT(canvas.CountOther(RECT{0, 0, 160, 24}, kFill), 0) << "no glyph drawn";
    EXPECT_EQ(canvas.CountOther(RECT{0, 0, 160 - width, 24}, kFill), 0);
}

TEST_F(DrawnTextTest, TheTextDrawFillsItsBackgroundOnlyWhenItHasOne) {
    Painted<CZelTextDraw> label;
    ASSERT_TRUE(label.Create("Lobby", WS_VISIBLE, RECT{0, 0, 120, 30}, m_parent, 8));
    label.SetAlign(TDA_HCENTER | TDA_BOTTOM);
    auto bare = PixelCanvas::OfColor(120, 30, kFill);
    label.PaintInto(bare);
    const SIZE size{CZelPaint::MeasureText(bare.dc(), "Lobby").cx, CZelPaint::LineHeight(bare.dc())};
    // The size is measured on the same DC the label painted with. For the horizontal centre and
    // bottom bits this gives left (120 - cx) / 2 and bottom 30.
    const RECT place = label.GetTextRect(RECT{0, 0, 120, 30}, size);
    EXPECT_EQ(place.bottom, 30);
    EXPECT_EQ(place.left, (120 - size.cx) / 2);
    // Nothing but the text's own place may change (the last glyph's
    // anti-aliased edge may reach one pixel past its advance).
    EXPECT_EQ(bare.CountOther(RECT{0, 0, 120, place.top}, kFill), 0);
    EXPECT_EQ(bare.CountOther(RECT{0, 0, place.left, 30}, kFill), 0);
    EXPECT_EQ(bare.CountOther(RECT{place.right + 1, 0, 120, 30}, kFill), 0);

    // With a background set, the area outside the text is filled too, down to the bottom-left
    // corner pixel.
    label.SetBackground(RGB(0x20, 0x40, 0x60));
    auto filled = PixelCanvas::OfColor(120, 30, kFill);
    label.PaintInto(filled);
    EXPECT_EQ(filled.CountOther(RECT{0, 0, 120, place.top}, RGB(0x20, 0x40, 0x60)), 0);
    EXPECT_EQ(filled.Color(0, 29), RGB(0x20, 0x40, 0x60));
}

}  // namespace
