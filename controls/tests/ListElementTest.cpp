// Cell elements of the list control: the alignment rule, mouse states of
// button, check and link elements, clicks, text elements and the font
// cache, and child windows shared by copies of window elements.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "controls/list/CZelFontCache.h"
#include "controls/list/LCBTNIMAGEELEMENT.h"
#include "controls/list/LCBUTTONELEMENT.h"
#include "controls/list/LCCHECKBOXELEMENT.h"
#include "controls/list/LCCHKIMAGEELEMENT.h"
#include "controls/list/LCCOMBOBOXELEMENT.h"
#include "controls/list/LCIMAGEELEMENT.h"
#include "controls/list/LCLINKELEMENT.h"
#include "controls/list/LCPICTUREELEMENT.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/ListTestSupport.h"

namespace {

// GetPosition applies the flags in turn on a cell with margins of 8 horizontally and 3 vertically.
// With a 16 x 16 size, vertical centring gives y 2 + (30 - 16) / 2 = 9 and horizontal centring
// gives x 4 + (100 - 16) / 2 = 46. LCA_RIGHT | LCA_BOTTOM gives (104 - 16, 32 - 16) = (88, 16),
// and the two margin flags give (4 + 8, 2 + 3) = (12, 5).
TEST(ListElementLayout, FlagsApplyInOrderOnTheCellRectangle) {
    // A cell 100 pixels wide and 30 high once the insets are taken off.
    const RECT cell{4, 2, 104, 32};
    const struct {
        DWORD align;
        SIZE size;
        POINT expected;
    } cases[] = {
        {LCA_LEFT | LCA_VCENTER, {16, 16}, {4, 9}},  // the default
        {0, {16, 16}, {4, 2}},
        {LCA_RIGHTMARGIN, {16, 16}, {104 - 8 - 16, 2}},
        {LCA_RIGHTMARGIN | LCA_VCENTER, {16, 16}, {80, 9}},
        {LCA_LEFT | LCA_HCENTER, {16, 16}, {4 + 42, 2}},  // the later flag wins
        {LCA_RIGHT | LCA_BOTTOM, {16, 16}, {88, 16}},
        {LCA_LEFTMARGIN | LCA_TOPMARGIN, {16, 16}, {12, 5}},
        {LCA_BOTTOMMARGIN, {16, 16}, {4, 32 - 16 - 3}},
        {LCA_RIGHT | LCA_LEFTMARGIN, {16, 16}, {12, 2}},
        {LCA_HCENTER | LCA_RIGHTMARGIN, {16, 16}, {80, 2}},
        // Wider than the cell: -5 / 2 truncates toward zero to -2.
        {LCA_HCENTER | LCA_VCENTER, {105, 33}, {4 - 2, 2 - 1}},
    };
    // A fresh element for each case keeps align and margins from carrying over. Starting `at` at
    // -99 proves GetPosition writes both coordinates.
    for (const auto& c : cases) {
        LCIMAGEELEMENT element;
        element.m_align = c.align;
        element.m_hMargin = 8;
        element.m_vMargin = 3;
        POINT at{-99, -99};
        element.GetPosition(&at, cell, c.size);
        EXPECT_EQ(at.x, c.expected.x) << "align " << c.align;
        EXPECT_EQ(at.y, c.expected.y) << "align " << c.align;
    }
}

// Every kind starts with align 17, visible, and row, column and index of -1. The plain window
// element has type 0.
TEST(ListElementDefaults, MembersStartAsTheElementKindsSay) {
    const struct {
        std::unique_ptr<LCELEMENT> element;
        int type;
    } cases[] = {
        {std::make_unique<LCTEXTELEMENT>(), LCTYPE_TEXT},        {std::make_unique<LCIMAGEELEMENT>(), LCTYPE_IMAGE},
        {std::make_unique<LCLINKELEMENT>(), LCTYPE_LINK},        {std::make_unique<LCBTNIMAGEELEMENT>(), LCTYPE_BTNIMAGE},
        {std::make_unique<LCCHKIMAGEELEMENT>(), LCTYPE_CHKIMAGE}, {std::make_unique<LCPICTUREELEMENT>(), LCTYPE_PICTURE},
        {std::make_unique<LCWINDOWELEMENT>(), 0},                {std::make_unique<LCCOMBOBOXELEMENT>(), LCTYPE_COMBOBOX},
        {std::make_unique<LCCHECKBOXELEMENT>(), LCTYPE_CHECKBOX}, {std::make_unique<LCBUTTONELEMENT>(), LCTYPE_BUTTON},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.element->m_type, c.type);
        EXPECT_EQ(c.element->m_align, 17u);
        EXPECT_EQ(c.element->m_visible, TRUE);
        EXPECT_EQ(c.element->m_row, -1);
        EXPECT_EQ(c.element->m_column, -1);
        EXPECT_EQ(c.element->m_index, -1);
        // Clone keeps the dynamic type, checked with typeid, along with m_type.
        std::unique_ptr<LCELEMENT> copy(c.element->Clone());
        EXPECT_EQ(typeid(*copy), typeid(*c.element));
        EXPECT_EQ(copy->m_type, c.type);
    }
    // A text element starts with black text and a white background colour, background mode 1
    // (TRANSPARENT in GDI), and a font of height -12 and weight 400.
    LCTEXTELEMENT text;
    EXPECT_EQ(text.m_textColor, 0u);
    EXPECT_EQ(text.m_bkColor, 0xFFFFFFu);
    EXPECT_EQ(text.m_bkMode, 1);
    EXPECT_EQ(text.GetLogFont().lfHeight, -12);
    EXPECT_EQ(text.GetLogFont().lfWeight, 400);
    EXPECT_STREQ(text.GetLogFont().lfFaceName, "\xB5\xB8\xBF\xF2");
}

