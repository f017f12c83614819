// The imaging library's drawing: pictures plain, scaled, blended by their
// alpha and through colour matrices, clipping and origins, text in a
// brush's colour, fonts and bad input. Expected pixels are 0xAARRGGBB as
// stored, worked out by hand (blends round each product to the nearest of
// 255 steps).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/GdiplusGraphics.h"
#include "platform/tests/PixelCanvas.h"

namespace {

using namespace Gdiplus;

// A picture of straight-alpha pixels, rows top-down.
std::unique_ptr<Bitmap> Picture(int width, int height, const std::vector<std::uint32_t>& pixels) {
    // The stride is width × 4 bytes, the packed size at 32 bits a pixel, so each vector holds
    // width × height values read row by row.
    return std::make_unique<Bitmap>(width, height, width * 4, PixelFormat32bppARGB,
                                    reinterpret_cast<const BYTE*>(pixels.data()));
}

// Each row is an input channel and each column an output, so every output colour takes 0.299 of
// red, 0.587 of green and 0.114 of blue; the weights sum to 1, so white and black stay as they
// are, and alpha passes through unchanged.
ColorMatrix Grey() {
    return ColorMatrix{{{0.299f, 0.299f, 0.299f, 0, 0},
                        {0.587f, 0.587f, 0.587f, 0, 0},
                        {0.114f, 0.114f, 0.114f, 0, 0},
                        {0, 0, 0, 1, 0},
                        {0, 0, 0, 0, 1}}};
}

// The tests copy this and change one entry to test a single effect.
ColorMatrix Identity() {
    return ColorMatrix{{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}};
}

TEST(GdiplusGraphicsTest, PicturesAreDrawnOverTheDestinationByTheirAlpha) {
    auto picture = Picture(2, 2, {0xFFFF0000, 0x80FF0000, 0x000000FF, 0xFF00FF00});
    ASSERT_EQ(picture->GetLastStatus(), Ok);
    // The canvas is white with a zero alpha byte; the expected pixels show the white still counts
    // in the blend, so the destination's alpha does not weight its colour.
    PixelCanvas canvas(4, 4, 0x00FFFFFF);
    Graphics graphics(canvas.dc());
    ASSERT_EQ(graphics.GetLastStatus(), Ok);
    // Drawn at (1, 1), the 2 by 2 picture covers (1, 1)-(2, 2); the other entries check that
    // nothing spills outside.
    ASSERT_EQ(graphics.DrawImage(picture.get(), 1, 1), Ok);
    const struct {
        int x, y;
        std::uint32_t pixel;
    } expected[] = {
        {1, 1, 0xFFFF0000},
        // 128 of red over 127/255 of white; the alpha bytes: 128 + 0.
        {2, 1, 0x80FF7F7F},
        {1, 2, 0x00FFFFFF},  // fully transparent: untouched
        {2, 2, 0xFF00FF00},
        {0, 0, 0x00FFFFFF},
        {3, 3, 0x00FFFFFF},
        {3, 1, 0x00FFFFFF},
    };
    for (const auto& e : expected) EXPECT_EQ(canvas.At(e.x, e.y), e.pixel) << e.x << "," << e.y;
}

TEST(GdiplusGraphicsTest, ScaledPicturesTakeTheNearestSourcePixel) {
    auto picture = Picture(2, 1, {0xFF0000FF, 0xFFFF0000});  // blue, red
    const std::uint32_t blue = 0xFF0000FF, red = 0xFFFF0000, none = 0;
    const struct {
        Rect destination;
        int sourceX, sourceWidth;
        std::uint32_t row[4];
    } cases[] = {
        {Rect(0, 0, 4, 1), 0, 2, {blue, blue, red, red}},
        // Three from two: centres at 1/3, 1 (an edge: the pixel before) and 5/3.
        {Rect(0, 0, 3, 1), 0, 2, {blue, blue, red, none}},
        {Rect(1, 0, 2, 1), 1, 1, {none, red, red, none}},
        {Rect(0, 0, 1, 1), 0, 2, {blue, none, none, none}},
    };
    // Each case starts on a fresh canvas of zeros, so columns outside the destination must stay 0.
    // One pixel from two has its centre at 1, an edge, so it takes blue, the pixel before; Rect(1,
    // 0, 2, 1) from source column 1 alone repeats red in both its columns.
    for (const auto& c : cases) {
        PixelCanvas canvas(4, 1, 0);
        Graphics graphics(canvas.dc());
        ASSERT_EQ(graphics.DrawImage(picture.get(), c.destination, c.sourceX, 0, c.sourceWidth, 1, UnitPixel), Ok);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(x, 0), c.row[x]) << "width " << c.destination.Width << " x " << x;
    }
    // Two rows from one in DrawImage's own scaling.
    PixelCanvas canvas(4, 2, 0);
    Graphics graphics(canvas.dc());
    // This form scales the whole 2 by 1 picture to 4 by 2, so row 1 repeats row 0: blue in columns
    // 0 and 1, red in 2 and 3.
    ASSERT_EQ(graphics.DrawImage(picture.get(), 0, 0, 4, 2), Ok);
    EXPECT_EQ(canvas.At(1, 1), blue);
    EXPECT_EQ(canvas.At(2, 1), red);
}

