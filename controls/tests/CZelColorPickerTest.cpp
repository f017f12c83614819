// Colour picker: the swatch grid's pixels, the ring around the selected
// swatch, and the colour a click picks with the notification it sends.
#include "controls/CZelColorPicker.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PaintTestSupport.h"

namespace {

constexpr UINT kPickerId = 31;
constexpr COLORREF kBack = CZelColorPicker::kBackground;

class ColorPickerTest : public ControlTest {
protected:
    // 85 x 20: sixteen swatches in two rows of eight 10 x 10 cells; the last
    // five columns belong to no cell.
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(m_picker.Create(WS_VISIBLE, RECT{0, 0, 85, 20}, m_parent, kPickerId));
    }
    Painted<CZelColorPicker> m_picker;
};

TEST_F(ColorPickerTest, SwatchesFillTheirCellsInsideABackgroundRing) {
    auto canvas = PixelCanvas::OfColor(85, 20, RGB(1, 2, 3));
    m_picker.PaintInto(canvas);
    const struct {
        int x;
        int y;
        COLORREF color;
    } cases[] = {
        {5, 5, RGB(0, 0, 0)},          {11, 11, RGB(0xFF, 0, 0)},  {18, 18, RGB(0xFF, 0, 0)},
        {15, 5, RGB(0x80, 0, 0)},      {75, 5, RGB(0x80, 0x80, 0x80)}, {75, 15, RGB(0xFF, 0xFF, 0xFF)},
        {10, 15, kBack},  // the ring of swatch 9
        {19, 15, kBack},  {15, 10, kBack}, {0, 0, kBack}, {82, 5, kBack},
    };
    for (const auto& c : cases) EXPECT_EQ(canvas.Color(c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST_F(ColorPickerTest, AClickPicksTheSwatchRingsItAndNotifiesOnce) {
    Click(m_picker, 35, 15);  // swatch 11
    EXPECT_EQ(m_picker.GetSelectedIndex(), 11);
    EXPECT_EQ(m_picker.GetSelectedColor(), RGB(0xFF, 0xFF, 0));
    Click(m_picker, 36, 16);  // the same swatch again: no change, no notification
    Click(m_picker, 82, 5);   // outside every cell
    EXPECT_EQ(CommandCodes(kPickerId), (std::vector<UINT>{CZelColorPicker::CPN_SELCHANGE}));
    EXPECT_EQ(m_picker.GetSelectedIndex(), 11);

    auto canvas = PixelCanvas::OfColor(85, 20, RGB(1, 2, 3));
    m_picker.PaintInto(canvas);
    EXPECT_EQ(canvas.Row(10, 30, 40, CZelColorPicker::kSelection), std::string(10, 'X'));
    EXPECT_EQ(canvas.Column(39, 10, 20, CZelColorPicker::kSelection), std::string(10, 'X'));
    EXPECT_EQ(canvas.Color(35, 15), RGB(0xFF, 0xFF, 0));
    EXPECT_EQ(canvas.Color(20, 15), kBack);  // the neighbour's ring stays plain
}

TEST_F(ColorPickerTest, SelectingByColourAndNewPalettes) {
    m_picker.SetSelectedColor(RGB(0, 0, 0xFF));
    EXPECT_EQ(m_picker.GetSelectedIndex(), 12);
    m_picker.SetSelectedColor(RGB(1, 2, 3));
    EXPECT_EQ(m_picker.GetSelectedIndex(), -1);
    EXPECT_EQ(m_picker.GetSelectedColor(), 0xFFFFFFFFu);
    EXPECT_TRUE(CommandCodes(kPickerId).empty());

    // Three colours: one row, cells 85 / 8 = 10 wide and the whole height.
    m_picker.SetPalette({RGB(9, 9, 9), RGB(7, 7, 7), RGB(5, 5, 5)});
    Click(m_picker, 25, 18);
    EXPECT_EQ(m_picker.GetSelectedColor(), RGB(5, 5, 5));
    Click(m_picker, 45, 5);  // no fourth swatch
    EXPECT_EQ(m_picker.GetSelectedIndex(), 2);
    m_picker.SetPalette({});
    Click(m_picker, 5, 5);
    EXPECT_EQ(m_picker.GetSelectedIndex(), -1);
}

}  // namespace