// With base 10, the button shows normal as 10, hover as 11 and pressed as 12. An unknown state
// such as 5 falls back to normal. When current is base + 3, every state is refused with FALSE and
// the image is left as it is.
TEST(ListElementMouse, ButtonImageFollowsStatesUnlessDisabled) {
    const struct {
        int current;
        int state;
        BOOL answer;
        int expected;
    } cases[] = {
        {10, LCMS_PRESSED, TRUE, 12}, {10, LCMS_HOVER, TRUE, 11}, {12, LCMS_NORMAL, TRUE, 10},
        {11, 5, TRUE, 10},
        // base + 3: disabled, whatever comes.
        {13, LCMS_PRESSED, FALSE, 13}, {13, LCMS_HOVER, FALSE, 13}, {13, LCMS_NORMAL, FALSE, 13},
    };
    for (const auto& c : cases) {
        LCBTNIMAGEELEMENT button;
        button.m_base = 10;
        button.m_current = c.current;
        EXPECT_EQ(button.SetMouseState(c.state), c.answer) << c.current << " " << c.state;
        EXPECT_EQ(button.m_current, c.expected) << c.current << " " << c.state;
    }
}

TEST(ListElementMouse, LinkIsUnderlinedWhileHoveredOrPressedWithFontsFromTheCache) {
    // `other` keeps a use of the plain font while the link switches to the underlined one. Without
    // it, the plain HFONT could be deleted and its handle reused, which would make the handle
    // comparisons below meaningless.
    LCTEXTELEMENT other;  // keeps the plain font in the cache
    LCLINKELEMENT link;
    const HFONT plain = link.GetFont();
    ASSERT_EQ(plain, other.GetFont());
    const struct {
        int state;
        BYTE underline;
    } steps[] = {{LCMS_HOVER, 1}, {LCMS_PRESSED, 1}, {LCMS_NORMAL, 0}, {LCMS_PRESSED, 1}, {3, 0}};
    for (const auto& step : steps) {
        EXPECT_EQ(link.SetMouseState(step.state), TRUE);
        EXPECT_EQ(link.GetLogFont().lfUnderline, step.underline) << step.state;
        LOGFONT made{};
        ASSERT_GT(GetObject(link.GetFont(), sizeof(made), &made), 0);
        EXPECT_EQ(made.lfUnderline, step.underline);
        // Fonts come from the cache, so returning to no underline gives back the very same plain
        // handle.
        EXPECT_EQ(link.GetFont() == plain, step.underline == 0) << step.state;
    }
}

