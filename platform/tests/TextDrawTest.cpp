// Text drawn on memory contexts: colours and background modes, strokes of
// underlined and struck-out fonts, alignment, ExtTextOut's rectangle and
// advances, DrawText's formats, clipping, origins and bad input.
//
// Expected pixels follow from the installed Nanum Gothic (1000 units an em):
// at 12 pixels the cell is 11 rows above the baseline and 3 below (920 and
// 230 units); U+25A0 (a black square) advances 11 pixels (940 units) and its
// outline spans 130..810 units across and -38..642 up, so columns pen + 2 to
// pen + 8 and rows baseline - 7 to baseline - 1 are covered whole (coverage
// 255: exactly the text colour) while its ink stays inside the cell. The
// underline (centre 289 units below the baseline, 58 thick) becomes one row
// at the cell's last row; the strike-out (250 up, 50 thick) one row at
// baseline - 3.
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/WinGdi.h"
#include "platform/WindowSystem.h"
#include "platform/tests/PixelCanvas.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

constexpr std::uint32_t kGround = 0x808080;  // what the canvas holds before drawing
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr std::uint32_t kRedPixel = 0xC80000;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr std::uint32_t kBluePixel = 0x0000FF;
constexpr std::uint32_t kBlackPixel = 0x000000;
const std::u16string kSquare = u"\u25A0";
constexpr int kSquareAdvance = 11;

// The pixels of a few lines in a font of `height`, drawn on a canvas of the
// calling thread's own.
std::vector<std::uint32_t> RenderLines(LONG height) {
    constexpr int kSide = 160;
    PixelCanvas canvas(kSide, kSide);
    HDC dc = canvas.dc();
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = height % 2 == 0 ? FW_BOLD : FW_NORMAL;
    HFONT font = CreateFontIndirect(&logFont);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(20, 40, 60));
    RECT rect{0, 0, kSide, kSide};
    DrawText(dc, "The room list\r\n30 rows of text, 3/4", -1, &rect, DT_WORDBREAK | DT_CENTER);
    TextOutW(dc, 0, kSide / 2, u"\uBC29 \uB9CC\uB4E4\uAE30 \u25A0 Tetrad", 14);
    const std::uint32_t* first = &canvas.Bit(0);
    std::vector<std::uint32_t> pixels(first, first + kSide * kSide);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    return pixels;
}

class TextDrawTest : public WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        Resize(80, 40);
    }
    void TearDown() override {
        Release();
        for (HFONT font : m_fonts) DeleteObject(font);
        WindowTestBase::TearDown();
    }

    // A fresh top-down canvas of kGround in its own memory context.
    void Resize(int width, int height) {
        Release();
        m_canvas.emplace(width, height, kGround);
        ASSERT_NE(m_canvas->bitmap(), nullptr);
        m_dc = m_canvas->dc();
        m_bitmap = m_canvas->bitmap();
    }
    void Clear() { m_canvas->Clear(kGround); }
    void Release() {
        m_canvas.reset();
        m_dc = nullptr;
        m_bitmap = nullptr;
    }

    void Use(LONG height, LONG weight = FW_NORMAL, bool underline = false, bool strikeOut = false) {
        LOGFONT logFont{};
        logFont.lfHeight = height;
        logFont.lfWeight = weight;
        logFont.lfUnderline = underline;
        logFont.lfStrikeOut = strikeOut;
        logFont.lfCharSet = HANGUL_CHARSET;
        std::strcpy(logFont.lfFaceName, "Gulim");
        HFONT font = CreateFontIndirect(&logFont);
        m_fonts.push_back(font);
        SelectObject(m_dc, font);
    }
    void Colours(COLORREF text, COLORREF back, int mode) {
        SetTextColor(m_dc, text);
        SetBkColor(m_dc, back);
        SetBkMode(m_dc, mode);
    }

    std::uint32_t Pixel(int x, int y) const { return m_canvas->Rgb(x, y); }
    // The bounding box of the pixels that pass `test` (all zero: none).
    template <class Test>
    RECT BoxWhere(Test test) const {
        RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < m_canvas->height(); ++y)
            for (int x = 0; x < m_canvas->width(); ++x)
                if (test(Pixel(x, y))) box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                                                  std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
        return box.left == INT_MAX ? RECT{0, 0, 0, 0} : box;
    }
    RECT Changed() const {
        return BoxWhere([](std::uint32_t pixel) { return pixel != kGround; });
    }
    RECT BoxOf(std::uint32_t colour) const {
        return BoxWhere([colour](std::uint32_t pixel) { return pixel == colour; });
    }
    // How much darker than kGround the canvas got, summed over its red channel.
    long Ink() const {
        long ink = 0;
        for (int y = 0; y < m_canvas->height(); ++y)
            for (int x = 0; x < m_canvas->width(); ++x) ink += 0x80 - static_cast<long>((Pixel(x, y) >> 16) & 0xFF);
        return ink;
    }
    // Whether every pixel of a logical rectangle has `colour`.
    bool Solid(RECT rect, std::uint32_t colour) const {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (Pixel(x, y) != colour) return false;
        return true;
    }
    SIZE Extent(const std::u16string& text) {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32W(m_dc, text.data(), static_cast<int>(text.size()), &size));
        return size;
    }
    BOOL Out(int x, int y, const std::u16string& text) {
        return TextOutW(m_dc, x, y, text.data(), static_cast<int>(text.size()));
    }

    std::optional<PixelCanvas> m_canvas;
    // The canvas's context and bitmap.
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    std::vector<HFONT> m_fonts;
};