TEST(GdiplusGraphicsTest, AColourMatrixChangesEachPixelBeforeItIsBlended) {
    ColorMatrix translated = Identity();
    translated.m[4][0] = 0.5f;  // red + 127.5, clamped at 255
    ColorMatrix halfAlpha = Identity();
    // Alpha is scaled by a half: 255 × 0.5 = 127.5.
    halfAlpha.m[3][3] = 0.5f;
    const struct {
        ColorMatrix matrix;
        std::uint32_t source;
        std::uint32_t expected;  // over opaque black
    } cases[] = {
        {Grey(), 0xFFFF0000, 0xFF4C4C4C},  // 0.299 * 255 = 76.2
        {Grey(), 0xFF00FF00, 0xFF969696},  // 0.587 * 255 = 149.7
        {Grey(), 0xFF0000FF, 0xFF1D1D1D},  // 0.114 * 255 = 29.1
        {Grey(), 0xFFFFFFFF, 0xFFFFFFFF},
        {Grey(), 0xFF000000, 0xFF000000},
        // 76 at alpha 128 over black: 76 * 128 / 255 = 38.
        {Grey(), 0x80FF0000, 0xFF262626},
        {translated, 0xFF000000, 0xFF800000},
        {translated, 0xFFFF0000, 0xFFFF0000},
        // Alpha 127.5 rounds to 128: white at 128 over black.
        {halfAlpha, 0xFFFFFFFF, 0xFF808080},
    };
    // Each pixel is drawn into the middle of three opaque black pixels, and the neighbours are
    // checked to stay black. Sums round to the nearest step: 0 + 127.5 gives 128 (0x80), and 255 +
    // 127.5 clamps at 255. The destination alpha comes out 0xFF in every case, since 128 plus
    // 127/255 of 255 is 255.
    for (const auto& c : cases) {
        auto picture = Picture(1, 1, {c.source});
        ImageAttributes attributes;
        ASSERT_EQ(attributes.SetColorMatrix(&c.matrix), Ok);
        PixelCanvas canvas(3, 1, 0xFF000000);
        Graphics graphics(canvas.dc());
        ASSERT_EQ(graphics.DrawImage(picture.get(), Rect(1, 0, 1, 1), 0, 0, 1, 1, UnitPixel, &attributes), Ok);
        EXPECT_EQ(canvas.At(1, 0), c.expected) << std::hex << "source " << c.source;
        EXPECT_EQ(canvas.At(0, 0), 0xFF000000u);
        EXPECT_EQ(canvas.At(2, 0), 0xFF000000u);
    }
    // Cleared attributes draw the picture as it is.
    auto red = Picture(1, 1, {0xFFFF0000});
    ImageAttributes attributes;
    const ColorMatrix grey = Grey();
    attributes.SetColorMatrix(&grey);
    // ClearColorMatrix undoes the matrix set just before it, so red comes out unchanged.
    attributes.ClearColorMatrix();
    PixelCanvas canvas(1, 1, 0);
    ASSERT_EQ(Graphics(canvas.dc()).DrawImage(red.get(), Rect(0, 0, 1, 1), 0, 0, 1, 1, UnitPixel, &attributes), Ok);
    EXPECT_EQ(canvas.At(0, 0), 0xFFFF0000u);
}

