// Drawing objects, text measurement with the installed Nanum Gothic font and
// regions. The expected widths follow from the font's advance widths (in
// units of 1/1000 em, e.g. 'T' 615, 'e' 545, U+D55C 940), each rounded to
// whole pixels at the font's size, and its cell of 920 + 230 units.
#include <climits>
#include <cstring>
#include <string>

#include "platform/CodePage.h"
#include "platform/WinGdi.h"
#include "platform/WindowSystem.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Every test font asks for the same face and Hangul character set and differs only in height and
// weight; a negative height is the character height and a positive one the cell height, as -16 and
// 20 show in the extents below.
LOGFONT Font(LONG height, LONG weight = FW_NORMAL) {
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = HANGUL_CHARSET;
    std::strcpy(font.lfFaceName, "Gulim");
    return font;
}

class GdiTest : public WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        m_dc = CreateCompatibleDC(nullptr);
        ASSERT_NE(m_dc, nullptr);
    }
    void TearDown() override {
        // The context's first font goes back before the created fonts are deleted, because
        // DeleteObject refuses a font that is still selected.
        if (m_previous != nullptr) SelectObject(m_dc, m_previous);
        for (HFONT font : m_fonts) DeleteObject(font);
        DeleteDC(m_dc);
        WindowTestBase::TearDown();
    }

    // Each font is kept for deletion in TearDown; only the first swap records the previous font,
    // so m_previous is the context's own font and never one made by an earlier Use.
    void Use(const LOGFONT& logFont) {
        HFONT font = CreateFontIndirect(&logFont);
        m_fonts.push_back(font);
        HGDIOBJ previous = SelectObject(m_dc, font);
        if (m_previous == nullptr) m_previous = previous;
    }

    // The text is turned into code-page bytes first, because GetTextExtentPoint32 here measures
    // bytes, and the count passed is the byte count. The size starts at -1 so a call that leaves
    // it untouched cannot match an expectation.
    SIZE Extent(const std::string& utf8) {
        std::string text = Utf8ToAnsi(utf8);
        SIZE size{-1, -1};
        EXPECT_TRUE(GetTextExtentPoint32(m_dc, text.c_str(), static_cast<int>(text.size()), &size));
        return size;
    }

    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
    std::vector<HFONT> m_fonts;
};

// Heights are the rounded ascent plus the rounded descent: at -16, 920 and 230 thousandths of 16
// are 14.72 and 3.68, giving 15 + 4 = 19, while a positive 20 is the cell itself. Empty text is 0
// wide but still one line high.
TEST_F(GdiTest, TextExtentsAreExactPixelFigures) {
    struct Case {
        LONG height;
        const char* utf8;
        SIZE expected;
    };
    for (const Case& c : {Case{-12, "Tetrad 2024", {67, 14}}, Case{-12, "한글 텍스트", {58, 14}},
                          Case{-16, "Hello", {39, 19}}, Case{20, "Hello", {39, 20}}, Case{-12, "", {0, 14}}}) {
        Use(Font(c.height));
        EXPECT_EQ(Extent(c.utf8), c.expected) << c.utf8 << " at " << c.height;
    }
}

// At -12 the ascent of 11.04 becomes 11 and the descent of 2.76 becomes 3, so the height is 14 and
// the internal leading 14 − 12 = 2.
TEST_F(GdiTest, MetricsFollowTheLogicalFont) {
    Use(Font(-12, FW_BOLD));
    TEXTMETRIC metrics{};
    ASSERT_TRUE(GetTextMetrics(m_dc, &metrics));
    EXPECT_EQ(metrics.tmAscent, 11);
    EXPECT_EQ(metrics.tmDescent, 3);
    EXPECT_EQ(metrics.tmHeight, 14);
    EXPECT_EQ(metrics.tmInternalLeading, 2);
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    EXPECT_EQ(metrics.tmCharSet, HANGUL_CHARSET);
    // Sizes out of range are held to what the engine serves, never overflow.
    Use(Font(INT_MIN));
    ASSERT_TRUE(GetTextMetrics(m_dc, &metrics));
    EXPECT_GT(metrics.tmHeight, 0);
    // INT_MAX as a positive cell height must still give a glyph a positive width.
    Use(Font(INT_MAX));
    EXPECT_GT(Extent("W").cx, 0);
}