TEST_F(TextDrawTest, TextStateStartsBlackOnOpaqueWhiteAndAnswersWithThePreviousValue) {
    EXPECT_EQ(GetTextColor(m_dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(m_dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(m_dc), OPAQUE);
    EXPECT_EQ(GetTextAlign(m_dc), TA_LEFT | TA_TOP);

    EXPECT_EQ(SetTextColor(m_dc, kRed), RGB(0, 0, 0));
    EXPECT_EQ(SetTextColor(m_dc, kBlue), kRed);
    EXPECT_EQ(SetBkColor(m_dc, kRed), RGB(255, 255, 255));
    EXPECT_EQ(GetBkColor(m_dc), kRed);
    EXPECT_EQ(SetBkMode(m_dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(m_dc, 3), 0) << "only OPAQUE and TRANSPARENT";
    EXPECT_EQ(GetBkMode(m_dc), TRANSPARENT);
    EXPECT_EQ(SetTextAlign(m_dc, TA_RIGHT | TA_BASELINE), TA_LEFT | TA_TOP);
    EXPECT_EQ(GetTextAlign(m_dc), TA_RIGHT | TA_BASELINE);

    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetTextColor(other), RGB(0, 0, 0)) << "each context has its own state";
    DeleteDC(other);
    for (HDC bad : {static_cast<HDC>(nullptr), other, reinterpret_cast<HDC>(m_bitmap)}) {
        EXPECT_EQ(SetTextColor(bad, kRed), CLR_INVALID);
        EXPECT_EQ(GetTextColor(bad), CLR_INVALID);
        EXPECT_EQ(SetBkColor(bad, kRed), CLR_INVALID);
        EXPECT_EQ(GetBkColor(bad), CLR_INVALID);
        EXPECT_EQ(SetBkMode(bad, OPAQUE), 0);
        EXPECT_EQ(GetBkMode(bad), 0);
        EXPECT_EQ(SetTextAlign(bad, TA_LEFT), GDI_ERROR);
        EXPECT_EQ(GetTextAlign(bad), GDI_ERROR);
    }
}

TEST_F(TextDrawTest, GlyphsTakeTheTextColourAndOpaqueModeFillsTheCell) {
    // The square rendered at twice the size first: glyphs are kept per size.
    Use(-24);
    ASSERT_TRUE(Out(10, 5, kSquare));
    // The square drawn at (10, 5): cell 10..20 x 5..18, baseline row 16,
    // covered whole at columns 12..18 and rows 9..15.
    struct Case {
        int mode;
        POINT at;
        std::uint32_t expected;
    };
    for (const Case& c : {
             Case{OPAQUE, {12, 9}, kRedPixel}, Case{OPAQUE, {18, 15}, kRedPixel}, Case{OPAQUE, {15, 12}, kRedPixel},
             Case{OPAQUE, {10, 5}, kBluePixel}, Case{OPAQUE, {20, 18}, kBluePixel}, Case{OPAQUE, {11, 17}, kBluePixel},
             Case{OPAQUE, {9, 10}, kGround}, Case{OPAQUE, {21, 10}, kGround}, Case{OPAQUE, {10, 4}, kGround},
             Case{OPAQUE, {10, 19}, kGround},
             Case{TRANSPARENT, {12, 9}, kRedPixel}, Case{TRANSPARENT, {18, 15}, kRedPixel},
             Case{TRANSPARENT, {10, 5}, kGround}, Case{TRANSPARENT, {20, 18}, kGround},
             Case{TRANSPARENT, {11, 17}, kGround}, Case{TRANSPARENT, {21, 10}, kGround},
         }) {
        Clear();
        Use(-12);
        Colours(kRed, kBlue, c.mode);
        ASSERT_TRUE(Out(10, 5, kSquare));
        EXPECT_EQ(Pixel(c.at.x, c.at.y), c.expected) << "mode " << c.mode << " at " << c.at.x << "," << c.at.y;
    }

    for (int mode : {OPAQUE, TRANSPARENT}) {
        Clear();
        Colours(kRed, kBlue, mode);
        ASSERT_TRUE(Out(10, 5, kSquare));
        EXPECT_TRUE(Solid(RECT{12, 9, 19, 16}, kRedPixel)) << mode;
        // Nothing outside the cell; in OPAQUE mode the cell exactly.
        EXPECT_EQ(Changed(), (mode == OPAQUE ? RECT{10, 5, 21, 19} : RECT{11, 8, 20, 17})) << mode;
        // The square's left edge covers part of column 11: red over what lay below.
        const std::uint32_t edge = Pixel(11, 12);
        const std::uint32_t below = mode == OPAQUE ? kBluePixel : kGround;
        EXPECT_GT(edge >> 16, below >> 16) << mode;
        EXPECT_LT(edge >> 16, 200u) << mode;
        EXPECT_LT(edge & 0xFF, below & 0xFF) << mode;
    }
}

TEST_F(TextDrawTest, UnderlineAndStrikeOutAreSolidRowsAcrossTheLine) {
    struct Case {
        LONG height;
        LONG weight;
        bool underline;
        bool strikeOut;
        int row;  // of the stroke; the text is drawn at (4, 4)
    };
    // 24 pixels: 22 rows above the baseline, 6 below; the underline centre
    // (7 rows down) is held inside the cell, at its last row.
    for (const Case& c : {Case{-12, FW_NORMAL, true, false, 4 + 11 + 2}, Case{-12, FW_BOLD, true, false, 4 + 11 + 2},
                          Case{-12, FW_NORMAL, false, true, 4 + 11 - 3}, Case{-24, FW_NORMAL, true, false, 4 + 22 + 5},
                          Case{-24, FW_BOLD, false, true, 4 + 22 - 6}}) {
        Clear();
        Use(c.height, c.weight, c.underline, c.strikeOut);
        Colours(RGB(0, 0, 0), kBlue, TRANSPARENT);
        const LONG width = Extent(u"Tetrad").cx;
        ASSERT_TRUE(Out(4, 4, u"Tetrad"));
        EXPECT_TRUE(Solid(RECT{4, c.row, 4 + width, c.row + 1}, kBlackPixel)) << c.height << " row " << c.row;
        EXPECT_EQ(Pixel(3, c.row), kGround) << c.height;
        EXPECT_EQ(Pixel(4 + width, c.row), kGround) << c.height;
        if (c.underline) {
            EXPECT_FALSE(Solid(RECT{4, c.row - 1, 4 + width, c.row}, kBlackPixel)) << "one row thick";
        }
    }
    // Without the font's flags there are no strokes.
    Clear();
    Use(-12);
    ASSERT_TRUE(Out(4, 4, u"Tetrad"));
    EXPECT_FALSE(Solid(RECT{4, 17, 20, 18}, kBlackPixel));
}

TEST_F(TextDrawTest, DrawnLinesAreAsWideAsTheyMeasureAndBoldIsDarker) {
    Resize(240, 40);
    struct Case {
        LONG height;
        LONG weight;
        const char* utf8;
    };
    for (const Case& c : {Case{-12, FW_NORMAL, "Tetrad 2024"}, Case{-12, FW_BOLD, "Tetrad 2024"},
                          Case{-17, FW_NORMAL, "한글 텍스트"}, Case{-17, FW_BOLD, "방 만들기 (3/4)"},
                          Case{-24, FW_NORMAL, "Wide WWW"}, Case{-9, FW_NORMAL, "iiiiiiiiiiii"}}) {
        Clear();
        Use(c.height, c.weight);
        Colours(kRed, kBlue, OPAQUE);
        const std::u16string text = Utf8ToUtf16(c.utf8);
        const SIZE size = Extent(text);
        ASSERT_TRUE(Out(3, 2, text));
        // The cell's top row holds no ink: the background spans the line exactly.
        EXPECT_EQ(BoxOf(kBluePixel), (RECT{3, 2, 3 + size.cx, 2 + size.cy})) << c.utf8 << " " << c.weight;
        // The same line through the code page 949 call.
        Clear();
        const std::string ansi = Utf16ToAnsi(text);
        ASSERT_TRUE(TextOut(m_dc, 3, 2, ansi.data(), static_cast<int>(ansi.size())));
        EXPECT_EQ(BoxOf(kBluePixel), (RECT{3, 2, 3 + size.cx, 2 + size.cy})) << c.utf8;
    }

    long ink[2] = {};
    for (int bold = 0; bold < 2; ++bold) {
        Clear();
        Use(-17, bold ? FW_BOLD : FW_NORMAL);
        Colours(RGB(0, 0, 0), kBlue, TRANSPARENT);
        ASSERT_TRUE(Out(3, 2, u"Tetrad \uD55C\uAE00"));
        ink[bold] = Ink();
    }
    EXPECT_GT(ink[1] * 10, ink[0] * 13) << "bold strokes cover a third more at least";
}

TEST_F(TextDrawTest, AlignmentPlacesTheReferencePoint) {
    Use(-12);
    Colours(kRed, kBlue, OPAQUE);
    struct Case {
        UINT align;
        RECT cell;  // drawn from the reference point (40, 20)
    };
    for (const Case& c : {Case{TA_LEFT | TA_TOP, {40, 20, 51, 34}}, Case{TA_RIGHT | TA_TOP, {29, 20, 40, 34}},
                          Case{TA_CENTER | TA_TOP, {35, 20, 46, 34}}, Case{TA_LEFT | TA_BASELINE, {40, 9, 51, 23}},
                          Case{TA_LEFT | TA_BOTTOM, {40, 6, 51, 20}}, Case{TA_CENTER | TA_BASELINE, {35, 9, 46, 23}}}) {
        Clear();
        SetTextAlign(m_dc, c.align);
        ASSERT_TRUE(Out(40, 20, kSquare));
        EXPECT_EQ(Changed(), c.cell) << "align " << c.align;
    }

    // TA_UPDATECP draws at the current position and moves it along the line.
    Clear();
    SetTextAlign(m_dc, TA_UPDATECP);
    MoveToEx(m_dc, 5, 3, nullptr);
    ASSERT_TRUE(Out(70, 30, kSquare));
    ASSERT_TRUE(Out(70, 30, kSquare));
    EXPECT_EQ(Changed(), (RECT{5, 3, 5 + 2 * kSquareAdvance, 17}));
    POINT position{};
    MoveToEx(m_dc, 0, 0, &position);
    EXPECT_EQ(position, (POINT{5 + 2 * kSquareAdvance, 3}));
}

TEST_F(TextDrawTest, ExtTextOutFillsClipsAndSpacesByItsArguments) {
    Use(-12);
    Colours(kRed, kBlue, TRANSPARENT);
    const RECT box{4, 4, 30, 24};
    // ETO_OPAQUE fills the rectangle whatever the background mode.
    ASSERT_TRUE(ExtTextOutW(m_dc, 10, 6, ETO_OPAQUE, &box, kSquare.data(), 1, nullptr));
    EXPECT_EQ(Changed(), box);
    EXPECT_TRUE(Solid(RECT{12, 10, 19, 17}, kRedPixel));
    EXPECT_EQ(Pixel(4, 4), kBluePixel);
    EXPECT_EQ(Pixel(29, 23), kBluePixel);

    // ETO_CLIPPED keeps the glyphs inside the rectangle: half a square.
    Clear();
    const RECT half{0, 0, 15, 40};
    ASSERT_TRUE(ExtTextOutW(m_dc, 10, 6, ETO_CLIPPED, &half, kSquare.data(), 1, nullptr));
    EXPECT_EQ(Changed(), (RECT{11, 9, 15, 18}));
    EXPECT_TRUE(Solid(RECT{12, 10, 15, 17}, kRedPixel));

    // Per-character advances: squares 20 apart (UTF-16 units), or a
    // double-byte square advancing by the sum of its two bytes.
    Clear();
    const INT wide[] = {20, 20};
    ASSERT_TRUE(ExtTextOutW(m_dc, 0, 0, 0, nullptr, u"\u25A0\u25A0", 2, wide));
    const std::string squares = Utf16ToAnsi(u"\u25A0\u25A0");
    ASSERT_EQ(squares.size(), 4u);
    const INT bytes[] = {15, 5, 0, 0};
    ASSERT_TRUE(ExtTextOut(m_dc, 0, 20, 0, nullptr, squares.data(), 4, bytes));
    for (int y : {4, 24}) {
        EXPECT_TRUE(Solid(RECT{2, y, 9, y + 7}, kRedPixel)) << y;
        EXPECT_TRUE(Solid(RECT{22, y, 29, y + 7}, kRedPixel)) << y;
        EXPECT_TRUE(Solid(RECT{11, y, 21, y + 7}, kGround)) << y;
    }
    // A length of zero with ETO_OPAQUE still fills.
    Clear();
    ASSERT_TRUE(ExtTextOut(m_dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr));
    EXPECT_EQ(BoxOf(kBluePixel), box);
}

TEST_F(TextDrawTest, DrawTextPutsTheLinesWhereItsFormatSays) {
    Use(-12);
    Colours(kRed, kBlue, OPAQUE);
    // At 12 pixels 'a' and 'b' advance 7 (545 and 606 units), 'c' 6 (484),
    // 'd' 7 (606), ' ' 3 (280): "ab" is 14 wide, "cd" 13, "ab cd" 30.
    const RECT rect{10, 4, 60, 36};
    struct Case {
        const char* text;
        UINT format;
        std::vector<RECT> cells;  // the background boxes of the lines drawn
    };
    for (const Case& c : {
             Case{"ab", DT_LEFT | DT_SINGLELINE, {{10, 4, 24, 18}}},
             Case{"ab", DT_RIGHT | DT_SINGLELINE, {{46, 4, 60, 18}}},
             Case{"ab", DT_CENTER | DT_SINGLELINE, {{28, 4, 42, 18}}},
             Case{"ab", DT_LEFT | DT_VCENTER | DT_SINGLELINE, {{10, 13, 24, 27}}},
             Case{"ab", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, {{46, 22, 60, 36}}},
             Case{"ab\ncd", DT_LEFT, {{10, 4, 24, 18}, {10, 18, 23, 32}}},
             Case{"ab\ncd", DT_RIGHT, {{46, 4, 60, 18}, {47, 18, 60, 32}}},
             Case{"ab cd", DT_CENTER | DT_WORDBREAK, {{20, 4, 50, 18}}},
         }) {
        Clear();
        RECT box = rect;
        ASSERT_NE(DrawText(m_dc, c.text, -1, &box, c.format), 0) << c.text;
        EXPECT_EQ(box, rect) << "the rectangle is left as it was";
        RECT all = c.cells[0];
        for (const RECT& cell : c.cells) {
            EXPECT_EQ(Pixel(cell.left, cell.top), kBluePixel) << c.text << " " << c.format;
            EXPECT_EQ(Pixel(cell.right - 1, cell.top), kBluePixel) << c.text << " " << c.format;
            all = RECT{std::min(all.left, cell.left), all.top, std::max(all.right, cell.right), cell.bottom};
        }
        EXPECT_EQ(Changed(), all) << c.text << " " << c.format;
    }

    // Word breaking within a narrow rectangle puts each word on its line.
    Clear();
    RECT narrow{10, 4, 30, 36};
    ASSERT_EQ(DrawText(m_dc, "ab cd", -1, &narrow, DT_WORDBREAK), 28);
    EXPECT_EQ(Changed(), (RECT{10, 4, 24, 32}));
    EXPECT_EQ(Pixel(23, 18), kGround) << "the second line is one pixel narrower";

    // DT_CALCRECT only measures.
    Clear();
    RECT measure = rect;
    EXPECT_EQ(DrawText(m_dc, "ab\ncd", -1, &measure, DT_CALCRECT), 28);
    EXPECT_EQ(Changed(), (RECT{0, 0, 0, 0}));
}

TEST_F(TextDrawTest, DrawTextClipsToItsRectangleUnlessToldNotTo) {
    Resize(120, 40);
    Use(-17);
    Colours(kRed, kBlue, OPAQUE);
    const RECT rect{10, 10, 30, 20};
    RECT box = rect;
    ASSERT_NE(DrawText(m_dc, "Wide text", -1, &box, DT_LEFT | DT_SINGLELINE), 0);
    EXPECT_EQ(Changed(), rect) << "the line's cell covers the rectangle and is cut at its edges";
    // The glyphs too: the baseline lies below the rectangle, 'W' starts in it.
    Clear();
    SetBkMode(m_dc, TRANSPARENT);
    ASSERT_NE(DrawText(m_dc, "Wide text", -1, &box, DT_LEFT | DT_SINGLELINE), 0);
    const RECT ink = Changed();
    EXPECT_EQ(ink.bottom, 20);
    EXPECT_EQ(ink.right, 30);
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 10);

    Clear();
    SetBkMode(m_dc, OPAQUE);
    ASSERT_NE(DrawText(m_dc, "Wide text", -1, &box, DT_LEFT | DT_SINGLELINE | DT_NOCLIP), 0);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(m_dc, "Wide text", 9, &size));
    EXPECT_EQ(BoxOf(kBluePixel), (RECT{10, 10, 10 + size.cx, 10 + size.cy}));

    // Edges in the wrong order clip everything away.
    Clear();
    RECT inverted{30, 20, 10, 10};
    DrawText(m_dc, "Wide text", -1, &inverted, DT_LEFT | DT_SINGLELINE);
    EXPECT_EQ(Changed(), (RECT{0, 0, 0, 0}));
}