TEST(GdiplusGraphicsTest, PicturesKeepToTheClipRegionOriginsAndSurface) {
    auto picture = Picture(2, 2, std::vector<std::uint32_t>(4, 0xFF0000FF));
    PixelCanvas canvas(4, 4, 0);
    // The origin is set before the clip, so the clip's logical rectangle lands one pixel right and
    // one down.
    SetViewportOrgEx(canvas.dc(), 1, 1, nullptr);
    IntersectClipRect(canvas.dc(), 0, 0, 2, 1);  // device (1, 1)-(3, 2)
    Graphics graphics(canvas.dc());
    // The picture would cover device (1, 1)-(2, 2); the clip keeps only (1, 1) and (2, 1).
    ASSERT_EQ(graphics.DrawImage(picture.get(), 0, 0), Ok);
    // Origin and clip are reset after the Graphics was made, and the draws below show it follows
    // the context's current state.
    SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
    SelectClipRgn(canvas.dc(), nullptr);
    // At (3, 3) only the corner pixel is on the 4 by 4 surface.
    ASSERT_EQ(graphics.DrawImage(picture.get(), 3, 3), Ok);
    // Coordinates near the ends of int must draw nothing and not wrap round onto the surface.
    ASSERT_EQ(graphics.DrawImage(picture.get(), INT_MAX - 4, INT_MIN + 4), Ok);
    // A destination starting at x = −1 puts only its right column on the surface, at (0, 0) and
    // (0, 1).
    ASSERT_EQ(graphics.DrawImage(picture.get(), Rect(-1, 0, 2, 2), 0, 0, 2, 2, UnitPixel), Ok);
    // X marks the pixels the draws together leave blue.
    const char* expected[] = {"X...", "XXX.", "....", "...X"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.At(x, y), expected[y][x] == 'X' ? 0xFF0000FFu : 0u) << x << "," << y;
}

TEST(GdiplusGraphicsTest, BadPicturesSizesAndContextsFail) {
    auto picture = Picture(2, 2, std::vector<std::uint32_t>(4, 0xFF0000FF));
    std::unique_ptr<Bitmap> undecoded(Bitmap::FromFile("/nonexistent/picture.png"));
    Bitmap empty;
    PixelCanvas canvas(4, 4, 0);
    Graphics graphics(canvas.dc());
    const struct {
        Bitmap* image;
        Rect destination;
        int sourceWidth, sourceHeight;
        Unit unit;
    } cases[] = {
        {nullptr, Rect(0, 0, 2, 2), 2, 2, UnitPixel},
        {undecoded.get(), Rect(0, 0, 2, 2), 2, 2, UnitPixel},
        {&empty, Rect(0, 0, 2, 2), 2, 2, UnitPixel},
        {picture.get(), Rect(0, 0, 0, 2), 2, 2, UnitPixel},
        {picture.get(), Rect(0, 0, 2, -2), 2, 2, UnitPixel},
        {picture.get(), Rect(0, 0, 2, 2), -2, 2, UnitPixel},
        {picture.get(), Rect(0, 0, 2, 2), 2, 0, UnitPixel},
        {picture.get(), Rect(0, 0, INT_MAX, 2), 2, 2, UnitPixel},
        {picture.get(), Rect(0, 0, 2, 2), 2, 2, UnitPoint},
    };
    // Each case has one fault: a null, undecoded or empty bitmap, a zero or negative destination
    // or source size, a destination INT_MAX wide, or a unit other than pixels.
    for (const auto& c : cases) {
        const Rect& d = c.destination;
        EXPECT_EQ(graphics.DrawImage(c.image, d, 0, 0, c.sourceWidth, c.sourceHeight, c.unit), InvalidParameter)
            << d.Width << "x" << d.Height << " from " << c.sourceWidth << "x" << c.sourceHeight;
    }
    EXPECT_EQ(graphics.DrawImage(nullptr, 0, 0), InvalidParameter);
    EXPECT_EQ(graphics.DrawImage(undecoded.get(), 0, 0, 2, 2), InvalidParameter);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(x, y), 0u) << "nothing drawn by a failed call";

    Graphics none(nullptr);
    EXPECT_EQ(none.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(none.DrawImage(picture.get(), 0, 0), InvalidParameter);
    HDC gone = CreateCompatibleDC(nullptr);
    // Construction succeeds on a live context; the later draw fails because the context was
    // deleted in between, so the context is checked on each call.
    Graphics stale(gone);
    EXPECT_EQ(stale.GetLastStatus(), Ok);
    DeleteDC(gone);
    EXPECT_EQ(stale.DrawImage(picture.get(), 0, 0), InvalidParameter);

    // Two 32-bit pixels need a stride of 8 bytes, so a stride of 4 is rejected, and so is a width
    // of 0.
    const Bitmap badStride(2, 2, 4, PixelFormat32bppARGB, reinterpret_cast<const BYTE*>("12345678"));
    EXPECT_EQ(badStride.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Bitmap(0, 2, 8, PixelFormat32bppARGB, reinterpret_cast<const BYTE*>("12345678")).GetLastStatus(),
              InvalidParameter);
}