// Elements with equal LOGFONTs share one HFONT from the cache. Clone adds a use, and destroying
// the last user deletes the font.
TEST(ListFontCache, EqualFontsAreSharedAndTheLastUserDeletesThem) {
    CZelFontCache& cache = CZelFontCache::Get();
    LOGFONT logFont = CZelFontCache::DefaultLogFont();
    logFont.lfHeight = -31;  // a size no other element uses
    HFONT font = nullptr;
    {
        LCTEXTELEMENT first;
        ASSERT_TRUE(first.SetFont(logFont));
        font = first.GetFont();
        std::unique_ptr<LCELEMENT> copy(first.Clone());
        EXPECT_EQ(static_cast<LCTEXTELEMENT*>(copy.get())->GetFont(), font);
        EXPECT_EQ(cache.GetUseCount(font), 2);
        copy.reset();
        EXPECT_EQ(cache.GetUseCount(font), 1);
    }
    EXPECT_EQ(cache.GetUseCount(font), 0);
    EXPECT_EQ(GetObjectType(font), 0u);  // deleted
    // Releasing a font that no longer has any user returns false.
    EXPECT_FALSE(cache.Release(font));
}

TEST(ListTextElement, KeepsAtMost1023CharactersAndAWideCopy) {
    LCTEXTELEMENT text;
    const std::string longText(1500, 'x');
    text.SetText(longText.c_str());
    // 1500 characters are cut to the first 1023.
    EXPECT_EQ(std::strlen(text.GetText()), 1023u);
    text.SetText("a\xC7\xD1");  // "a" and U+D55C in code page 949
    EXPECT_EQ(text.GetWideText(), std::u16string(u"a\uD55C"));
    // A null text is stored as an empty string.
    text.SetText(nullptr);
    EXPECT_STREQ(text.GetText(), "");
}

// A hidden element neither draws, even with a blue override colour, nor changes its font or text
// colour.
TEST(ListTextElement, AHiddenTextIsNeitherDrawnNorChanged) {
    PixelCanvas canvas(120, 30);
    const RECT cell{0, 0, 120, 30};
    LCTEXTELEMENT text;
    text.SetText("\xA1\xE1\xA1\xE1\xA1\xE1");  // three full-width blocks
    text.m_textColor = RGB(200, 0, 0);
    // A visible text leaves ink; without drawn glyphs there is nothing to
    // compare the hidden one with.
    canvas.Fill(cell, RGB(255, 255, 255));
    // kNoColor as the override draws the text in its own m_textColor.
    text.Draw(canvas.dc(), cell, LCELEMENT::kNoColor, nullptr);
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) ink += canvas.Color(x, y) != RGB(255, 255, 255);
    ASSERT_GT(ink, 0) << "no glyph drawn";

    canvas.Fill(cell, RGB(255, 255, 255));
    text.m_visible = FALSE;
    const HFONT font = text.GetFont();
    text.Draw(canvas.dc(), cell, RGB(0, 0, 255), nullptr);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) ASSERT_EQ(canvas.Color(x, y), RGB(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(text.GetFont(), font);
    EXPECT_EQ(text.m_textColor, RGB(200, 0, 0));
}

// Clicks and child windows need a parent window.
class ListElementWindowTest : public ControlTest {};

// OnClick fills the record's kind, sends the notification to the parent of hdr.hwndFrom, and
// returns TRUE. ParentProc logs it as a WM_NOTIFY with the list as its sender.
TEST_F(ListElementWindowTest, ClickWritesTheKindAndReachesTheListsParentOnly) {
    HWND list = Make(WS_CHILD | WS_VISIBLE, m_parentWindow, RECT{0, 0, 50, 50}, 77);
    LCBTNIMAGEELEMENT button;
    // OnClick reaches the record through notification.lParam, so it fills the record in place.
    LCELEMENTEVENT record{-1, 0, 2, &button};
    NMLISTVIEW notification{};
    notification.hdr = NMHDR{list, 77, LVN_ELEMENTEVENT};
    notification.lParam = reinterpret_cast<LPARAM>(&record);
    EXPECT_EQ(button.OnClick(77, &notification), TRUE);
    EXPECT_EQ(record.type, LCTYPE_BTNIMAGE);
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0].code, LVN_ELEMENTEVENT);
    EXPECT_EQ(Notes()[0].from, list);

    // A list without a parent: nothing sent, 0.
    Notes().clear();
    // The sender is now the top-level popup, which has no parent, so there is no window to notify
    // and OnClick returns FALSE.
    notification.hdr.hwndFrom = m_parentWindow;
    EXPECT_EQ(button.OnClick(77, &notification), FALSE);
    EXPECT_TRUE(Notes().empty());
}

