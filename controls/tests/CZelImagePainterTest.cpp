// Skin pictures drawn by their image style: draw types with hand-computed
// blends, cells of strips and frame rectangles, bad input, window
// backgrounds and picture frames.
#include <set>

#include "controls/CZelImagePainter.h"
#include "controls/CZelPicture.h"
#include "controls/CZelWnd.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PixelTestSupport.h"
#include "controls/tests/TimerTestSupport.h"

namespace {

// Builds a style from a draw type; the other fields default to no mask, full alpha and a count of
// 0.
CZelImageStyle StyleOf(UINT drawType, COLORREF mask = CZelImageStyle::kNoMask, BYTE alpha = 255, UINT count = 0) {
    CZelImageStyle style;
    style.drawType = drawType;
    style.maskColor = mask;
    style.alpha = alpha;
    style.count = count;
    return style;
}

// One draw type and the colours expected where the picture is magenta and where it is red.
struct DrawTypeCase {
    const char* name;
    CZelImageStyle style;
    COLORREF keyPixel;     // where the picture is magenta
    COLORREF colorPixel;   // where it is red
};

// A 2 x 1 picture, magenta then red, drawn over blue. Constant alpha 128 of
// an opaque source: channel = src * 128 / 255 + dst * 127 / 255, so red over
// blue is (128, 0, 127) and magenta over blue (128, 0, 255).
TEST(ImagePainterTest, EachDrawTypeTreatsTheMaskAndAlphaAsDescribed) {
    const std::string path = WriteBmp("keyed.bmp", 2, 1, {kMagenta, kRed});
    // Transparent without a key drops magenta, so blue shows there; with red as key the red pixel
    // goes instead. Alpha 0 leaves only the blue, 255 copies the source, and keyed alpha 128 drops
    // magenta but blends red.
    const DrawTypeCase cases[] = {
        {"opaque", StyleOf(CZelImageStyle::kOpaque), kMagenta, kRed},
        {"transparent, default key", StyleOf(CZelImageStyle::kTransparent), kBlue, kRed},
        {"transparent, red key", StyleOf(CZelImageStyle::kTransparent, kRed), kMagenta, kBlue},
        {"alpha 128", StyleOf(CZelImageStyle::kAlphaBlend, CZelImageStyle::kNoMask, 128), RGB(128, 0, 255),
         RGB(128, 0, 127)},
        {"alpha 0", StyleOf(CZelImageStyle::kAlphaBlend, CZelImageStyle::kNoMask, 0), kBlue, kBlue},
        {"alpha 255", StyleOf(CZelImageStyle::kAlphaBlend, CZelImageStyle::kNoMask, 255), kMagenta, kRed},
        {"keyed alpha 128", StyleOf(CZelImageStyle::kAlphaBlend | CZelImageStyle::kTransparent, kMagenta, 128),
         kBlue, RGB(128, 0, 127)},
    };
    for (const DrawTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture is drawn at (1, 1), so it covers (1, 1) and (2, 1) and the rest stays blue.
        auto canvas = PixelCanvas::OfColor(4, 3, kBlue);
        EXPECT_TRUE(CZelImagePainter::DrawCell(canvas.dc(), 1, 1, path.c_str(), c.style, 0));
        EXPECT_EQ(canvas.Color(1, 1), c.keyPixel);
        EXPECT_EQ(canvas.Color(2, 1), c.colorPixel);
        EXPECT_EQ(canvas.Color(0, 1), kBlue);  // nothing outside the picture
        EXPECT_EQ(canvas.Color(3, 1), kBlue);
        EXPECT_EQ(canvas.Color(1, 0), kBlue);
    }
}

// Per-pixel alpha (premultiplied when decoded), over blue: alpha 0 keeps the
// background, 255 is the source, red at 128 is 128 red + 255 * 127 / 255 blue;
// with constant alpha 128 too, red at 128 becomes 64 red over 191 blue.
TEST(ImagePainterTest, PerPixelAlphaBlendsEachPixelByItsOwnAlpha) {
    // Three red pixels with alphas 0, 255 and 128.
    const std::string path =
        WritePng("alpha.png", 3, 1, {Rgba{255, 0, 0, 0}, Rgba{255, 0, 0, 255}, Rgba{255, 0, 0, 128}});
    struct Case {
        BYTE constant;
        COLORREF expected[3];
    };
    // With constant alpha 255 the pixels' own alphas decide alone; with 128, the opaque pixel
    // blends like the constant-alpha case above, to (128, 0, 127).
    const Case cases[] = {{255, {kBlue, kRed, RGB(128, 0, 127)}}, {128, {kBlue, RGB(128, 0, 127), RGB(64, 0, 191)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constant));
        auto canvas = PixelCanvas::OfColor(3, 1, kBlue);
        ASSERT_TRUE(CZelImagePainter::DrawCell(canvas.dc(), 0, 0, path.c_str(),
                                               StyleOf(CZelImageStyle::kAlphaBlend, CZelImageStyle::kNoMask, c.constant),
                                               0));
        for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.Color(x, 0), c.expected[x]) << "x " << x;
    }
}