TEST_F(TextDrawTest, DrawTextEndsLongLinesWithDotsAndUnderlinesTheMnemonic) {
    Resize(120, 30);
    Use(-12);
    Colours(RGB(0, 0, 0), kBlue, OPAQUE);
    // '.' advances 4 pixels (303 units): "..." is 12 wide. In a box of 40
    // the text keeps what fits in 28.
    SIZE full{};
    ASSERT_TRUE(GetTextExtentPoint32(m_dc, "Tetrad lobby", 12, &full));
    ASSERT_GT(full.cx, 40);
    SIZE kept{};
    int keep = 12;
    while (kept.cx = 0, GetTextExtentPoint32(m_dc, "Tetrad lobby", keep, &kept) && kept.cx + 12 > 40) --keep;
    RECT rect{2, 2, 42, 20};
    ASSERT_NE(DrawText(m_dc, "Tetrad lobby", -1, &rect, DT_SINGLELINE | DT_END_ELLIPSIS), 0);
    EXPECT_EQ(BoxOf(kBluePixel), (RECT{2, 2, 2 + kept.cx + 12, 16}));
    // Each dot (108..208 units across, 90 below the baseline to 10 above)
    // inks the first row below the baseline (13) at pen + 1 and pen + 2 only.
    for (int dot = 0; dot < 3; ++dot) {
        const int pen = 2 + kept.cx + 4 * dot;
        EXPECT_EQ(Pixel(pen, 13), kBluePixel) << dot;
        EXPECT_NE(Pixel(pen + 1, 13), kBluePixel) << dot;
        EXPECT_NE(Pixel(pen + 2, 13), kBluePixel) << dot;
        EXPECT_EQ(Pixel(pen + 3, 13), kBluePixel) << dot;
    }

    // "&Save": 'S' is underlined on the cell's last row (15), nothing else.
    struct Case {
        const char* text;
        UINT format;
        int from;  // columns of the underline, [from, to)
        int to;
    };
    SIZE s{};
    ASSERT_TRUE(GetTextExtentPoint32(m_dc, "S", 1, &s));
    SIZE sa{};
    ASSERT_TRUE(GetTextExtentPoint32(m_dc, "Sa", 2, &sa));
    for (const Case& c : {Case{"&Save", 0, 2, 2 + s.cx}, Case{"S&ave", 0, 2 + s.cx, 2 + sa.cx},
                          Case{"&&Save", 0, 0, 0}, Case{"&Save", DT_NOPREFIX, 0, 0},
                          Case{"ab\n&Save", 0, 2, 2 + s.cx}}) {
        Clear();
        SetBkMode(m_dc, TRANSPARENT);
        RECT area{2, 2, 100, 30};
        ASSERT_NE(DrawText(m_dc, c.text, -1, &area, c.format), 0);
        const int row = std::strchr(c.text, '\n') != nullptr ? 2 + 14 + 13 : 2 + 13;
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(Pixel(x, row) == kBlackPixel, x >= c.from && x < c.to) << c.text << " column " << x;
    }
}