// With base 20, hover shows 21 and pressed shows the base. A click toggles m_checked and shows
// base + 2, which then holds under every mouse state. Unchecking lets the states drive the look
// again, and base + 3 refuses any change.
TEST_F(ListElementWindowTest, CheckImageTogglesOnClickAndHoldsItsLookWhileChecked) {
    HWND list = Make(WS_CHILD | WS_VISIBLE, m_parentWindow, RECT{0, 0, 50, 50}, 78);
    LCCHKIMAGEELEMENT check;
    check.m_base = 20;
    check.m_current = 20;
    LCELEMENTEVENT record{};
    NMLISTVIEW notification{};
    notification.hdr = NMHDR{list, 78, LVN_ELEMENTEVENT};
    notification.lParam = reinterpret_cast<LPARAM>(&record);

    EXPECT_TRUE(check.SetMouseState(LCMS_HOVER));
    EXPECT_EQ(check.m_current, 21);
    EXPECT_TRUE(check.SetMouseState(LCMS_PRESSED));  // no pressed look
    EXPECT_EQ(check.m_current, 20);
    EXPECT_TRUE(check.OnClick(78, &notification));
    EXPECT_TRUE(check.m_checked);
    EXPECT_EQ(check.m_current, 22);
    EXPECT_EQ(record.type, LCTYPE_CHKIMAGE);
    for (int state : {LCMS_HOVER, LCMS_NORMAL, LCMS_PRESSED}) {
        EXPECT_TRUE(check.SetMouseState(state));
        EXPECT_EQ(check.m_current, 22);
    }
    EXPECT_TRUE(check.OnClick(78, &notification));
    EXPECT_FALSE(check.m_checked);
    EXPECT_TRUE(check.SetMouseState(LCMS_NORMAL));
    EXPECT_EQ(check.m_current, 20);
    check.m_current = 23;  // disabled
    EXPECT_FALSE(check.SetMouseState(LCMS_HOVER));
    EXPECT_EQ(check.m_current, 23);
    // Each of the two clicks notified the parent once.
    EXPECT_EQ(Notes().size(), 2u);
}

TEST_F(ListElementWindowTest, WindowElementsMakeTheirChildWithTheirStyle) {
    const struct {
        std::unique_ptr<LCWINDOWELEMENT> element;
        DWORD style;
        const CRuntimeClass* windowClass;
    } cases[] = {
        {std::make_unique<LCWINDOWELEMENT>(), 0x40010000, RUNTIME_CLASS(CWnd)},
        {std::make_unique<LCCOMBOBOXELEMENT>(), 0x40210003, RUNTIME_CLASS(CZelComboBox)},
        {std::make_unique<LCCHECKBOXELEMENT>(), 0x40010003, RUNTIME_CLASS(CZelCheckBox)},
        {std::make_unique<LCBUTTONELEMENT>(), 0x40010000, RUNTIME_CLASS(CZelButton)},
    };
    for (const auto& c : cases) {
        c.element->m_width = 30;
        c.element->m_height = 12;
        ASSERT_TRUE(c.element->CreateWindow(m_parent, 5));
        CWnd* child = c.element->GetWindow();
        EXPECT_TRUE(c.element->HasWindow());
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(child->GetSafeHwnd(), GWL_STYLE)), c.style);
        EXPECT_TRUE(child->IsKindOf(c.windowClass));
        EXPECT_EQ(GetParent(child->GetSafeHwnd()), m_parentWindow);
        // A freshly created child has exactly one user, its element.
        EXPECT_EQ(LCWINDOWELEMENT::GetUseCount(child), 1);
    }
    char name[32] = {};
    GetWindowText(cases[0].element->GetWindow()->GetSafeHwnd(), name, sizeof(name));
    EXPECT_STREQ(name, "WindowElement");
    LCWINDOWELEMENT orphan;
    // With no parent window, CreateWindow fails and no child is made.
    EXPECT_FALSE(orphan.CreateWindow(nullptr, 1));
    EXPECT_FALSE(orphan.HasWindow());
}