TEST_F(GdiTest, BadCodePageBytesAreMeasuredAsQuestionMarks) {
    Use(Font(-12));
    const char lone[] = {'\x81'};  // a lead byte without its trail byte
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(m_dc, lone, 1, &size));
    EXPECT_EQ(size.cx, 7);  // '?' is 7 pixels wide at this size
    // A null string, a negative count and a null context each fail.
    EXPECT_FALSE(GetTextExtentPoint32(m_dc, nullptr, 3, &size));
    EXPECT_FALSE(GetTextExtentPoint32(m_dc, "abc", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32(nullptr, "abc", 3, &size));
}

TEST_F(GdiTest, SelectObjectSwapsFontsAndDeletionSparesSelectedAndStockOnes) {
    HGDIOBJ system = GetStockObject(SYSTEM_FONT);
    // A new memory context starts with the stock system font selected, and the first SelectObject
    // hands it back.
    EXPECT_EQ(GetCurrentObject(m_dc, OBJ_FONT), system);
    LOGFONT wanted = Font(-13);
    HFONT font = CreateFontIndirect(&wanted);
    EXPECT_EQ(GetObjectType(font), OBJ_FONT);
    EXPECT_EQ(SelectObject(m_dc, font), system);
    EXPECT_FALSE(DeleteObject(font));  // still selected
    LOGFONT read{};
    // GetObject copies the LOGFONT and returns its size; a buffer of 4 bytes is too small and
    // yields 0.
    EXPECT_EQ(GetObject(font, sizeof read, &read), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(read.lfHeight, -13);
    EXPECT_STREQ(read.lfFaceName, "Gulim");
    EXPECT_EQ(GetObject(font, 4, &read), 0);
    EXPECT_EQ(SelectObject(m_dc, system), font);
    EXPECT_TRUE(DeleteObject(font));
    // Once deleted, the handle is unknown, so a second delete and selecting it both fail.
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(SelectObject(m_dc, font), nullptr);  // a deleted font cannot be selected
    // Stock objects are never deleted; a memory context reports OBJ_MEMDC, where a window's
    // context in the next test reports OBJ_DC.
    EXPECT_FALSE(DeleteObject(system));
    EXPECT_EQ(GetObjectType(m_dc), OBJ_MEMDC);
}

TEST_F(GdiTest, WindowDeviceContextsBelongToTheirWindow) {
    HWND window = Make(WS_POPUP);
    HDC dc = GetDC(window);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), OBJ_DC);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0);  // not the screen's
    EXPECT_FALSE(DeleteDC(dc));            // released, not deleted
    // The owning window releases the context once; a second release finds nothing and returns 0.
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(ReleaseDC(window, dc), 0);
    DestroyWindow(window);
    // A destroyed window has no context to hand out.
    EXPECT_EQ(GetDC(window), nullptr);
}

TEST_F(GdiTest, MissingFontFilesFailClearly) {
    FontEngine& fonts = WindowSystem::Get().Fonts();
    std::string installed = fonts.FontDirectory();
    // The font engine is shared through WindowSystem::Get(), so the installed directory is saved
    // and put back at the end, or later tests would measure with no font; EXPECT failures do not
    // return early, so the restore is reached.
    fonts.SetFontDirectory("/nonexistent/fonts");
    Use(Font(-12));
    SIZE size{};
    EXPECT_FALSE(GetTextExtentPoint32(m_dc, "a", 1, &size));
    // The error names the full path of the missing file.
    EXPECT_NE(fonts.LastError().find("/nonexistent/fonts/NanumGothic.ttf"), std::string::npos);
    EXPECT_NE(fonts.LastError().find("fonts-nanum"), std::string::npos);
    RECT rect{0, 0, 100, 100};
    EXPECT_EQ(DrawText(m_dc, "a", 1, &rect, DT_CALCRECT), 0);
    fonts.SetFontDirectory(installed);
    // Measuring works again once the directory is restored, so the failed load is not kept for the
    // selected font.
    EXPECT_TRUE(GetTextExtentPoint32(m_dc, "a", 1, &size));
}

