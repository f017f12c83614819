// Raster drawing on memory contexts: bitmaps and their selection, every blit
// and raster operation, colour keys, alpha blends, fills, shapes, clipping,
// origins and bad input. Expected pixels are worked out by hand: 0xAARRGGBB
// as stored; blends round each product to the nearest of 255 steps.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/WinGdi.h"
#include "platform/WinUser.h"
#include "platform/tests/PixelCanvas.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Reuses the window test fixture; the journal window class used below comes from it.
class RasterTest : public WindowTestBase {};

// White as stored in the canvas, with a zero fourth byte.
constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST_F(RasterTest, DibSectionsHandOutTheirBitsInEitherRowOrder) {
    PixelCanvas topDown(3, 2);
    ASSERT_NE(topDown.bitmap(), nullptr);
    EXPECT_EQ(SetPixel(topDown.dc(), 2, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    // In a top-down canvas, logical (2, 0) is memory index 2.
    EXPECT_EQ(topDown.Bit(2), 0x00010203u);

    PixelCanvas bottomUp(3, 2, 0, PixelCanvas::RowOrder::BottomUp);
    EXPECT_EQ(SetPixel(bottomUp.dc(), 2, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    // In a bottom-up canvas of height 2, logical row 0 is memory row 1, so (2, 0) is index 3 + 2 =
    // 5.
    EXPECT_EQ(bottomUp.Bit(3 + 2), 0x00010203u) << "the top row lies last in memory";
    bottomUp.Bit(0) = 0x00AABBCC;
    // Conversely, memory index 0 is the bottom-left pixel, which is logical (0, 1).
    EXPECT_EQ(GetPixel(bottomUp.dc(), 0, 1), RGB(0xAA, 0xBB, 0xCC));

    BITMAP description{};
    // GetObject on a bitmap returns the number of bytes it filled, the size of BITMAP.
    ASSERT_EQ(GetObject(bottomUp.bitmap(), sizeof(description), &description), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(description.bmWidth, 3);
    EXPECT_EQ(description.bmHeight, 2);
    // bmBits points at the first pixel in memory, which is the bottom row here.
    EXPECT_EQ(description.bmBits, &bottomUp.Bit(0));
    EXPECT_EQ(GetObjectType(bottomUp.bitmap()), OBJ_BITMAP);
}

TEST_F(RasterTest, BlitsAndFillsReadAndWriteBottomUpRowsInPlace) {
    PixelCanvas bottomUp(2, 2, 0, PixelCanvas::RowOrder::BottomUp);
    bottomUp.Bit(0) = 0x000000AA;  // bottom left
    bottomUp.Bit(2) = 0x000000BB;  // top left
    PixelCanvas topDown(2, 2);
    EXPECT_TRUE(BitBlt(topDown.dc(), 0, 0, 2, 2, bottomUp.dc(), 0, 0, SRCCOPY));
    // The copy puts each logical row in the same place, so the bottom-up canvas's memory order
    // does not flip the picture.
    EXPECT_EQ(topDown.At(0, 0), 0x000000BBu);
    EXPECT_EQ(topDown.At(0, 1), 0x000000AAu);

    EXPECT_TRUE(PatBlt(bottomUp.dc(), 0, 0, 2, 1, WHITENESS));
    EXPECT_EQ(bottomUp.Bit(2), kWhite);
    // Logical row 0 of the bottom-up canvas is memory indexes 2 and 3.
    EXPECT_EQ(bottomUp.Bit(3), kWhite);
    EXPECT_EQ(bottomUp.Bit(0), 0x000000AAu) << "the bottom row is untouched";
    const BLENDFUNCTION opaque{AC_SRC_OVER, 0, 255, 0};
    EXPECT_TRUE(AlphaBlend(bottomUp.dc(), 1, 1, 1, 1, topDown.dc(), 0, 0, 1, 1, opaque));
    // Logical (1, 1) is memory index 1. With constant alpha 255 and no per-pixel alpha, the fourth
    // byte becomes 255.
    EXPECT_EQ(bottomUp.Bit(1), 0xFF0000BBu);
}

TEST_F(RasterTest, ABitmapIsSelectedIntoOneMemoryContextAtATime) {
    HDC screen = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    ASSERT_NE(bitmap, nullptr);
    HDC first = CreateCompatibleDC(screen);
    HDC second = CreateCompatibleDC(screen);
    // Returns the bitmap the new context started with. The test calls it stock and later checks
    // that it cannot be deleted.
    HGDIOBJ stock = SelectObject(first, bitmap);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(GetCurrentObject(first, OBJ_BITMAP), bitmap);
    // The bitmap is still selected into `first`, so `second` cannot take it.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_EQ(SelectObject(first, bitmap), bitmap) << "selecting it again where it is succeeds";
    EXPECT_FALSE(DeleteObject(bitmap)) << "a selected bitmap stays";
    EXPECT_FALSE(DeleteObject(stock)) << "the stock bitmap stays";

    EXPECT_EQ(SelectObject(first, stock), bitmap);
    // Once `first` holds its starting bitmap again, `second` can select this one.
    EXPECT_EQ(SelectObject(second, bitmap), stock) << "free once the first context let it go";
    DeleteDC(second);
    EXPECT_TRUE(DeleteObject(bitmap)) << "deleting the context ends the selection";
    EXPECT_EQ(SelectObject(first, bitmap), nullptr) << "a deleted bitmap";

    HWND window = CreateWindowEx(0, kJournalClass, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HDC windowDc = GetDC(window);
    HBITMAP other = CreateCompatibleBitmap(screen, 1, 1);
    // A window's context refuses bitmaps, and SelectObject returns null.
    EXPECT_EQ(SelectObject(windowDc, other), nullptr) << "only memory contexts take bitmaps";
    ReleaseDC(window, windowDc);
    DestroyWindow(window);
    DeleteObject(other);
    DeleteDC(first);
    DeleteDC(screen);
}

TEST_F(RasterTest, DecodedBitmapsAreSelectableAndBlittable) {
    const std::uint32_t pixels[] = {0xFF0000FF, 0x8000FF00};
    HBITMAP decoded = CreateBitmap(2, 1, 1, 32, pixels);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(source, decoded);
    ASSERT_NE(old, nullptr);
    PixelCanvas canvas(2, 1);
    EXPECT_TRUE(BitBlt(canvas.dc(), 0, 0, 2, 1, source, 0, 0, SRCCOPY));
    EXPECT_EQ(canvas.At(0, 0), 0xFF0000FFu);
    // The 0x80 fourth byte survives SRCCOPY even though the canvas started at zero.
    EXPECT_EQ(canvas.At(1, 0), 0x8000FF00u) << "a copy keeps every byte";
    SelectObject(source, old);
    DeleteDC(source);
    EXPECT_TRUE(DeleteObject(decoded));
}

TEST_F(RasterTest, EveryRasterOperationCombinesItsOperands) {
    // Worked results: OR F0|33, F0|CC, 00|55 gives F3FC55. AND gives 30C000. XOR gives C33C55. The
    // brush 123456 XOR the destination gives E2C456. DSTINVERT flips all 32 bits: ~0x00F0F000 =
    // 0xFF0F0FFF.
    constexpr std::uint32_t kDest = 0x00F0F000;
    constexpr std::uint32_t kSource = 0x0033CC55;
    struct Case {
        DWORD rop;
        std::uint32_t expected;
    };
    for (const Case& c : {Case{SRCCOPY, 0x0033CC55}, Case{SRCPAINT, 0x00F3FC55}, Case{SRCAND, 0x0030C000},
                          Case{SRCINVERT, 0x00C33C55}, Case{PATCOPY, 0x00123456}, Case{PATINVERT, 0x00E2C456},
                          Case{DSTINVERT, 0xFF0F0FFF}, Case{BLACKNESS, 0x00000000}, Case{WHITENESS, 0x00FFFFFF}}) {
        // Fresh canvases for every operation, so no result depends on an earlier case.
        PixelCanvas target(4, 4, kDest);
        PixelCanvas source(2, 2, kSource);
        HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
        // PATCOPY and PATINVERT take their pattern from the brush selected here.
        HGDIOBJ oldBrush = SelectObject(target.dc(), brush);
        EXPECT_TRUE(BitBlt(target.dc(), 1, 1, 2, 2, source.dc(), 0, 0, c.rop)) << std::hex << c.rop;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
                // Only the 2×2 block at (1, 1) changes; the ring around it keeps the destination
                // colour.
                EXPECT_EQ(target.At(x, y), inside ? c.expected : kDest) << std::hex << c.rop << " at " << x << "," << y;
            }
        SelectObject(target.dc(), oldBrush);
        DeleteObject(brush);
    }
}

TEST_F(RasterTest, PatternBlitsUseTheSelectedBrushAndFillsTheGivenOne) {
    PixelCanvas canvas(3, 1, 0x00ABCDEF);
    // PatBlt paints with the selected brush, while FillRect below uses the brush it is given.
    SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(PatBlt(canvas.dc(), 0, 0, 3, 1, PATCOPY));
    EXPECT_EQ(canvas.At(0, 0), 0x00ABCDEFu) << "the null brush paints nothing";
    SelectObject(canvas.dc(), GetStockObject(GRAY_BRUSH));
    EXPECT_TRUE(PatBlt(canvas.dc(), 0, 0, 1, 1, PATCOPY));
    EXPECT_EQ(canvas.At(0, 0), 0x00808080u);
    RECT rect{1, 0, 3, 1};
    EXPECT_EQ(FillRect(canvas.dc(), &rect, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))), 1);
    EXPECT_EQ(canvas.At(1, 0), 0x00C0C0C0u);
    EXPECT_EQ(canvas.At(2, 0), 0x00C0C0C0u);
    // A raster operation that needs a source fails in PatBlt and writes nothing.
    EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 1, 1, SRCCOPY)) << "PatBlt takes no source operation";
}

TEST_F(RasterTest, DrawingStaysInsideTheClipRegionAndFollowsTheOrigins) {
    struct Case {
        const char* name;
        void (*setup)(HDC dc);
        RECT fill;  // logical
        const char* expected;
    };
    // Worked maps: a viewport origin of (2, 1) moves the logical rectangle from (0,0) to (1,2)
    // onto device column 2, rows 1 and 2. A window origin of (1, 1) moves the logical rectangle
    // from (1,1) to (3,2) to device (0,0)–(2,1). The two clip rectangles intersect in x 2..3, y
    // 1..3.
    const Case cases[] = {
        {"no clip", [](HDC) {}, {0, 0, 4, 4}, "XXXX|XXXX|XXXX|XXXX|"},
        {"clip rectangle", [](HDC dc) { IntersectClipRect(dc, 1, 1, 3, 4); }, {0, 0, 4, 4}, "....|.XX.|.XX.|.XX.|"},
        {"two clip rectangles narrow each other",
         [](HDC dc) {
             IntersectClipRect(dc, 0, 0, 3, 3);
             IntersectClipRect(dc, 2, 1, 4, 4);
         },
         {0, 0, 4, 4}, "....|..X.|..X.|....|"},
        {"complex clip region",
         [](HDC dc) {
             HRGN a = CreateRectRgn(0, 0, 1, 4);
             HRGN b = CreateRectRgn(3, 0, 4, 1);
             CombineRgn(a, a, b, RGN_OR);
             // The union of two disjoint rectangles is not a single rectangle, so SelectClipRgn
             // reports COMPLEXREGION.
             EXPECT_EQ(SelectClipRgn(dc, a), COMPLEXREGION);
             // The fill still follows the region after these deletes, so selecting a clip region
             // does not depend on the caller's handles staying alive.
             DeleteObject(a);
             DeleteObject(b);
         },
         {0, 0, 4, 4}, "X..X|X...|X...|X...|"},
        {"viewport origin", [](HDC dc) { SetViewportOrgEx(dc, 2, 1, nullptr); }, {0, 0, 1, 2}, "....|..X.|..X.|....|"},
        {"window origin", [](HDC dc) { SetWindowOrgEx(dc, 1, 1, nullptr); }, {1, 1, 3, 2}, "XX..|....|....|....|"},
        {"clip rectangle in logical units",
         [](HDC dc) {
             SetWindowOrgEx(dc, -1, 0, nullptr);
             // With the window origin at -1, logical 0..1 is device column 1. The large fill is
             // therefore clipped to the pixel at (1, 0).
             IntersectClipRect(dc, 0, 0, 1, 1);
         },
         {-5, -5, 10, 10}, ".X..|....|....|....|"},
        {"clip removed", [](HDC dc) {
             IntersectClipRect(dc, 0, 0, 1, 1);
             // A null region removes the clip that was just set.
             SelectClipRgn(dc, nullptr);
         },
         {0, 0, 4, 4}, "XXXX|XXXX|XXXX|XXXX|"},
    };
    for (const Case& c : cases) {
        PixelCanvas canvas(4, 4);
        c.setup(canvas.dc());
        EXPECT_TRUE(PatBlt(canvas.dc(), c.fill.left, c.fill.top, c.fill.right - c.fill.left, c.fill.bottom - c.fill.top,
                           WHITENESS));
        EXPECT_EQ(canvas.Map(kWhite), c.expected) << c.name << " (PatBlt)";
        PixelCanvas again(4, 4);
        PixelCanvas white(8, 8, kWhite);
        // Clip and origins belong to a context, so the setup is repeated on the second canvas's
        // context.
        c.setup(again.dc());
        EXPECT_TRUE(BitBlt(again.dc(), c.fill.left, c.fill.top, c.fill.right - c.fill.left, c.fill.bottom - c.fill.top,
                           white.dc(), 0, 0, SRCCOPY));
        EXPECT_EQ(again.Map(kWhite), c.expected) << c.name << " (BitBlt)";
    }
}

TEST_F(RasterTest, RectanglesOutsideEitherSurfaceWriteOnlyWhatOverlaps) {
    PixelCanvas source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.At(x, y) = static_cast<std::uint32_t>(0x10 * y + x + 1);
    PixelCanvas target(4, 4, kWhite);
    EXPECT_TRUE(BitBlt(target.dc(), -2, -2, 4, 4, source.dc(), 0, 0, SRCCOPY));
    // Target (0, 0) receives source (2, 2), because the destination starts at (-2, -2).
    EXPECT_EQ(target.At(0, 0), 0x23u);
    EXPECT_EQ(target.At(1, 1), 0x34u);
    // Target (2, 2) would need source (4, 4), which is past the 4×4 source, so it stays white.
    EXPECT_EQ(target.At(2, 2), kWhite);

    PixelCanvas shifted(4, 1, kWhite);
    EXPECT_TRUE(BitBlt(shifted.dc(), 0, 0, 4, 1, source.dc(), 2, 0, SRCCOPY));
    EXPECT_EQ(shifted.Map(kWhite), "..XX|") << "source columns past the edge are not copied";
    // Source columns 2 and 3 land in target columns 0 and 1. Source (2, 0) is 0x03.
    EXPECT_EQ(shifted.At(0, 0), 0x03u);

    PixelCanvas far(4, 4, kWhite);
    EXPECT_TRUE(BitBlt(far.dc(), 100, 100, 4, 4, source.dc(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(far.dc(), 0, 0, 4, 4, source.dc(), -100, 0, SRCCOPY));
    // The two blits above touch no pixels but still succeed. This fill is clipped to the canvas
    // and blackens all of it.
    EXPECT_TRUE(PatBlt(far.dc(), -1000000, -1000000, 2000000, 2000000, BLACKNESS)) << "a large rectangle is clipped";
    EXPECT_EQ(far.Map(0), "XXXX|XXXX|XXXX|XXXX|");
}

TEST_F(RasterTest, BadInputFailsAndWritesNothing) {
    PixelCanvas canvas(2, 2, kWhite);
    // A handle to a context that has already been deleted, used as a stale input below.
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    RECT rect{0, 0, 2, 2};
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, 0};
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 2, 2, canvas.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(gone, 0, 0, 2, 2, canvas.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(canvas.dc(), 0, 0, 2, 2, gone, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(canvas.dc(), 0, 0, 2, 2, canvas.dc(), 0, 0, 0x12345678)) << "unknown operation";
    EXPECT_FALSE(BitBlt(canvas.dc(), 0, 0, -2, 2, canvas.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 2, -1, BLACKNESS));
    EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, INT_MAX, 2, BLACKNESS)) << "past the coordinate space";
    EXPECT_FALSE(StretchBlt(canvas.dc(), 0, 0, 2, 2, canvas.dc(), 0, 0, -1, 1, SRCCOPY));
    EXPECT_FALSE(TransparentBlt(canvas.dc(), 0, 0, 2, 2, nullptr, 0, 0, 1, 1, 0));
    EXPECT_FALSE(AlphaBlend(canvas.dc(), 0, 0, 2, 2, gone, 0, 0, 1, 1, blend));
    EXPECT_EQ(FillRect(gone, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(FillRect(canvas.dc(), nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(FillRect(canvas.dc(), &rect, static_cast<HBRUSH>(GetStockObject(SYSTEM_FONT))), 0) << "not a brush";
    EXPECT_EQ(FrameRect(canvas.dc(), &rect, nullptr), 0);
    EXPECT_FALSE(Rectangle(gone, 0, 0, 2, 2));
    EXPECT_FALSE(LineTo(nullptr, 1, 1));
    EXPECT_EQ(SetPixel(gone, 0, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.dc(), 2, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.dc(), -1, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 2), CLR_INVALID);
    // None of the failing calls above changed a pixel.
    EXPECT_EQ(canvas.Map(kWhite), "XX|XX|");

    EXPECT_EQ(CreateCompatibleBitmap(canvas.dc(), -1, 4), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(canvas.dc(), 0, 4), nullptr);
    // A 100000×100000 bitmap is refused.
    EXPECT_EQ(CreateCompatibleBitmap(canvas.dc(), 100000, 100000), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(gone, 4, 4), nullptr);
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 4, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // The pointer starts out non-null, so the check below shows the failed call sets it to null.
    void* bits = &info;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    info.bmiHeader.biBitCount = 32;
    // The magnitude of a top-down height of INT_MIN cannot be represented as an int, and the call
    // fails.
    info.bmiHeader.biHeight = INT_MIN;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
}

TEST_F(RasterTest, StretchingSamplesTheNearestSourcePixel) {
    struct Case {
        int sourceWidth;
        int targetWidth;
        std::vector<std::uint32_t> expected;
    };
    // Expected values are source column numbers plus one. For example, 4 → 2 keeps source columns
    // 0 and 2.
    for (const Case& c : {Case{2, 4, {1, 1, 2, 2}}, Case{4, 2, {1, 3}}, Case{2, 3, {1, 1, 2}}, Case{3, 3, {1, 2, 3}},
                          Case{4, 1, {2}}}) {
        PixelCanvas source(c.sourceWidth, 1);
        for (int x = 0; x < c.sourceWidth; ++x) source.At(x, 0) = static_cast<std::uint32_t>(x + 1);
        PixelCanvas target(c.targetWidth, 2, kWhite);
        EXPECT_TRUE(StretchBlt(target.dc(), 0, 0, c.targetWidth, 2, source.dc(), 0, 0, c.sourceWidth, 1, SRCCOPY));
        for (int x = 0; x < c.targetWidth; ++x) {
            EXPECT_EQ(target.At(x, 0), c.expected[x]) << c.sourceWidth << " -> " << c.targetWidth << " at " << x;
            EXPECT_EQ(target.At(x, 1), c.expected[x]) << "rows stretch too";
        }
    }
    PixelCanvas source(2, 1, 0x00FF0000);
    PixelCanvas target(4, 1, 0x0000FF00);
    EXPECT_TRUE(StretchBlt(target.dc(), 0, 0, 4, 1, source.dc(), 0, 0, 2, 1, SRCINVERT));
    // 0x00FF0000 XOR 0x0000FF00 = 0x00FFFF00 on every stretched pixel.
    EXPECT_EQ(target.At(3, 0), 0x00FFFF00u) << "raster operations apply to stretched pixels";
}

TEST_F(RasterTest, TransparentBlitSkipsTheColourKey) {
    constexpr std::uint32_t kMagenta = 0x00FF00FF;
    PixelCanvas source(4, 1);
    const std::uint32_t row[] = {kMagenta, 0x00FF0000, 0xFFFF00FF, 0x000000FF};
    for (int x = 0; x < 4; ++x) source.At(x, 0) = row[x];
    PixelCanvas target(4, 1, 0x00101010);
    EXPECT_TRUE(TransparentBlt(target.dc(), 0, 0, 4, 1, source.dc(), 0, 0, 4, 1, RGB(255, 0, 255)));
    EXPECT_EQ(target.At(0, 0), 0x00101010u);
    EXPECT_EQ(target.At(1, 0), 0x00FF0000u);
    // 0xFFFF00FF differs from the key only in the fourth byte, so it is skipped as well.
    EXPECT_EQ(target.At(2, 0), 0x00101010u) << "the key ignores the fourth byte";
    EXPECT_EQ(target.At(3, 0), 0x000000FFu);

    PixelCanvas stretched(4, 1, 0x00101010);
    // Each source pixel of the 2-wide row covers two target pixels. The magenta pair is skipped
    // and the red pair is written.
    EXPECT_TRUE(TransparentBlt(stretched.dc(), 0, 0, 4, 1, source.dc(), 0, 0, 2, 1, RGB(255, 0, 255)));
    EXPECT_EQ(stretched.At(0, 0), 0x00101010u);
    EXPECT_EQ(stretched.At(1, 0), 0x00101010u);
    EXPECT_EQ(stretched.At(2, 0), 0x00FF0000u);
    EXPECT_EQ(stretched.At(3, 0), 0x00FF0000u);
}

TEST_F(RasterTest, AlphaBlendFollowsTheBlendFormula) {
    // Destination (100, 200, 50) with a zero fourth byte.
    constexpr std::uint32_t kDest = 0x0064C832;
    struct Case {
        const char* name;
        std::uint32_t source;
        BYTE constantAlpha;
        BYTE format;
        std::uint32_t expected;
    };
    // Without AC_SRC_ALPHA, the source's fourth byte counts as 255, so the result's fourth byte is
    // the constant: 255 × 128 / 255 + 0 = 0x80. With per-pixel alpha 255 and constant 128, the
    // same sum also gives 0x80.
    const Case cases[] = {
        {"constant 0", 0x00C86400, 0, 0, kDest},
        // 200*128/255 + 100*127/255 = 100 + 50; 100*128/255 + 200*127/255 = 50 + 100; 0 + 50*127/255 = 25.
        {"constant 128", 0x00C86400, 128, 0, 0x80969619},
        {"constant 255", 0x00C86400, 255, 0, 0xFFC86400},
        {"per-pixel 0", 0x00000000, 255, AC_SRC_ALPHA, kDest},
        // Premultiplied (128, 64, 0) at alpha 128: 128 + 50, 64 + 100, 0 + 25.
        {"per-pixel 128", 0x80804000, 255, AC_SRC_ALPHA, 0x80B2A419},
        {"per-pixel 255", 0xFF102030, 255, AC_SRC_ALPHA, 0xFF102030},
        // Opaque (16, 32, 48) through 128: 8 + 50, 16 + 100, 24 + 25.
        {"per-pixel 255, constant 128", 0xFF102030, 128, AC_SRC_ALPHA, 0x803A7431},
    };
    for (const Case& c : cases) {
        PixelCanvas source(1, 1, c.source);
        // A 2-wide target makes the second pixel show that nothing past the 1×1 destination is
        // written.
        PixelCanvas target(2, 1, kDest);
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, c.constantAlpha, c.format};
        EXPECT_TRUE(AlphaBlend(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 1, 1, blend)) << c.name;
        EXPECT_EQ(target.At(0, 0), c.expected) << c.name;
        EXPECT_EQ(target.At(1, 0), kDest) << c.name;
    }
}

TEST_F(RasterTest, AlphaBlendStretchesClipsAndRejectsASourceOutsideItsBitmap) {
    PixelCanvas source(2, 1);
    source.At(0, 0) = 0x00000000;  // transparent edge
    source.At(1, 0) = 0xFF0000FF;  // opaque blue
    PixelCanvas target(4, 2, 0x00FF0000);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Clipping to the top row keeps the stretched blend out of row 1.
    IntersectClipRect(target.dc(), 0, 0, 4, 1);
    EXPECT_TRUE(AlphaBlend(target.dc(), 0, 0, 4, 2, source.dc(), 0, 0, 2, 1, blend));
    EXPECT_EQ(target.At(0, 0), 0x00FF0000u);
    // The source's transparent pixel stretches over two target pixels and leaves them red. The
    // opaque blue one covers the other two.
    EXPECT_EQ(target.At(1, 0), 0x00FF0000u);
    EXPECT_EQ(target.At(2, 0), 0xFF0000FFu);
    EXPECT_EQ(target.At(3, 0), 0xFF0000FFu);
    EXPECT_EQ(target.At(3, 1), 0x00FF0000u) << "outside the clip";

    // Unlike BitBlt, AlphaBlend fails outright when the source rectangle reaches past the source
    // bitmap. Here it starts at column 1 and is 2 wide, or starts at -1.
    EXPECT_FALSE(AlphaBlend(target.dc(), 0, 0, 2, 1, source.dc(), 1, 0, 2, 1, blend));
    EXPECT_FALSE(AlphaBlend(target.dc(), 0, 0, 2, 1, source.dc(), -1, 0, 2, 1, blend));
    // A blend operation other than AC_SRC_OVER fails.
    EXPECT_FALSE(AlphaBlend(target.dc(), 0, 0, 2, 1, source.dc(), 0, 0, 2, 1, BLENDFUNCTION{1, 0, 255, 0}));
    EXPECT_EQ(target.At(0, 0), 0x00FF0000u);
}

TEST_F(RasterTest, ShapesUseThePenAndBrush) {
    constexpr std::uint32_t kRed = 0xFF0000;
    constexpr std::uint32_t kBlue = 0x0000FF;
    PixelCanvas canvas(5, 5);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
    EXPECT_TRUE(Rectangle(canvas.dc(), 0, 0, 4, 4));
    // The rectangle covers 0..4, with right and bottom excluded. Its one-pixel outline is drawn by
    // the pen and the interior filled by the brush.
    EXPECT_EQ(canvas.Map(kRed), "XXXX.|X..X.|X..X.|XXXX.|.....|");
    EXPECT_EQ(canvas.Map(kBlue), ".....|.XX..|.XX..|.....|.....|");
    EXPECT_FALSE(DeleteObject(pen)) << "a selected pen stays";

    PixelCanvas frame(4, 3);
    RECT rect{0, 0, 4, 3};
    EXPECT_EQ(FrameRect(frame.dc(), &rect, brush), 1);
    EXPECT_EQ(frame.Map(kBlue), "XXXX|X..X|XXXX|");

    PixelCanvas lines(5, 5);
    HGDIOBJ linePen = SelectObject(lines.dc(), pen);
    POINT previous{-1, -1};
    EXPECT_TRUE(MoveToEx(lines.dc(), 0, 0, &previous));
    // A fresh context's current position is (0, 0), and MoveToEx reports it as the previous
    // position.
    EXPECT_EQ(previous, (POINT{0, 0}));
    EXPECT_TRUE(LineTo(lines.dc(), 4, 4));
    EXPECT_TRUE(LineTo(lines.dc(), 4, 0));
    EXPECT_TRUE(LineTo(lines.dc(), -10, 0)) << "steps outside the bitmap are skipped";
    // From (0,0) to (4,4), the diagonal stops short of (4, 4). The next line, from (4,4) to (4,0),
    // starts there and draws it.
    EXPECT_EQ(lines.Map(kRed), "XXXXX|.X..X|..X.X|...XX|....X|") << "each line starts where the last ended";
    PixelCanvas single(4, 1);
    SelectObject(single.dc(), pen);
    MoveToEx(single.dc(), 0, 0, nullptr);
    EXPECT_TRUE(LineTo(single.dc(), 3, 0));
    EXPECT_EQ(single.Map(kRed), "XXX.|") << "the end point stays undrawn";
    // Releases the red pen from `single` so that the DeleteObject(pen) at the end succeeds.
    SelectObject(single.dc(), GetStockObject(BLACK_PEN));
    SelectObject(lines.dc(), GetStockObject(NULL_PEN));
    EXPECT_TRUE(LineTo(lines.dc(), 0, 4));
    EXPECT_EQ(lines.At(0, 2), 0u) << "the null pen draws nothing";
    // Puts back the context's starting pen, which also frees the red pen from `lines` before it is
    // deleted.
    SelectObject(lines.dc(), linePen);

    SelectObject(canvas.dc(), oldPen);
    SelectObject(canvas.dc(), oldBrush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    // Stock objects cannot be deleted.
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
}

}  // namespace