// Copies share one child through a use count, and the child is destroyed only when its count
// reaches 0.
TEST_F(ListElementWindowTest, CopiesShareTheChildAndTheLastUserDestroysIt) {
    auto first = std::make_unique<LCCOMBOBOXELEMENT>();
    ASSERT_TRUE(first->CreateWindow(m_parent, 6));
    CWnd* shared = first->GetWindow();
    HWND sharedWindow = shared->GetSafeHwnd();

    std::unique_ptr<LCELEMENT> clone(first->Clone());
    EXPECT_EQ(static_cast<LCWINDOWELEMENT*>(clone.get())->GetWindow(), shared);
    EXPECT_EQ(LCWINDOWELEMENT::GetUseCount(shared), 2);

    // Assign lets go of the target's own child (its last user) and shares.
    LCCOMBOBOXELEMENT third;
    ASSERT_TRUE(third.CreateWindow(m_parent, 7));
    HWND ownWindow = third.GetWindow()->GetSafeHwnd();
    third.Assign(*first);
    EXPECT_FALSE(IsWindow(ownWindow));
    EXPECT_EQ(third.GetWindow(), shared);
    EXPECT_EQ(LCWINDOWELEMENT::GetUseCount(shared), 3);

    // A new child for one copy releases its use of the shared one.
    ASSERT_TRUE(third.CreateWindow(m_parent, 8));
    EXPECT_NE(third.GetWindow(), shared);
    EXPECT_EQ(LCWINDOWELEMENT::GetUseCount(shared), 2);

    // Dropping `first` takes the count from 2 to 1, and the window survives.
    first.reset();
    EXPECT_TRUE(IsWindow(sharedWindow));
    EXPECT_EQ(LCWINDOWELEMENT::GetUseCount(shared), 1);
    clone.reset();
    EXPECT_FALSE(IsWindow(sharedWindow));
    EXPECT_EQ(LCWINDOWELEMENT::GetUseCount(shared), 0);
}

// Show aligns the child inside the cell and shows it only when the whole child lies in the visible
// rectangle. Here x = 154 - 5 - 20 = 129 and y = 32 + (58 - 10 - 32) / 2 = 40. In the second cell,
// y = 92 + (118 - 10 - 92) / 2 = 100, so the child would end past the bottom at 100 and is hidden.
// A null cell also hides it.
TEST_F(ListElementWindowTest, ShowPlacesShowsAndHidesTheChild) {
    LCBUTTONELEMENT button;
    button.m_width = 20;
    button.m_height = 10;
    button.m_align = LCA_RIGHTMARGIN | LCA_VCENTER;
    button.m_hMargin = 5;
    ASSERT_TRUE(button.CreateWindow(m_parent, 9));
    HWND child = button.GetWindow()->GetSafeHwnd();
    // CreateWindow leaves the child hidden until Show places it.
    EXPECT_FALSE(IsWindowVisible(child));

    const RECT visible{0, 20, 200, 100};
    const RECT cell{54, 32, 154, 58};
    button.Show(&cell, &visible);
    EXPECT_TRUE(IsWindowVisible(child));
    RECT placed{};
    GetWindowRect(child, &placed);
    POINT corner{placed.left, placed.top};
    ScreenToClient(m_parentWindow, &corner);
    EXPECT_EQ(corner.x, 154 - 5 - 20);
    EXPECT_EQ(corner.y, 32 + (58 - 10 - 32) / 2);

    const RECT partly{54, 92, 154, 118};  // the child would end at y 110
    button.Show(&partly, &visible);
    EXPECT_FALSE(IsWindowVisible(child));
    button.Show(&cell, &visible);
    EXPECT_TRUE(IsWindowVisible(child));
    button.Show(nullptr, &visible);
    EXPECT_FALSE(IsWindowVisible(child));
}

}  // namespace