TEST_F(TextDrawTest, ClipRegionsAndOriginsApplyAsToEveryRasterCall) {
    Use(-12);
    Colours(kRed, kBlue, OPAQUE);
    struct Case {
        const char* name;
        void (*prepare)(HDC dc);
        RECT changed;  // the square's cell drawn at (10, 5) is 10..21 x 5..19
    };
    for (const Case& c : {
             Case{"clip region", [](HDC dc) {
                      HRGN region = CreateRectRgn(0, 0, 15, 12);
                      SelectClipRgn(dc, region);
                      DeleteObject(region);
                  }, {10, 5, 15, 12}},
             Case{"clip rectangle", [](HDC dc) { IntersectClipRect(dc, 18, 0, 80, 40); }, {18, 5, 21, 19}},
             Case{"viewport origin", [](HDC dc) { SetViewportOrgEx(dc, 5, 3, nullptr); }, {15, 8, 26, 22}},
             Case{"window origin", [](HDC dc) { SetWindowOrgEx(dc, 4, -1, nullptr); }, {6, 6, 17, 20}},
             Case{"origin and clip", [](HDC dc) {
                      SetViewportOrgEx(dc, 5, 3, nullptr);
                      IntersectClipRect(dc, 0, 0, 13, 80);  // logical: device 5..18
                  }, {15, 8, 18, 22}},
         }) {
        Clear();
        c.prepare(m_dc);
        ASSERT_TRUE(Out(10, 5, kSquare));
        EXPECT_EQ(Changed(), c.changed) << c.name;
        SelectClipRgn(m_dc, nullptr);
        SetViewportOrgEx(m_dc, 0, 0, nullptr);
        SetWindowOrgEx(m_dc, 0, 0, nullptr);
    }

    // Half off the bitmap at its corners: only what lies on it is drawn.
    // Cells -5..6 x -7..7 (interior -3..3 both ways) and 74..85 x 33..47
    // (interior 76..82 x 37..43).
    Clear();
    ASSERT_TRUE(Out(-5, -7, kSquare));
    ASSERT_TRUE(Out(74, 33, kSquare));
    struct Point {
        int x;
        int y;
        std::uint32_t expected;
    };
    for (const Point& p : {Point{0, 0, kRedPixel}, Point{3, 3, kRedPixel}, Point{5, 0, kBluePixel},
                           Point{0, 6, kBluePixel}, Point{6, 0, kGround}, Point{0, 7, kGround},
                           Point{79, 39, kRedPixel}, Point{76, 37, kRedPixel}, Point{74, 33, kBluePixel},
                           Point{73, 39, kGround}, Point{79, 32, kGround}})
        EXPECT_EQ(Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST_F(TextDrawTest, BadInputFailsAndDrawsNothing) {
    Use(-12);
    RECT rect{0, 0, 50, 30};
    const char* text = "abc";
    EXPECT_FALSE(TextOut(m_dc, 0, 0, text, -1));
    EXPECT_FALSE(TextOut(m_dc, 0, 0, nullptr, 3));
    EXPECT_TRUE(TextOut(m_dc, 0, 0, nullptr, 0));
    EXPECT_FALSE(TextOut(nullptr, 0, 0, text, 3));
    EXPECT_FALSE(TextOut(reinterpret_cast<HDC>(m_bitmap), 0, 0, text, 3));
    EXPECT_FALSE(TextOutW(m_dc, 0, 0, u"abc", -2));
    EXPECT_FALSE(TextOutW(m_dc, 0, 0, nullptr, 1));
    EXPECT_FALSE(ExtTextOut(m_dc, 0, 0, ETO_OPAQUE, &rect, text, 0x80000000u, nullptr));
    EXPECT_FALSE(ExtTextOutW(m_dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 2, nullptr));
    EXPECT_FALSE(ExtTextOutW(nullptr, 0, 0, ETO_OPAQUE, &rect, u"ab", 2, nullptr));
    EXPECT_EQ(DrawText(m_dc, nullptr, 3, &rect, 0), 0);
    EXPECT_EQ(DrawText(m_dc, text, 3, nullptr, 0), 0);
    EXPECT_EQ(DrawText(nullptr, text, 3, &rect, 0), 0);
    SIZE size{};
    EXPECT_FALSE(GetTextExtentPoint32W(m_dc, u"ab", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32W(m_dc, u"ab", 2, nullptr));
    EXPECT_EQ(Changed(), (RECT{0, 0, 0, 0}));

    // Far-away positions and huge rectangles draw nothing and never overflow.
    EXPECT_TRUE(TextOut(m_dc, INT_MAX - 3, INT_MAX - 3, text, 3));
    EXPECT_TRUE(TextOut(m_dc, INT_MIN, INT_MIN, text, 3));
    SetTextAlign(m_dc, TA_RIGHT | TA_BOTTOM);
    EXPECT_TRUE(TextOut(m_dc, INT_MIN, INT_MIN, text, 3));
    SetTextAlign(m_dc, TA_LEFT | TA_TOP);
    const RECT farAway{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX};
    EXPECT_TRUE(ExtTextOut(m_dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &farAway, text, 3, nullptr));
    EXPECT_EQ(Changed(), (RECT{0, 0, 0, 0}));
    EXPECT_EQ(Changed(), (RECT{0, 0, 0, 0}));
    // A rectangle of every coordinate centres its line on (0, 0).
    RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    SIZE abc{};
    ASSERT_TRUE(GetTextExtentPoint32(m_dc, "a b c", 5, &abc));
    EXPECT_NE(DrawText(m_dc, "a b c", -1, &huge, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS), 0);
    // Left edge INT_MIN + (2^32 - 1 - width) / 2, top INT_MIN + (2^32 - 15) / 2 = -8.
    EXPECT_EQ(BoxOf(0xFFFFFF), (RECT{0, 0, abc.cx - (abc.cx + 2) / 2, 6}));
    EXPECT_NE(DrawText(m_dc, "a b c", -1, &huge, DT_CENTER | DT_WORDBREAK), 0);
    RECT hugeCalc = huge;
    EXPECT_EQ(DrawText(m_dc, "a\nb", -1, &hugeCalc, DT_CALCRECT), 28);
    EXPECT_EQ(hugeCalc, (RECT{INT_MIN, INT_MIN, INT_MIN + 7, INT_MIN + 28}));
    const INT farDx[] = {INT_MAX, INT_MAX, INT_MAX};
    EXPECT_TRUE(ExtTextOut(m_dc, 0, 0, 0, nullptr, text, 3, farDx));
    SetTextAlign(m_dc, TA_UPDATECP);
    MoveToEx(m_dc, INT_MAX - 1, 0, nullptr);
    EXPECT_TRUE(TextOut(m_dc, 0, 0, text, 3));
    POINT position{};
    MoveToEx(m_dc, 0, 0, &position);
    EXPECT_EQ(position.x, INT_MAX) << "the current position stops at the largest coordinate";

    // A huge font draws its background and advances, not its glyphs.
    LOGFONT giant{};
    giant.lfHeight = -5000;
    HFONT font = CreateFontIndirect(&giant);
    HGDIOBJ previous = SelectObject(m_dc, font);
    SetTextAlign(m_dc, TA_LEFT | TA_TOP);
    EXPECT_TRUE(TextOut(m_dc, 0, 0, "W", 1));
    EXPECT_EQ(BoxOf(0xFFFFFF), (RECT{0, 0, 80, 40}));
    SelectObject(m_dc, previous);
    DeleteObject(font);

    // Missing font files fail.
    FontEngine& fonts = WindowSystem::Get().Fonts();
    const std::string installed = fonts.FontDirectory();
    fonts.SetFontDirectory("/nonexistent/fonts");
    EXPECT_FALSE(TextOut(m_dc, 0, 0, text, 3));
    EXPECT_FALSE(ExtTextOutW(m_dc, 0, 0, 0, nullptr, u"a", 1, nullptr));
    EXPECT_EQ(DrawText(m_dc, text, 3, &rect, 0), 0);
    fonts.SetFontDirectory(installed);
    EXPECT_TRUE(TextOut(m_dc, 0, 0, text, 3));
}

TEST_F(TextDrawTest, AContextWithoutPixelsDrawsNothingAndSucceeds) {
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    RECT rect{0, 0, 100, 20};
    EXPECT_TRUE(TextOut(screen, 0, 0, "abc", 3));
    EXPECT_TRUE(ExtTextOutW(screen, 0, 0, ETO_OPAQUE, &rect, u"abc", 3, nullptr));
    EXPECT_EQ(DrawText(screen, "abc", -1, &rect, DT_SINGLELINE), 16) << "the system font's cell";
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(Changed(), (RECT{0, 0, 0, 0}));
}

TEST_F(TextDrawTest, ThreadsDrawingAtOnceGetTheSamePixelsAsOneThreadAlone) {
    // Each thread renders every size, in its own order, while the others
    // fill the glyph cache; the results must match lines drawn afterwards
    // (with glyphs cached by size and character, whoever rendered them).
    constexpr int kThreads = 4;
    const std::vector<LONG> heights = {-11, -12, -13, -14, -15, -16};
    std::vector<std::vector<std::vector<std::uint32_t>>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < heights.size(); ++i)
                drawn[t].push_back(RenderLines(heights[(i + t) % heights.size()]));
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t i = 0; i < heights.size(); ++i)
            EXPECT_TRUE(drawn[t][i] == RenderLines(heights[(i + t) % heights.size()]))
                << "thread " << t << " size " << i;
}

}  // namespace
