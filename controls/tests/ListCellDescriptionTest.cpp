// Cell descriptions (keyed variants, one per element) become elements: every
// key lands on its member; a row of them goes into the list control.
#include <gtest/gtest.h>

#include <memory>

#include "action/CZelVariant.h"
#include "controls/list/LCBTNIMAGEELEMENT.h"
#include "controls/list/LCCHKIMAGEELEMENT.h"
#include "controls/list/LCCOMBOBOXELEMENT.h"
#include "controls/list/LCLINKELEMENT.h"
#include "controls/list/LCPICTUREELEMENT.h"
#include "controls/list/ListCellDescription.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/ListTestSupport.h"
#include "platform/gdi/WinImageList.h"

namespace {

// Make wraps CreateListElementFromCell in a unique_ptr so each element the factory builds is
// deleted when the test drops it. A null result stays null, which the unknown-type checks compare
// against. The column pointer is passed through unchanged, so callers that leave it out pass
// nullptr.
std::unique_ptr<LCELEMENT> Make(CZelVariant& cell, int* column = nullptr) {
    return std::unique_ptr<LCELEMENT>(CreateListElementFromCell(cell, column));
}

// Type names must match exactly apart from surrounding spaces. " LCTYPE_TEXT " still gives 1,
// while a lowercase, empty or null name gives -1.
TEST(ListCellDescription, NamesGiveKindsAndFlags) {
    const struct {
        const char* name;
        int type;
    } types[] = {
        {"LCTYPE_TEXT", 1}, {"LCTYPE_IMAGE", 2}, {"LCTYPE_LINK", 3}, {"LCTYPE_BTNIMAGE", 4}, {"LCTYPE_CHKIMAGE", 5},
        {"LCTYPE_PICTURE", 6}, {"LCTYPE_WINDOW", 7}, {"LCTYPE_COMBOBOX", 8}, {"LCTYPE_CHECKBOX", 9},
        {"LCTYPE_BUTTON", 10}, {" LCTYPE_TEXT ", 1}, {"lctype_text", -1}, {"", -1}, {nullptr, -1},
    };
    // The streamed name labels a failing row; a null pointer is printed as "null" because
    // streaming a null char pointer is undefined.
    for (const auto& t : types) EXPECT_EQ(ListElementTypeFromName(t.name), t.type) << (t.name ? t.name : "null");
    // Align strings are '|'-separated flag names with optional spaces. Unknown names and a
    // trailing separator are ignored, so "LCA_HCENTER | LCA_BOGUS | " yields only 0x20, and an
    // empty or null string yields 0.
    const struct {
        const char* names;
        DWORD flags;
    } aligns[] = {
        {"LCA_LEFT | LCA_VCENTER", 0x11},       {"LCA_LEFTMARGIN|LCA_VCENTER", 0x50},
        {"LCA_RIGHTMARGIN | LCA_VCENTER", 0x110}, {"LCA_HCENTER | LCA_BOGUS | ", 0x20},
        {"LCA_TOP|LCA_RIGHT|LCA_BOTTOM|LCA_TOPMARGIN|LCA_BOTTOMMARGIN", 0x28E}, {"", 0}, {nullptr, 0},
    };
    for (const auto& a : aligns) EXPECT_EQ(ListElementAlignFromNames(a.names), a.flags) << (a.names ? a.names : "null");
}

// A button-image cell: each key is checked against the member it fills, and the column key comes
// back through the out parameter.
TEST(ListCellDescription, ImageAndButtonKeysLandOnTheirMembers) {
    CZelVariant join;
    *join.Child("type") = "LCTYPE_BTNIMAGE";
    join.Child("column")->SetNumber(5);
    *join.Child("align") = "LCA_LEFTMARGIN | LCA_VCENTER";
    // HAlignValue fills m_hMargin, and the negative value comes through as given.
    join.Child("HAlignValue")->SetNumber(-33);
    join.Child("image")->SetNumber(12);
    join.Child("baseimage")->SetNumber(10);
    join.Child("size")->Child("cx")->SetNumber(57);
    join.Child("size")->Child("cy")->SetNumber(35);
    int column = -1;
    auto element = Make(join, &column);
    auto* button = dynamic_cast<LCBTNIMAGEELEMENT*>(element.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(typeid(*button), typeid(LCBTNIMAGEELEMENT));
    EXPECT_EQ(column, 5);
    EXPECT_EQ(button->m_align, LCA_LEFTMARGIN | LCA_VCENTER);
    EXPECT_EQ(button->m_hMargin, -33);
    EXPECT_EQ(button->m_image, 12);
    // m_current starts at the image key, the same value as m_image.
    EXPECT_EQ(button->m_current, 12);
    EXPECT_EQ(button->m_base, 10);
    // With a size key, GetSize returns that size without a device context or list, so both
    // arguments may be null.
    EXPECT_EQ(button->GetSize(nullptr, nullptr), (SIZE{57, 35}));

    // This cell has no column, align or size keys, so each of them takes its default.
    CZelVariant icon;
    *icon.Child("type") = "LCTYPE_IMAGE";
    icon.Child("image")->SetNumber(3);
    icon.Child("size")->Child("cx")->SetNumber(19);
    // `column` still holds 5 from the previous cell, so reading 0 here proves the factory writes 0
    // when the key is absent instead of leaving the variable alone.
    element = Make(icon, &column);
    auto* image = dynamic_cast<LCIMAGEELEMENT*>(element.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(image->m_align, LCA_LEFT | LCA_VCENTER);
    EXPECT_EQ(image->m_image, 3);
    EXPECT_EQ(image->GetSize(nullptr, nullptr), (SIZE{0, 0}));  // no image list

    CZelVariant check;
    *check.Child("type") = "LCTYPE_CHKIMAGE";
    check.Child("image")->SetNumber(8);
    // No column pointer is passed here, so the factory must accept null for it.
    element = Make(check);
    auto* box = dynamic_cast<LCCHKIMAGEELEMENT*>(element.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_base, 8);  // no base image: the image

    CZelVariant combo;
    *combo.Child("type") = "LCTYPE_COMBOBOX";
    combo.Child("size")->Child("cx")->SetNumber(80);
    combo.Child("size")->Child("cy")->SetNumber(20);
    // A combo box takes its size key as width and height, so GetSize gives 80 x 20.
    element = Make(combo);
    ASSERT_NE(dynamic_cast<LCCOMBOBOXELEMENT*>(element.get()), nullptr);
    EXPECT_EQ(element->GetSize(nullptr, nullptr), (SIZE{80, 20}));

    CZelVariant unknown;
    *unknown.Child("type") = "LCTYPE_NONE";
    // An unknown type name, or a cell with no type key at all, yields no element rather than a
    // default one.
    EXPECT_EQ(Make(unknown), nullptr);
    CZelVariant empty;
    EXPECT_EQ(Make(empty), nullptr);
}

// The LOGFONT fields are copied from the font subkeys. GetObject on the HFONT then shows that a
// GDI font was actually built from them, with the same height.
TEST(ListCellDescription, TextKeysGiveTextFontsAndColours) {
    CZelVariant cell;
    *cell.Child("type") = "LCTYPE_TEXT";
    cell.Child("column")->SetNumber(4);
    *cell.Child("align") = "LCA_HCENTER | LCA_VCENTER";
    *cell.Child("text") = "2/4";
    // `font` points into `cell`, so keys written through it are carried into every copy of `cell`
    // made in the loop below.
    CZelVariant* font = cell.Child("font");
    font->Child("height")->SetNumber(-16);
    *font->Child("facename") = "Gulim";
    font->Child("weight")->SetNumber(700);
    font->Child("italic")->SetNumber(1);
    font->Child("underline")->SetNumber(0);
    font->Child("strikeout")->SetNumber(1);
    cell.Child("bkmode")->SetNumber(2);
    // Colours are stored with SetPtr and read back as COLORREF values.
    cell.Child("colors")->Child("text")->SetPtr(0x0085621E);
    cell.Child("colors")->Child("highlighttext")->SetPtr(0x00FFFFFF);
    int column = -1;
    auto element = Make(cell, &column);
    auto* text = dynamic_cast<LCTEXTELEMENT*>(element.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(column, 4);
    EXPECT_EQ(text->m_align, LCA_HCENTER | LCA_VCENTER);
    EXPECT_STREQ(text->GetText(), "2/4");
    EXPECT_EQ(text->GetWideText(), std::u16string(u"2/4"));
    const LOGFONT& logFont = text->GetLogFont();
    EXPECT_EQ(logFont.lfHeight, -16);
    EXPECT_STREQ(logFont.lfFaceName, "Gulim");
    EXPECT_EQ(logFont.lfWeight, 700);
    EXPECT_EQ(logFont.lfItalic, 1);
    EXPECT_EQ(logFont.lfUnderline, 0);
    EXPECT_EQ(logFont.lfStrikeOut, 1);
    LOGFONT made{};
    ASSERT_GT(GetObject(text->GetFont(), sizeof(made), &made), 0);
    EXPECT_EQ(made.lfHeight, -16);
    EXPECT_EQ(text->m_bkMode, 2);
    EXPECT_EQ(text->m_textColor, 0x0085621Eu);
    EXPECT_EQ(text->m_highlightTextColor, 0x00FFFFFFu);
    // Without a zelfont key, no GDI+ font is made.
    EXPECT_FALSE(text->HasGdiplusFont());

    // The framework font: a GDI+ font of its face and size (points), the
    // size key overriding; without it the size key sets the plain font.
    const struct {
        const char* face;
        int frameworkSize;
        int sizeKey;  // 0: absent
        bool wide;
        LONG wideHeight;
        LONG plainHeight;
    } fonts[] = {
        {"NanumGothic", 9, 0, true, -12, -16},
        {"NanumGothic", 9, 13, true, -17, -16},
        {"", 9, 13, false, 0, -17},
    };
    for (const auto& f : fonts) {
        // Each row copies `cell`, keeping its font keys (height -16, weight 700), so only the
        // framework keys change. Row one gets -12 from 9 points, consistent with 9 * 96 / 72. Row
        // two gets -17 from the size key 13 (13 * 96 / 72 = 17.33, cut to 17) while the plain font
        // keeps -16. Row three has an empty face, so no GDI+ font is made and the size key moves
        // the plain height to -17.
        CZelVariant framework = cell;
        *framework.Child("zelfont")->Child("ZELFONT_NAME") = f.face;
        *framework.Child("zelfont")->Child("ZELFONT_SIZE") = std::to_string(f.frameworkSize).c_str();
        *framework.Child("zelfont")->Child("ZELFONT_FILENAME") = "font.ttf";
        if (f.sizeKey != 0) framework.Child("zelfontsize")->SetNumber(f.sizeKey);
        element = Make(framework);
        text = dynamic_cast<LCTEXTELEMENT*>(element.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->HasGdiplusFont(), f.wide) << f.face << " " << f.sizeKey;
        EXPECT_EQ(text->GetLogFont().lfHeight, f.plainHeight) << f.face << " " << f.sizeKey;
        if (!f.wide) continue;
        EXPECT_STREQ(text->GetGdiplusFont()->LogFont().lfFaceName, f.face);
        EXPECT_EQ(text->GetGdiplusFont()->LogFont().lfHeight, f.wideHeight);
        // The GDI+ font takes its weight of 700 from the ordinary font keys.
        EXPECT_EQ(text->GetGdiplusFont()->LogFont().lfWeight, 700);
    }

    *cell.Child("type") = "LCTYPE_LINK";
    element = Make(cell);
    ASSERT_NE(dynamic_cast<LCLINKELEMENT*>(element.get()), nullptr);
    EXPECT_STREQ(static_cast<LCLINKELEMENT*>(element.get())->GetText(), "2/4");
}

class ListRowFromCellsTest : public ControlTest {};

// Each cell lands in the column its key names, and cells sharing a column are appended in key
// order "0" to "3". That gives two images in column 0, the text in column 1 and the button image
// in column 2.
TEST_F(ListRowFromCellsTest, ARowOfCellDescriptionsFillsItsColumnsInOrder) {
    CZelListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, RECT{0, 0, 300, 200}, m_parent, 40));
    for (int column = 0; column < 3; ++column) list.InsertColumn(column, "", 100);
    CZelVariant cells;
    const struct {
        const char* type;
        int column;
    } described[] = {{"LCTYPE_IMAGE", 0}, {"LCTYPE_IMAGE", 0}, {"LCTYPE_TEXT", 1}, {"LCTYPE_BTNIMAGE", 2}};
    for (int i = 0; i < 4; ++i) {
        CZelVariant* cell = cells.Child(std::to_string(i).c_str());
        *cell->Child("type") = described[i].type;
        cell->Child("column")->SetNumber(described[i].column);
        cell->Child("image")->SetNumber(i);
    }
    // Inserting at -1 into the empty list gives row 0, and 0x1234 becomes that row's item data.
    EXPECT_EQ(list.InsertItemFromCells(-1, cells, 0x1234), 0);
    EXPECT_EQ(list.GetItemData(0), 0x1234);
    EXPECT_EQ(list.GetElementCount(0, 0), 2);
    EXPECT_EQ(list.GetElementCount(0, 1), 1);
    EXPECT_EQ(list.GetElementCount(0, 2), 1);
    // The second element of column 0 is cell "1", whose image key equals its index, which shows
    // the cells were added in order.
    EXPECT_EQ(static_cast<LCIMAGEELEMENT*>(list.GetElement(0, 0, 1))->m_image, 1);
    EXPECT_EQ(list.GetElement(0, 2, 0)->m_type, LCTYPE_BTNIMAGE);

    *cells.Child("2")->Child("type") = "LCTYPE_BOGUS";
    EXPECT_EQ(list.InsertItemFromCells(-1, cells, 0), -1);
    EXPECT_EQ(list.GetItemCount(), 1);
    list.DestroyWindow();
}

TEST_F(ListRowFromCellsTest, ImageElementsDrawTheirImageListIconTransparently) {
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
    ASSERT_NE(images, nullptr);
    // Two icons: red with a magenta (masked) left half, and green.
    HDC screen = CreateCompatibleDC(nullptr);
    // The 32 x 16 strip holds two 16-pixel icons side by side, and the image list splits it by its
    // 16-pixel image width.
    HBITMAP strip = CreateCompatibleBitmap(screen, 32, 16);
    HGDIOBJ previous = SelectObject(screen, strip);
    const struct {
        RECT rect;
        COLORREF color;
    } fills[] = {{{0, 0, 8, 16}, RGB(255, 0, 255)}, {{8, 0, 16, 16}, RGB(255, 0, 0)}, {{16, 0, 32, 16}, RGB(0, 255, 0)}};
    for (const auto& f : fills) {
        HBRUSH brush = CreateSolidBrush(f.color);
        FillRect(screen, &f.rect, brush);
        DeleteObject(brush);
    }
    // Restoring the previous bitmap takes `strip` out of the memory DC before that DC is deleted
    // and before the image list reads the strip.
    SelectObject(screen, previous);
    DeleteDC(screen);
    // AddMasked returns the index of the first image it adds, which is 0 here; the magenta pixels
    // go into the mask.
    ASSERT_EQ(ImageList_AddMasked(images, strip, RGB(255, 0, 255)), 0);
    DeleteObject(strip);

    CZelListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, RECT{0, 0, 200, 60}, m_parent, 41));
    list.InsertColumn(0, "", 100);
    list.SetImageList(images);
    // A 40-pixel row is taller than the icon, so top alignment can be told apart from centring.
    list.SetRowHeight(40);
    list.InsertItem(0, 0);
    auto* image = new LCIMAGEELEMENT;
    image->m_image = 0;
    image->m_align = LCA_RIGHTMARGIN | LCA_TOP;
    image->m_hMargin = 8;
    list.AddElement(0, 0, image);
    // The shrunk cell is (4, 22)-(96, 58): the icon at x 96 - 8 - 16 = 72.
    PixelCanvas canvas(200, 60);
    list.Paint(canvas.dc());
    // The icon covers x 72 to 87 and y 22 to 37. Its left half (72 to 79) is masked, so the white
    // background shows through; 80 to 87 are red, and x 88 lies just past the icon.
    EXPECT_EQ(canvas.Color(72, 22), RGB(255, 255, 255));  // masked half
    EXPECT_EQ(canvas.Color(80, 22), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Color(87, 37), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Color(88, 22), RGB(255, 255, 255));
    // Given the list, GetSize falls back to the image list's icon size.
    EXPECT_EQ(image->GetSize(nullptr, &list), (SIZE{16, 16}));
    list.DestroyWindow();
    ImageList_Destroy(images);
}

}  // namespace
