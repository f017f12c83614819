// Faces of the framed controls: the group box's frame broken by its caption,
// the avatar's picture or placeholder, the web frame's address bar, and the
// tool tip placed near a point and sized to its text.
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "controls/CZelAvatar.h"
#include "controls/CZelGroupBox.h"
#include "controls/CZelPaint.h"
#include "controls/CZelToolTip.h"
#include "controls/CZelWebFrame.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PaintTestSupport.h"

namespace {

// An odd colour for the parent's area: pixels still this colour after painting are ones the
// control left alone.
constexpr COLORREF kFill = RGB(1, 2, 3);

// A 24-bit bottom-up BMP file of 2 x 2 pixels: red, green over blue, white.
std::string WriteQuadBmp() {
    // 54 header bytes (14 of file header, 40 of info header) and two rows of 8 bytes, since 2
    // pixels of 3 bytes are padded to a multiple of 4.
    std::vector<unsigned char> file(54 + 2 * 8, 0);
    // Stores a 32-bit value little-endian, as BMP fields are.
    auto put32 = [&](size_t at, unsigned value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    // File size at offset 2, pixel data at 54, info header size 40, then width and height 2; a
    // positive height means rows are stored bottom first.
    put32(2, static_cast<unsigned>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    file[26] = 1;
    // One plane, 24 bits a pixel.
    file[28] = 24;
    // Each pixel's bytes are blue, green, red; the last two of each row's 8 bytes stay zero as
    // padding.
    const unsigned char rows[2][6] = {{0xFF, 0, 0, 0xFF, 0xFF, 0xFF},   // bottom: blue, white (B, G, R)
                                      {0, 0, 0xFF, 0, 0xFF, 0}};        // top: red, green
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) file[54 + row * 8 + i] = rows[row][i];
    // The process id keeps parallel runs of the tests from sharing a file.
    const std::string path = testing::TempDir() + "avatar_quad" + std::to_string(getpid()) + ".bmp";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                 static_cast<std::streamsize>(file.size()));
    return path;
}

using FramedControlsTest = ControlTest;

TEST_F(FramedControlsTest, TheGroupFrameRunsThroughTheCaptionLineAndLeavesTheInside) {
    Painted<CZelGroupBox> group;
    ASSERT_TRUE(group.Create("Group", WS_VISIBLE, RECT{0, 0, 80, 40}, m_parent, 3));
    auto canvas = PixelCanvas::OfColor(80, 40, kFill);
    group.PaintInto(canvas);
    const int lineHeight = CZelPaint::LineHeight(canvas.dc());
    const int top = CZelGroupBox::GetFrameTop(lineHeight);
    const int captionWidth = CZelPaint::MeasureText(canvas.dc(), "Group").cx;
    ASSERT_GT(top, 0);
    ASSERT_GT(captionWidth, 0);
    // The frame row breaks from x 8 to 4 pixels past the caption: with a caption 30 wide the gap
    // is 8 to 41 and the line resumes at 42.
    const int gapEnd = 8 + captionWidth + 4;
    // The line must resume before the right edge for the check on its right part to mean anything.
    ASSERT_LT(gapEnd, 79);
    constexpr COLORREF kFrame = CZelGroupBox::kFrame;
    // Row and Column give 'X' for each pixel of the given colour and '.' for any other.
    EXPECT_EQ(canvas.Row(top, 0, 8, kFrame), std::string(8, 'X'));
    EXPECT_EQ(canvas.Row(top, gapEnd, 80, kFrame), std::string(80 - gapEnd, 'X'));
    // Both ends of the gap are painted in the caption's background, not the frame.
    for (int x : {8, 9, gapEnd - 2, gapEnd - 1}) EXPECT_EQ(canvas.Color(x, top), CZelGroupBox::kBackground) << x;
    // The left edge has no frame above the frame top and frame all the way down from it.
    EXPECT_EQ(canvas.Column(0, 0, 40, kFrame), std::string(top, '.') + std::string(40 - top, 'X'));
    EXPECT_EQ(canvas.Row(39, 0, 80, kFrame), std::string(80, 'X'));
    // The parent shows through, but under the caption's background.
    EXPECT_EQ(canvas.CountOther(RECT{1, lineHeight, 79, 39}, kFill), 0);
    // Right of the caption, between the frame line and the caption's line height, the parent still
    // shows.
    EXPECT_EQ(canvas.CountOther(RECT{gapEnd, top + 1, 79, lineHeight}, kFill), 0);
    EXPECT_EQ(canvas.Color(8, lineHeight - 1), CZelGroupBox::kBackground);
    EXPECT_EQ(canvas.CountOther(RECT{0, 0, 8, top}, kFill), 0);

    // With no caption there is no gap and the frame row is whole.
    group.SetWindowText("");
    auto plain = PixelCanvas::OfColor(80, 40, kFill);
    group.PaintInto(plain);
    EXPECT_EQ(plain.Row(top, 0, 80, kFrame), std::string(80, 'X'));
}

// 42 x 42: a frame round a 40 x 40 inside from (1, 1).
TEST_F(FramedControlsTest, TheAvatarStretchesItsPictureOrShowsTheSilhouette) {
    Painted<CZelAvatar> avatar;
    ASSERT_TRUE(avatar.Create(WS_VISIBLE, RECT{0, 0, 42, 42}, m_parent, 4));
    constexpr COLORREF kBack = CZelAvatar::kBackground;
    constexpr COLORREF kShape = CZelAvatar::kSilhouette;
    // Probe points for the silhouette drawn when there is no picture, each with the colour
    // expected there.
    const struct {
        int x;
        int y;
        COLORREF color;
    } silhouette[] = {
        {0, 0, CZelAvatar::kFrame}, {41, 41, CZelAvatar::kFrame},
        {21, 16, kShape}, {21, 8, kShape}, {20, 8, kBack}, {29, 16, kShape}, {30, 16, kBack},  // head: radius 8 round (21, 16)
        {21, 25, kBack},                                                                      // neck gap
        {9, 30, kShape}, {8, 30, kBack}, {32, 40, kShape}, {33, 40, kBack},                   // shoulders from y 26
        {2, 2, kBack},
    };
    const std::string missing = testing::TempDir() + "no_such_avatar.bmp";
    // A null path and a missing file are both refused and leave the silhouette.
    for (const char* path : {static_cast<const char*>(nullptr), missing.c_str()}) {
        EXPECT_FALSE(avatar.SetImagePath(path));
        auto canvas = PixelCanvas::OfColor(42, 42, kFill);
        avatar.PaintInto(canvas);
        for (const auto& c : silhouette) EXPECT_EQ(canvas.Color(c.x, c.y), c.color) << c.x << "," << c.y;
    }

    // A readable picture is accepted; its 2 x 2 pixels stretch over the 40 x 40 inside, 20 x 20
    // each.
    ASSERT_TRUE(avatar.SetImagePath(WriteQuadBmp().c_str()));
    auto canvas = PixelCanvas::OfColor(42, 42, kFill);
    avatar.PaintInto(canvas);
    // Columns 1 to 20 take the left pixels and 21 to 40 the right, and rows split at 21 the same
    // way, so (21, 1) is green and (1, 21) blue, while the frame at 0 and 41 is untouched.
    const struct {
        int x;
        int y;
        COLORREF color;
    } picture[] = {
        {1, 1, RGB(0xFF, 0, 0)},   {20, 20, RGB(0xFF, 0, 0)},   {21, 1, RGB(0, 0xFF, 0)}, {40, 20, RGB(0, 0xFF, 0)},
        {1, 21, RGB(0, 0, 0xFF)},  {40, 40, RGB(0xFF, 0xFF, 0xFF)}, {0, 20, CZelAvatar::kFrame}, {41, 0, CZelAvatar::kFrame},
    };
    for (const auto& c : picture) EXPECT_EQ(canvas.Color(c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST_F(FramedControlsTest, TheWebFrameShowsItsAddressBarOverABlankPage) {
    Painted<CZelWebFrame> web;
    // Created on one address; Navigate replaces the one GetLocationURL reports.
    ASSERT_TRUE(web.Create("http://example.test/", WS_VISIBLE, RECT{0, 0, 100, 60}, m_parent, 5));
    web.Navigate("http://example.test/rooms");
    EXPECT_STREQ(web.GetLocationURL(), "http://example.test/rooms");
    auto canvas = PixelCanvas::OfColor(100, 60, kFill);
    web.PaintInto(canvas);
    // The bar's rectangle comes from the client rectangle and the line height.
    const RECT bar = CZelWebFrame::GetBarRect(RECT{0, 0, 100, 60}, CZelPaint::LineHeight(canvas.dc()));
    // The bar starts under the 1-pixel top frame and must end well above the bottom so the page
    // has rows to check.
    ASSERT_EQ(bar.top, 1);
    ASSERT_LT(bar.bottom, 55);
    constexpr COLORREF kFrame = CZelWebFrame::kFrame;
    EXPECT_EQ(canvas.Row(0, 0, 100, kFrame), std::string(100, 'X'));
    EXPECT_EQ(canvas.Column(99, 0, 60, kFrame), std::string(60, 'X'));
    EXPECT_EQ(canvas.Row(bar.bottom, 1, 99, kFrame), std::string(98, 'X'));  // separator
    EXPECT_EQ(canvas.Row(1, 1, 99, CZelWebFrame::kBar), std::string(98, 'X'));  // padding row of the bar
    // Everything inside the frame below the separator is the blank page.
    EXPECT_EQ(canvas.CountOther(RECT{1, bar.bottom + 1, 99, 59}, CZelWebFrame::kPage), 0);
}

TEST_F(FramedControlsTest, TheToolTipSitsBelowThePointSizedToItsText) {
    Painted<CZelToolTip> tip;
    ASSERT_TRUE(tip.Create(m_parent));
    // The tip stays hidden until ShowAt.
    EXPECT_FALSE(tip.IsWindowVisible());
    ASSERT_TRUE(tip.ShowAt(POINT{100, 50}, "Room options"));
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_STREQ(tip.GetTipText(), "Room options");
    const SIZE text{CZelPaint::MeasureText(tip.m_hWnd, nullptr, "Room options").cx,
                    CZelPaint::LineHeight(tip.m_hWnd, nullptr)};
    ASSERT_GT(text.cx, 0);
    RECT rect{};
    tip.GetWindowRect(&rect);
    // The tip's left edge is at the point; its top is kOffsetY below it.
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 50 + CZelToolTip::kOffsetY);
    // The window is 8 pixels wider than the text and 8 taller than one line.
    EXPECT_EQ(rect.right - rect.left, text.cx + 8);
    EXPECT_EQ(rect.bottom - rect.top, text.cy + 8);

    auto canvas = PixelCanvas::OfColor(rect.right - rect.left, rect.bottom - rect.top, kFill);
    tip.PaintInto(canvas);
    EXPECT_EQ(canvas.Color(0, 0), CZelToolTip::kFrame);
    EXPECT_EQ(canvas.Color(canvas.width() - 1, canvas.height() - 1), CZelToolTip::kFrame);
    // Row 2 between the two frame columns is all background.
    EXPECT_EQ(canvas.Row(2, 1, canvas.width() - 1, CZelToolTip::kBackground), std::string(canvas.width() - 2, 'X'));

    Click(tip);  // a click on the tip hides it
    EXPECT_FALSE(tip.IsWindowVisible());
    ASSERT_TRUE(tip.ShowAt(POINT{0, 0}, "x"));
    // Hide also hides a tip shown by ShowAt.
    tip.Hide();
    EXPECT_FALSE(tip.IsWindowVisible());
    CZelToolTip unmade;
    // A tip that was never created cannot be shown.
    EXPECT_FALSE(unmade.ShowAt(POINT{0, 0}, "x"));
}

}  // namespace