TEST(ImagePainterTest, CellsComeFromTheStripOrTheFrameRectangles) {
    // Four 2 x 2 cells side by side make an 8 x 2 strip: cell i covers x 2i to 2i + 1.
    const std::string path = WriteStrip("cells.bmp", 2, 2, {kRed, kGreen, kBlue, kYellow});
    // A count of 4 divides the 8-pixel width into cells 2 wide.
    CZelImageStyle strip = StyleOf(CZelImageStyle::kOpaque, CZelImageStyle::kNoMask, 255, 4);
    CZelImageStyle framed = strip;
    // Frame rectangles pick cells by position instead of the count: the first is the yellow cell
    // at x 6, the second the green one at x 2.
    framed.frames = {RECT{6, 0, 8, 2}, RECT{2, 0, 4, 2}};
    struct Case {
        const CZelImageStyle* style;
        UINT index;
        COLORREF expected;
    };
    // Index 4 of four cells draws the same as index 0, and index 2 of two frames the same as frame
    // 0.
    const Case cases[] = {{&strip, 0, kRed},    {&strip, 2, kBlue},    {&strip, 3, kYellow},
                          {&strip, 4, kRed},    {&framed, 0, kYellow}, {&framed, 1, kGreen},
                          {&framed, 2, kYellow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto canvas = PixelCanvas::OfColor(3, 3, kBlack);
        ASSERT_TRUE(CZelImagePainter::DrawCell(canvas.dc(), 0, 0, path.c_str(), *c.style, c.index));
        EXPECT_EQ(canvas.Color(0, 0), c.expected);
        EXPECT_EQ(canvas.Color(1, 1), c.expected);
        EXPECT_EQ(canvas.Color(2, 0), kBlack);  // one cell, two pixels wide
    }
    // With a count the cell is 2 wide; without one the whole picture, 8 wide, is one cell.
    EXPECT_EQ(CZelImagePainter::CellSize(path.c_str(), strip).cx, 2);
    EXPECT_EQ(CZelImagePainter::CellSize(path.c_str(), StyleOf(CZelImageStyle::kOpaque)).cx, 8);
}

TEST(ImagePainterTest, BadInputDrawsNothing) {
    const std::string good = WriteStrip("good.bmp", 2, 2, {kRed});
    // A file named as a bitmap whose contents are only text.
    const std::string notAnImage = SkinPath("not-an-image.bmp");
    std::ofstream(notAnImage) << "BM but nothing else";
    const std::string missing = SkinPath("missing.bmp");
    const CZelImageStyle style;
    auto canvas = PixelCanvas::OfColor(4, 4, kBlue);
    // Unreadable, missing and empty paths each fail, give a size of 0 and fail the same on a
    // second call.
    for (const std::string& path : {notAnImage, missing, std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(CZelImagePainter::DrawCell(canvas.dc(), 0, 0, path.c_str(), style, 0));
        EXPECT_FALSE(CZelImagePainter::DrawCell(canvas.dc(), 0, 0, path.c_str(), style, 0));  // remembered
        EXPECT_EQ(CZelImagePainter::CellSize(path.c_str(), style).cx, 0);
    }
    // A null path and a null DC are refused.
    EXPECT_FALSE(CZelImagePainter::DrawCell(canvas.dc(), 0, 0, nullptr, style, 0));
    EXPECT_FALSE(CZelImagePainter::DrawCell(nullptr, 0, 0, good.c_str(), style, 0));
    // A rectangle of zero width and one with left past right are both refused by the stretched
    // draw.
    EXPECT_FALSE(CZelImagePainter::DrawCellStretched(canvas.dc(), RECT{2, 2, 2, 4}, good.c_str(), style, 0));
    EXPECT_FALSE(CZelImagePainter::DrawCellStretched(canvas.dc(), RECT{3, 3, 1, 1}, good.c_str(), style, 0));
    // A frame rectangle wholly outside the 2 x 2 picture is refused.
    CZelImageStyle outside = style;
    outside.frames = {RECT{50, 50, 60, 60}};
    EXPECT_FALSE(CZelImagePainter::DrawCell(canvas.dc(), 0, 0, good.c_str(), outside, 0));
    // None of the refused calls left a mark on the canvas.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.Color(x, y), kBlue);
    // Drawn far past the canvas: nothing, and nothing breaks.
    EXPECT_TRUE(CZelImagePainter::DrawCell(canvas.dc(), 100000, -100000, good.c_str(), style, 0));
}

class WindowBackgroundTest : public ControlTest {};

// An 8 x 8 picture of four 4 x 4 quadrants: red, green / blue, yellow.
std::string WriteQuadrants() {
    // Row-major pixels: pixel (x, y) is at y * 8 + x.
    std::vector<COLORREF> pixels(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kYellow);
    return WriteBmp("quadrants.bmp", 8, 8, pixels);
}

TEST_F(WindowBackgroundTest, ColourImageAndBackBufferAreLayeredOnErase) {
    // The class must be registered before a window of ClassName can be created.
    CZelWnd::RegisterWindowClass();
    const std::string quadrants = WriteQuadrants();
    const std::string small = WriteStrip("small.bmp", 2, 2, {kMagenta});
    CZelWnd window;
    // A 6 x 6 child, smaller than the 8 x 8 canvas, so (6, 6) shows where the window never
    // reaches.
    ASSERT_TRUE(window.CreateEx(0, CZelWnd::ClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 6, 6, m_parentWindow, nullptr));
    // Background settings for one round and the colours expected at (0, 0), (3, 3) and (5, 5).
    struct Case {
        const char* name;
        COLORREF color;
        const char* buffer;
        POINT offset;
        const char* image;
        UINT drawType;
        COLORREF at00, at33, at55;
    };
    // The image is drawn at its own 2 x 2 size, so it covers only (0, 0). The buffer is read from
    // its offset: at {2, 2}, window (0, 0) shows picture (2, 2), red, and (3, 3) and (5, 5) show
    // (5, 5) and (7, 7), yellow. At {4, 0}, (0, 0) and (3, 3) show (4, 0) and (7, 3), green, while
    // (5, 5) would need x 9, past the 8-wide picture, so white shows.
    const Case cases[] = {
        {"colour only", kWhite, "", {0, 0}, "", CZelImageStyle::kOpaque, kWhite, kWhite, kWhite},
        {"image at its size over the colour", kWhite, "", {0, 0}, small.c_str(), CZelImageStyle::kOpaque, kMagenta,
         kWhite, kWhite},
        {"keyed image shows the colour", kWhite, "", {0, 0}, small.c_str(), CZelImageStyle::kTransparent, kWhite,
         kWhite, kWhite},
        {"buffer at its offset", kWhite, quadrants.c_str(), {2, 2}, "", CZelImageStyle::kOpaque, kRed, kYellow,
         kYellow},
        {"buffer cut at the picture's edge", kWhite, quadrants.c_str(), {4, 0}, "", CZelImageStyle::kOpaque, kGreen,
         kGreen, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every setting is made in each round, so nothing carries over from the round before.
        window.SetBackColor(c.color);
        window.SetBackBuffer(c.buffer, c.offset);
        window.SetBackImage(c.image);
        window.SetBackImageStyle(StyleOf(c.drawType));
        auto canvas = PixelCanvas::OfColor(8, 8, kBlack);
        // PRF_ERASEBKGND makes the window erase its background into the canvas as well.
        canvas.Print(window.GetSafeHwnd(), PRF_CLIENT | PRF_ERASEBKGND);
        EXPECT_EQ(canvas.Color(0, 0), c.at00);
        EXPECT_EQ(canvas.Color(3, 3), c.at33);
        EXPECT_EQ(canvas.Color(5, 5), c.at55);
        EXPECT_EQ(canvas.Color(6, 6), kBlack);  // the window is 6 x 6
    }
    // Without PRF_ERASEBKGND only the title is painted.
    auto untouched = PixelCanvas::OfColor(8, 8, kBlack);
    untouched.Print(window.GetSafeHwnd(), PRF_CLIENT);
    EXPECT_EQ(untouched.Color(0, 0), kBlack);
    // Erasing reports the background painted; a window without one is erased by the system.
    EXPECT_EQ(window.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(untouched.dc())), 1);
    EXPECT_EQ(untouched.Color(0, 0), kGreen);  // the last case's buffer
    // With colour and buffer cleared and the last round's image empty, nothing is left to paint,
    // so erasing returns 0.
    window.SetBackColor(CZelWnd::NoColor);
    window.SetBackBuffer("", POINT{});
    EXPECT_EQ(window.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(untouched.dc())), 0);
    window.DestroyWindow();
}

// Run once for each timer kind given at instantiation.
class PictureFaceTest : public ControlTest, public testing::WithParamInterface<DWORD> {};

// Each timer kind advances the frame; every paint shows the cell of the
// frame it is on.
TEST_P(PictureFaceTest, TheFrameShownFollowsTheAnimation) {
    const COLORREF colors[] = {kRed, kGreen, kBlue};
    // Three 3 x 3 cells, red, green and blue, in frame order.
    const std::string path = WriteStrip("frames.bmp", 3, 3, {kRed, kGreen, kBlue});
    CZelPicture picture;
    ASSERT_TRUE(picture.Create(WS_VISIBLE, RECT{0, 0, 3, 3}, m_parent, 81));
    // A count of 3 cuts the strip into its three cells.
    picture.SetImageStyle(StyleOf(CZelImageStyle::kOpaque, CZelImageStyle::kNoMask, 255, 3));
    picture.SetImage(path.c_str());
    picture.SetDrawMode(GetParam());
    // Three frames start the animation under the draw mode set just before.
    picture.SetFrameCount(3);
    std::set<COLORREF> shown;
    // Keeps pumping messages and printing the picture until each of the three colours has been
    // seen; the result is false if that never happens.
    EXPECT_TRUE(PumpUntil([&] {
        const UINT frame = picture.GetCurrentFrame();
        auto canvas = PixelCanvas::OfColor(3, 3, kBlack);
        canvas.Print(picture.GetSafeHwnd());
        if (picture.GetCurrentFrame() == frame) {  // no tick while painting
            // The frame was the same before and after printing, so the canvas must show that
            // frame's cell.
            EXPECT_EQ(canvas.Color(1, 1), colors[frame]);
            shown.insert(canvas.Color(1, 1));
        }
        return shown.size() == 3;
    }));
    picture.SetFrameCount(1);
}

INSTANTIATE_TEST_SUITE_P(TimerKinds, PictureFaceTest,
                         testing::Values(DRAW_MODE_WMTIMER, DRAW_MODE_MMTIMER, DRAW_MODE_TRTIMER));

TEST_F(WindowBackgroundTest, APictureWithoutImageOrWithAMissingFileDrawsNothing) {
    CZelPicture picture;
    ASSERT_TRUE(picture.Create(WS_VISIBLE, RECT{0, 0, 3, 3}, m_parent, 82));
    auto canvas = PixelCanvas::OfColor(3, 3, kBlack);
    // Printed once with no image and once with a missing file, onto the same canvas.
    canvas.Print(picture.GetSafeHwnd());
    picture.SetImage(SkinPath("nowhere.png").c_str());
    canvas.Print(picture.GetSafeHwnd());
    // Not one pixel differs from black, inside the picture's rectangle or outside it.
    EXPECT_EQ(canvas.InkInsideAndOutside(RECT{0, 0, 3, 3}, kBlack), std::make_pair(0, 0));
}

}  // namespace