namespace {

// A picture element of `color` (6 x 4 pixels) at the top left of its cell.
std::unique_ptr<LCPICTUREELEMENT> Picture(COLORREF color, BOOL grayscale) {
    PixelCanvas source(6, 4);
    source.Fill(RECT{0, 0, 6, 4}, color);
    // The bitmap currently selected into the source canvas's DC carries the filled pixels into the
    // image.
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(source.dc(), OBJ_BITMAP));
    auto image = std::make_shared<CZelImage>("", 0, 0, 0);
    EXPECT_TRUE(image->CreateFromBitmap(bitmap));
    auto element = std::make_unique<LCPICTUREELEMENT>();
    element->m_image = image;
    element->m_grayscale = grayscale;
    element->m_align = LCA_LEFT | LCA_TOP;
    return element;
}

// The picture is drawn at its own 6 x 4 size from the cell's corner (2, 3), so it covers x 2 to 7
// and y 3 to 6. The points (8, 6) and (7, 7) lie just outside it.
TEST(ListPictureElement, DrawsItsPictureAtItsSizeGreyedOnRequest) {
    const RECT cell{2, 3, 40, 20};
    const struct {
        BOOL grayscale;
        COLORREF inside;
    } cases[] = {
        {FALSE, RGB(255, 0, 0)},
        {TRUE, RGB(76, 76, 76)},  // 0.299 * 255
    };
    for (const auto& c : cases) {
        auto picture = Picture(RGB(255, 0, 0), c.grayscale);
        EXPECT_EQ(picture->GetSize(nullptr, nullptr), (SIZE{6, 4}));
        PixelCanvas canvas(40, 20);
        canvas.Fill(RECT{0, 0, 40, 20}, RGB(255, 255, 255));
        picture->Draw(canvas.dc(), cell, LCELEMENT::kNoColor, nullptr);
        ASSERT_NE(canvas.Color(2, 3), RGB(255, 255, 255)) << "no picture drawn";
        EXPECT_EQ(canvas.Color(2, 3), c.inside);
        EXPECT_EQ(canvas.Color(7, 6), c.inside);
        EXPECT_EQ(canvas.Color(8, 6), RGB(255, 255, 255));
        EXPECT_EQ(canvas.Color(7, 7), RGB(255, 255, 255));
        // Once hidden, the picture draws nothing at all.
        picture->m_visible = FALSE;
        canvas.Fill(RECT{0, 0, 40, 20}, RGB(255, 255, 255));
        picture->Draw(canvas.dc(), cell, LCELEMENT::kNoColor, nullptr);
        EXPECT_EQ(canvas.Color(2, 3), RGB(255, 255, 255));
    }
    // An element with no image reports a size of 0 x 0.
    LCPICTUREELEMENT empty;
    EXPECT_EQ(empty.GetSize(nullptr, nullptr), (SIZE{0, 0}));
}

// A real override colour replaces m_textColor, while kNoColor keeps it. In each case the other
// case's colour must not appear on any pixel.
TEST(ListTextElement, DrawsInTheOverrideColourElseItsOwn) {
    const RECT cell{0, 0, 60, 30};
    const struct {
        COLORREF override;
        COLORREF expected;
        COLORREF absent;
    } cases[] = {{LCELEMENT::kNoColor, RGB(200, 0, 0), RGB(0, 0, 255)}, {RGB(0, 0, 255), RGB(0, 0, 255), RGB(200, 0, 0)}};
    for (const auto& c : cases) {
        LCTEXTELEMENT text;
        text.SetText("\xA1\xE1");  // a full-width black square
        text.m_textColor = RGB(200, 0, 0);
        text.m_align = LCA_HCENTER | LCA_VCENTER;
        PixelCanvas canvas(60, 30);
        canvas.Fill(cell, RGB(255, 255, 255));
        text.Draw(canvas.dc(), cell, c.override, nullptr);
        // Pixels the square covers wholly have exactly the colour drawn.
        int expected = 0;
        int absent = 0;
        int ink = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 60; ++x) {
                expected += canvas.Color(x, y) == c.expected;
                absent += canvas.Color(x, y) == c.absent;
                ink += canvas.Color(x, y) != RGB(255, 255, 255);
            }
        }
        ASSERT_GT(ink, 0) << "no glyph drawn";
        EXPECT_GT(expected, 0);
        EXPECT_EQ(absent, 0);
        EXPECT_EQ(canvas.Color(1, 1), RGB(255, 255, 255));  // transparent background
    }
}

}  // namespace