// A font of a 16-pixel character height.
LOGFONT SixteenPixels() {
    // A negative height asks for a 16-pixel character height.
    LOGFONT logFont{};
    logFont.lfHeight = -16;
    logFont.lfWeight = FW_NORMAL;
    return logFont;
}

// Where text changed a white canvas: the bounds of the changed pixels and
// the lowest green value among them.
struct Ink {
    // Bounds start inverted so the first changed pixel sets all four; right and bottom end one
    // past the last changed pixel.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    std::uint32_t lowestGreen = 255;
    bool any = false;
    bool tinted = true;  // every changed pixel lies between white and the brush's red
};

Ink InkOn(PixelCanvas& canvas, int width, int height) {
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The value is taken as 0xRRGGBB, and any colour other than white counts as ink.
            const std::uint32_t pixel = canvas.Rgb(x, y);
            if (pixel == 0xFFFFFF) continue;
            ink.any = true;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
            const std::uint32_t red = pixel >> 16, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
            // Red blended over white lowers green and blue together and never below red, so they
            // must stay equal with red at least green; one pixel breaking this clears the flag for
            // good.
            ink.tinted = ink.tinted && green == blue && red >= green;
            ink.lowestGreen = std::min(ink.lowestGreen, green);
        }
    return ink;
}

TEST(GdiplusGraphicsTest, StringsAreDrawnInTheBrushColourInsideTheirMeasuredBox) {
    const LOGFONT logFont = SixteenPixels();
    Font font(nullptr, &logFont);
    ASSERT_EQ(font.GetLastStatus(), Ok);
    const struct {
        ARGB brush;
        std::uint32_t darkestGreen;  // full coverage: the brush over white
    } cases[] = {
        {0xFFC80000, 0},
        // At alpha 128 full ink leaves 127/255 of the white.
        {0x80C80000, 127},
    };
    // The lowest green may differ by 1 from the full-coverage value, allowing for rounding.
    for (const auto& c : cases) {
        PixelCanvas canvas(80, 40, 0x00FFFFFF);
        // The context's font is read first so the check below can show DrawString leaves it
        // selected.
        HGDIOBJ selected = GetCurrentObject(canvas.dc(), OBJ_FONT);
        Graphics graphics(canvas.dc());
        RectF box;
        // MeasureString puts the box at the point given; the ink must then fall inside it, with
        // one pixel of slack on the right because the width is truncated to an int.
        ASSERT_EQ(graphics.MeasureString(u"Hg", -1, &font, PointF(10, 8), &box), Ok);
        EXPECT_EQ(box.X, 10);
        EXPECT_EQ(box.Y, 8);
        SolidBrush brush{Color(c.brush)};
        ASSERT_EQ(graphics.DrawString(u"Hg", -1, &font, PointF(10, 8), &brush), Ok);
        EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_FONT), selected) << "the context's font is left selected";
        const Ink ink = InkOn(canvas, 80, 40);
        ASSERT_TRUE(ink.any);
        EXPECT_TRUE(ink.tinted);
        EXPECT_NEAR(ink.lowestGreen, c.darkestGreen, 1) << std::hex << c.brush;
        EXPECT_GE(ink.left, 10);
        EXPECT_GE(ink.top, 8);
        EXPECT_LE(ink.right, 10 + static_cast<int>(box.Width) + 1);
        EXPECT_LE(ink.bottom, 8 + static_cast<int>(box.Height));
    }
}

TEST(GdiplusGraphicsTest, StringsKeepToTheirLayoutRectangleAndTheContextsOrigin) {
    const LOGFONT logFont = SixteenPixels();
    Font font(nullptr, &logFont);
    SolidBrush black(Color(0, 0, 0));
    PixelCanvas canvas(80, 40, 0x00FFFFFF);
    SetViewportOrgEx(canvas.dc(), 20, 10, nullptr);
    Graphics graphics(canvas.dc());
    // The layout rectangle is 6 pixels wide at logical (0, 0), which the viewport origin puts at
    // device (20, 10); four W's are wider, so the ink must stop at x = 26.
    ASSERT_EQ(graphics.DrawString(u"WWWW", 4, &font, RectF(0, 0, 6, 30), nullptr, &black), Ok);
    const Ink ink = InkOn(canvas, 80, 40);
    ASSERT_TRUE(ink.any);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 26) << "clipped to the layout's width";
    EXPECT_GE(ink.top, 10);
}