TEST_F(GdiTest, DrawTextCalcRectBreaksLinesAndDropsMnemonicMarks) {
    Use(Font(-12));
    struct Case {
        const char* text;
        UINT format;
        LONG width;  // of the rectangle given
        RECT expected;
    };
    for (const Case& c : {
             Case{"ab cd", DT_SINGLELINE, 100, {5, 5, 35, 19}},
             Case{"ab\ncd", 0, 100, {5, 5, 19, 33}},
             Case{"ab\r\ncd\rab", 0, 100, {5, 5, 19, 47}},
             Case{"ab cd", DT_WORDBREAK, 20, {5, 5, 19, 33}},  // wraps between the words
             Case{"ab cd", DT_WORDBREAK, 10, {5, 5, 19, 33}},  // a word wider than the box stays whole
             Case{"ab cd", DT_WORDBREAK, 30, {5, 5, 35, 19}},
             Case{"A&B", DT_SINGLELINE, 100, {5, 5, 21, 19}},
             Case{"A&B", DT_SINGLELINE | DT_NOPREFIX, 100, {5, 5, 30, 19}},
             Case{"A&&B", DT_SINGLELINE, 100, {5, 5, 30, 19}},
         }) {
        // The rectangle starts at (5, 5), so right is 5 plus the widest line and bottom 5 plus 14
        // a line. "ab" is 14 wide and "ab cd" 30: at width 20 the words wrap to two lines (bottom
        // 33), at 30 they fit. "\r\n" counts as one break and a lone "\r" as another, giving three
        // lines and 47. A single "&" is dropped (16 wide) unless DT_NOPREFIX keeps it (25), and
        // "&&" shows one "&".
        RECT rect{5, 5, 5 + c.width, 500};
        int height = DrawText(m_dc, c.text, -1, &rect, c.format | DT_CALCRECT);
        EXPECT_EQ(rect, c.expected) << c.text;
        EXPECT_EQ(height, c.expected.bottom - c.expected.top) << c.text;
    }
    RECT box{0, 0, 100, 40};
    // Without DT_CALCRECT the box is left as it was; the return is the text's bottom measured from
    // the box's top: (40 − 14) / 2 = 13, plus 14, is 27.
    EXPECT_EQ(DrawText(m_dc, "ab", 2, &box, DT_SINGLELINE | DT_VCENTER), 27);
    EXPECT_EQ(box, (RECT{0, 0, 100, 40}));
}

TEST_F(GdiTest, RegionsCombineAsRectangleLists) {
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int mode;
        int kind;
        RECT box;
        POINT inside;
        POINT outside;
    };
    // a is (0, 0)-(10, 10) and b (5, 5)-(15, 15). The union is an L of rectangles, so it is
    // complex although its box is a square, and (12, 2) lies in the box but in neither region.
    // RGN_DIFF and RGN_XOR cut the overlap out, so (7, 7) is outside. RGN_COPY takes a alone, and
    // (10, 10) is outside because right and bottom edges are excluded.
    for (const Case& c : {Case{RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {7, 7}, {2, 2}},
                          Case{RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {12, 12}, {12, 2}},
                          Case{RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {2, 7}, {7, 7}},
                          Case{RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {12, 12}, {7, 7}},
                          Case{RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {0, 0}, {10, 10}}}) {
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind) << c.mode;
        RECT box{};
        EXPECT_EQ(GetRgnBox(out, &box), c.kind);
        EXPECT_EQ(box, c.box) << c.mode;
        EXPECT_TRUE(PtInRegion(out, c.inside.x, c.inside.y)) << c.mode;
        EXPECT_FALSE(PtInRegion(out, c.outside.x, c.outside.y)) << c.mode;
    }
    // Pieces that fill a rectangle make a simple region equal to it.
    HRGN left = CreateRectRgn(0, 0, 5, 10);
    HRGN right = CreateRectRgn(5, 0, 10, 10);
    // The halves meet along x = 5 and the union merges them into one rectangle.
    EXPECT_EQ(CombineRgn(out, left, right, RGN_OR), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(out, a));
    // A region minus itself is empty.
    EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
    // The offset moves a to (100, −100)-(110, −90), whose top-left corner is then inside.
    EXPECT_EQ(OffsetRgn(a, 100, -100), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(a, 100, -100));
    EXPECT_EQ(OffsetRgn(a, INT_MAX, 0), NULLREGION);  // pushed off the plane, not wrapped
    // A null second source is rejected even for RGN_OR, as is a mode outside the RGN_ values.
    EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_OR), RGN_ERROR);
    EXPECT_EQ(CombineRgn(out, a, b, 99), RGN_ERROR);
    // out and the two pieces are regions made here too, so each is deleted.
    for (HRGN region : {a, b, out, left, right}) EXPECT_TRUE(DeleteObject(region));
}

}  // namespace
