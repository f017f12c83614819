// Progress bar: its messages keep the position inside the range, and the face
// fills the inside of the frame by the position (smooth, in chunks, upwards).
#include "controls/CZelProgress.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PaintTestSupport.h"
#include "platform/WinUserCommonControls.h"

namespace {

constexpr COLORREF kBar = CZelProgress::kDefaultBar;
constexpr COLORREF kBack = CZelProgress::kDefaultBack;
constexpr COLORREF kFrame = CZelProgress::kFrame;

class ProgressTest : public ControlTest {
protected:
    void Make(DWORD style, int width, int height) {
        ASSERT_TRUE(m_bar.Create(WS_VISIBLE | style, RECT{0, 0, width, height}, m_parent, 5));
    }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0) { return m_bar.SendMessage(message, wParam, lParam); }

    Painted<CZelProgress> m_bar;
};

TEST_F(ProgressTest, MessagesKeepThePositionInsideTheRange) {
    Make(PBS_SMOOTH, 52, 12);
    EXPECT_EQ(Send(PBM_SETRANGE, 0, MAKELPARAM(10, 20)), MAKELONG(0, 100));
    EXPECT_EQ(Send(PBM_GETPOS, 0), 10);  // the old position 0 is below the new minimum
    EXPECT_EQ(Send(PBM_SETPOS, 25), 10);
    EXPECT_EQ(Send(PBM_GETPOS, 0), 20);
    EXPECT_EQ(Send(PBM_SETPOS, 3), 20);
    EXPECT_EQ(Send(PBM_GETPOS, 0), 10);
    PBRANGE range{};
    EXPECT_EQ(Send(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 10);
    EXPECT_EQ(range.iHigh, 20);
    EXPECT_EQ(Send(PBM_DELTAPOS, 4), 10);
    EXPECT_EQ(Send(PBM_GETPOS, 0), 14);

    Send(PBM_SETRANGE32, 0, 100);
    Send(PBM_SETPOS, 0);
    EXPECT_EQ(Send(PBM_SETSTEP, 30), 10);
    for (int expected : {30, 60, 90, 20}) {
        Send(PBM_STEPIT, 0);
        EXPECT_EQ(Send(PBM_GETPOS, 0), expected);
    }
    // A maximum below the minimum collapses the range instead of inverting it.
    Send(PBM_SETRANGE32, 50, 40);
    EXPECT_EQ(Send(PBM_GETRANGE, FALSE), 50);
    EXPECT_EQ(Send(PBM_GETPOS, 0), 50);
}

// 52 x 12: frame at x 0 and 51, 50 pixels inside; a position fills
// 50 * (pos - min) / (max - min) of them, rounded down.
TEST_F(ProgressTest, TheSmoothBarFillsByThePosition) {
    Make(PBS_SMOOTH, 52, 12);
    const struct {
        int max;
        int pos;
        int filled;
    } cases[] = {{100, 0, 0}, {100, 50, 25}, {100, 100, 50}, {3, 1, 16}, {3, 2, 33}};
    for (const auto& c : cases) {
        Send(PBM_SETRANGE32, 0, c.max);
        Send(PBM_SETPOS, c.pos);
        auto canvas = PixelCanvas::OfColor(52, 12, RGB(1, 2, 3));
        m_bar.PaintInto(canvas);
        const std::string expected = std::string(c.filled, 'X') + std::string(50 - c.filled, '.');
        EXPECT_EQ(canvas.Row(5, 1, 51, kBar), expected) << c.pos << "/" << c.max;
        EXPECT_EQ(canvas.CountOther(RECT{1 + c.filled, 1, 51, 11}, kBack), 0);
        EXPECT_EQ(canvas.Column(0, 0, 12, kFrame), std::string(12, 'X'));
        EXPECT_EQ(canvas.Row(11, 0, 52, kFrame), std::string(52, 'X'));
    }
}

TEST_F(ProgressTest, WithoutSmoothTheBarIsChunksAndVerticalFillsUpwards) {
    Make(0, 52, 12);
    Send(PBM_SETPOS, 50);
    auto canvas = PixelCanvas::OfColor(52, 12, RGB(1, 2, 3));
    m_bar.PaintInto(canvas);
    // 10 pixels high: chunks of 6 with gaps of 2, cut at the 25th pixel.
    EXPECT_EQ(CZelProgress::GetChunkWidth(10), 6);
    EXPECT_EQ(canvas.Row(5, 1, 27, kBar), "XXXXXX..XXXXXX..XXXXXX..X.");

    Painted<CZelProgress> upright;
    ASSERT_TRUE(upright.Create(WS_VISIBLE | PBS_SMOOTH | PBS_VERTICAL, RECT{0, 0, 12, 52}, m_parent, 6));
    upright.SendMessage(PBM_SETPOS, 50, 0);
    auto tall = PixelCanvas::OfColor(12, 52, RGB(1, 2, 3));
    upright.PaintInto(tall);
    EXPECT_EQ(tall.Column(5, 1, 51, kBar), std::string(25, '.') + std::string(25, 'X'));
}

TEST_F(ProgressTest, ColoursComeFromTheirMessagesAndDefaultBack) {
    Make(PBS_SMOOTH, 52, 12);
    Send(PBM_SETPOS, 100);
    EXPECT_EQ(static_cast<COLORREF>(Send(PBM_SETBARCOLOR, 0, RGB(200, 0, 0))), kBar);
    Send(PBM_SETBKCOLOR, 0, RGB(0, 0, 200));
    auto canvas = PixelCanvas::OfColor(52, 12, 0);
    m_bar.PaintInto(canvas);
    EXPECT_EQ(canvas.Color(10, 5), RGB(200, 0, 0));
    Send(PBM_SETPOS, 0);
    m_bar.PaintInto(canvas);
    EXPECT_EQ(canvas.Color(10, 5), RGB(0, 0, 200));
    Send(PBM_SETBKCOLOR, 0, static_cast<LPARAM>(CLR_DEFAULT));
    EXPECT_EQ(m_bar.GetBkColor(), kBack);
}

}  // namespace