TEST(GdiplusGraphicsTest, StringCallsCheckTheirInput) {
    const LOGFONT logFont = SixteenPixels();
    Font font(nullptr, &logFont);
    Font broken(nullptr, static_cast<const LOGFONT*>(nullptr));
    SolidBrush brush(Color(255, 0, 0));
    PixelCanvas canvas(40, 20, 0x00FFFFFF);
    Graphics graphics(canvas.dc());
    const PointF origin(0, 0);
    const struct {
        const WCHAR* text;
        INT length;
        const Font* font;
        const Brush* brush;
    } cases[] = {
        {nullptr, 2, &font, &brush}, {u"ab", -2, &font, &brush}, {u"ab", 2, nullptr, &brush},
        {u"ab", 2, &broken, &brush}, {u"ab", 2, &font, nullptr},
    };
    RectF box;
    // Every case has one bad input: null text, a negative length other than -1, a null or failed
    // font, or a null brush. MeasureString takes no brush, so the null-brush case is skipped for
    // it.
    for (const auto& c : cases) {
        EXPECT_EQ(graphics.DrawString(c.text, c.length, c.font, origin, c.brush), InvalidParameter);
        if (c.brush != nullptr)
            EXPECT_EQ(graphics.MeasureString(c.text, c.length, c.font, origin, &box), InvalidParameter);
    }
    // A null output box is rejected.
    EXPECT_EQ(graphics.MeasureString(u"ab", 2, &font, origin, nullptr), InvalidParameter);
    // A NaN origin is rejected, while zero length and an origin far off the canvas succeed and
    // draw nothing; the last check finds no ink from any of these calls.
    EXPECT_EQ(graphics.DrawString(u"ab", 2, &font, PointF(NAN, 0), &brush), InvalidParameter);
    EXPECT_EQ(graphics.DrawString(u"ab", 0, &font, origin, &brush), Ok);
    EXPECT_EQ(graphics.DrawString(u"ab", 2, &font, PointF(1e30f, -1e30f), &brush), Ok);
    EXPECT_EQ(Graphics(nullptr).DrawString(u"ab", 2, &font, origin, &brush), InvalidParameter);
    EXPECT_FALSE(InkOn(canvas, 40, 20).any);
}

TEST(GdiplusGraphicsTest, FontsComeFromHandlesContextsAndFamilyNames) {
    PixelCanvas canvas(1, 1, 0);
    LOGFONT wanted = SixteenPixels();
    wanted.lfWeight = FW_BOLD;
    HFONT handle = CreateFontIndirect(&wanted);
    // The bold font is selected so Font built from the context alone has it to copy.
    HGDIOBJ old = SelectObject(canvas.dc(), handle);
    LOGFONT got{};
    EXPECT_EQ(Font(canvas.dc()).GetLogFontA(nullptr, &got), Ok);
    EXPECT_EQ(got.lfWeight, FW_BOLD) << "the context's selected font";
    // Given both context and handle, the handle's font is used.
    EXPECT_EQ(Font(canvas.dc(), handle).GetLogFontA(nullptr, &got), Ok);
    EXPECT_EQ(got.lfHeight, -16);

    // Twelve points at 96 pixels an inch are 12 × 96 / 72 = 16 pixels, stored as a negative
    // character height.
    const Font points(u"Dotum", 12, FontStyleBold | FontStyleUnderline, UnitPoint);
    ASSERT_EQ(points.GetLogFontA(nullptr, &got), Ok);
    EXPECT_EQ(got.lfHeight, -16) << "12 points at 96 pixels an inch";
    EXPECT_EQ(got.lfWeight, FW_BOLD);
    EXPECT_EQ(got.lfUnderline, 1);
    EXPECT_STREQ(got.lfFaceName, "Dotum");
    // In pixel units the size passes straight through.
    EXPECT_EQ(Font(u"Dotum", 13, FontStyleRegular, UnitPixel).LogFont().lfHeight, -13);

    HBITMAP bitmap = CreateBitmap(1, 1, 1, 32, nullptr);
    // A handle of another object type, a size of zero or NaN and a null family name each leave the
    // font at InvalidParameter.
    EXPECT_EQ(Font(canvas.dc(), reinterpret_cast<HFONT>(bitmap)).GetLastStatus(), InvalidParameter)
        << "a bitmap is no font";
    EXPECT_EQ(Font(u"Dotum", 0).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(u"Dotum", NAN).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(nullptr, 12).GetLastStatus(), InvalidParameter);
    // The old font goes back before the created one is deleted.
    SelectObject(canvas.dc(), old);
    DeleteObject(handle);
    DeleteObject(bitmap);
}

}  // namespace
