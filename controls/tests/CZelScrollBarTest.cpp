// Scroll bar: scroll information by the platform's rules, the thumb placed
// and sized by range, page and position (pixels), and the scroll requests a
// press, a drag and a release send to the parent.
#include <vector>

#include "controls/CZelScrollBar.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PaintTestSupport.h"

namespace {

struct ScrollNote {
    UINT message;
    WORD code;
    WORD pos;
    HWND from;
};

std::vector<ScrollNote>& ScrollNotes() {
    static std::vector<ScrollNote> notes;
    return notes;
}

LRESULT CALLBACK ScrollParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL || message == WM_HSCROLL)
        ScrollNotes().push_back({message, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    return DefWindowProc(window, message, wParam, lParam);
}

class ScrollBarTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &ScrollParentProc;
        wndClass.lpszClassName = "ScrollTestParent";
        RegisterClass(&wndClass);
        m_scrollParent = CreateWindowEx(0, "ScrollTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr,
                                        nullptr, nullptr, nullptr);
        ASSERT_NE(m_scrollParent, nullptr);
        m_created.push_back(m_scrollParent);
        ScrollNotes().clear();
    }
    void Make(DWORD style, int width, int height) {
        ASSERT_TRUE(m_bar.Create(WS_VISIBLE | style, RECT{0, 0, width, height}, CWnd::FromHandle(m_scrollParent), 9));
    }
    void SetInfo(int min, int max, UINT page, int pos) {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, min, max, page, pos, 0};
        m_bar.SendMessage(SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
    }
    static std::vector<WORD> Codes() {
        std::vector<WORD> codes;
        for (const ScrollNote& note : ScrollNotes()) codes.push_back(note.code);
        return codes;
    }

    HWND m_scrollParent = nullptr;
    Painted<CZelScrollBar> m_bar;
};

TEST_F(ScrollBarTest, ScrollInfoKeepsThePageAndPositionInsideTheRange) {
    Make(SBS_VERT, 16, 116);
    SetInfo(0, 9, 25, 3);  // a page beyond the range's 10 positions
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL};
    ASSERT_TRUE(m_bar.SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.nPage, 10u);
    EXPECT_EQ(info.nPos, 0);

    SetInfo(0, 99, 20, 500);  // the last position shows the last page: 100 - 20
    EXPECT_EQ(m_bar.SendMessage(SBM_GETPOS, 0, 0), 80);
    EXPECT_EQ(m_bar.SendMessage(SBM_SETPOS, 40, TRUE), 80);
    EXPECT_EQ(m_bar.GetPos(), 40);
    m_bar.SendMessage(SBM_SETRANGE, 50, 60);
    int low = 0;
    int high = 0;
    m_bar.SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 50);
    EXPECT_EQ(high, 60);
    EXPECT_EQ(m_bar.GetPos(), 50);
    EXPECT_FALSE(m_bar.SendMessage(SBM_GETSCROLLINFO, 0, 0));
}

// 16 x 116 vertical: arrows 16 long at each end, the track from y 16 to 100.
TEST_F(ScrollBarTest, TheThumbStandsWhereRangePageAndPositionPutIt) {
    Make(SBS_VERT, 16, 116);
    const struct {
        int max;
        UINT page;
        int pos;
        int start;  // -1: no thumb
        int length;
    } cases[] = {
        {99, 20, 0, 16, 16},   // page 20 of 100: 84 * 20 / 100 = 16 long
        {99, 20, 40, 50, 16},  // 16 + (84 - 16) * 40 / 80
        {99, 20, 80, 84, 16},  // the last position: against the lower arrow
        {999, 1, 500, 54, 8},  // a tiny page: the shortest thumb, 16 + 76 * 500 / 999
        {100, 0, 50, 50, 16},  // no page: as long as the bar is thick
        {9, 10, 0, -1, 0},     // nothing to scroll: no thumb
    };
    for (const auto& c : cases) {
        SetInfo(0, c.max, c.page, c.pos);
        auto canvas = PixelCanvas::OfColor(16, 116, RGB(1, 2, 3));
        m_bar.PaintInto(canvas);
        std::string expected(84, 'X');
        if (c.start >= 0) expected.replace(static_cast<size_t>(c.start - 16), static_cast<size_t>(c.length), c.length, '.');
        EXPECT_EQ(canvas.Column(8, 16, 100, CZelScrollBar::kTrack), expected) << c.max << " " << c.pos;
        if (c.start < 0) continue;
        EXPECT_EQ(canvas.Color(8, c.start), CZelScrollBar::kFrame);
        EXPECT_EQ(canvas.Color(8, c.start + c.length / 2), CZelScrollBar::kThumb);
        EXPECT_EQ(canvas.Color(8, c.start + c.length - 1), CZelScrollBar::kFrame);
    }
    // The arrow boxes: framed face with the glyph in the middle.
    auto canvas = PixelCanvas::OfColor(16, 116, RGB(1, 2, 3));
    m_bar.PaintInto(canvas);
    EXPECT_EQ(canvas.Color(0, 0), CZelScrollBar::kFrame);
    EXPECT_EQ(canvas.Color(3, 3), CZelScrollBar::kFace);
    EXPECT_EQ(canvas.Color(8, 8), CZelScrollBar::kGlyph);
    EXPECT_EQ(canvas.Color(8, 108), CZelScrollBar::kGlyph);
}

TEST_F(ScrollBarTest, AHorizontalBarLaysOutAlongItsWidth) {
    Make(SBS_HORZ, 116, 16);
    SetInfo(0, 99, 20, 40);
    auto canvas = PixelCanvas::OfColor(116, 16, RGB(1, 2, 3));
    m_bar.PaintInto(canvas);
    EXPECT_EQ(canvas.Row(8, 16, 100, CZelScrollBar::kTrack),
              std::string(34, 'X') + std::string(16, '.') + std::string(34, 'X'));
    EXPECT_EQ(m_bar.HitTest(POINT{110, 8}), CZelScrollBar::Part::kLineDown);
    Click(m_bar, 30, 8);
    ASSERT_EQ(ScrollNotes().size(), 2u);
    EXPECT_EQ(ScrollNotes()[0].message, static_cast<UINT>(WM_HSCROLL));
    EXPECT_EQ(ScrollNotes()[0].code, SB_PAGELEFT);
}

TEST_F(ScrollBarTest, PressesOnEachPartSendTheirRequestAndReleasesEndScroll) {
    Make(SBS_VERT, 16, 116);
    SetInfo(0, 99, 20, 40);  // thumb from y 50 to 66
    const struct {
        int y;
        WORD code;
    } cases[] = {{5, SB_LINEUP}, {110, SB_LINEDOWN}, {30, SB_PAGEUP}, {80, SB_PAGEDOWN}};
    for (const auto& c : cases) {
        ScrollNotes().clear();
        Click(m_bar, 8, c.y);
        EXPECT_EQ(Codes(), (std::vector<WORD>{c.code, SB_ENDSCROLL})) << c.y;
        EXPECT_EQ(ScrollNotes()[0].message, static_cast<UINT>(WM_VSCROLL));
        EXPECT_EQ(ScrollNotes()[0].from, m_bar.m_hWnd);
    }
    EXPECT_EQ(m_bar.GetPos(), 40);  // the parent moves the bar, not the bar itself

    m_bar.EnableWindow(FALSE);
    ScrollNotes().clear();
    Click(m_bar, 8, 5);
    EXPECT_TRUE(ScrollNotes().empty());
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThePositionUnderTheMouse) {
    Make(SBS_VERT, 16, 116);
    SetInfo(0, 99, 20, 40);
    Press(m_bar, 8, 55);  // 5 pixels into the thumb
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(8, 72));
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(8, 300));  // past the end: the last position
    Release(m_bar, 8, 300);
    // Thumb start 72 - 5 - 16 = 51 of 68 free pixels: 80 * 51 / 68 = 60.
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(ScrollNotes()[0].pos, 60);
    EXPECT_EQ(ScrollNotes()[1].pos, 80);
    EXPECT_EQ(ScrollNotes()[2].pos, 80);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS | SIF_TRACKPOS};
    m_bar.SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.nPos, 40);
    EXPECT_EQ(info.nTrackPos, 80);
}

}  // namespace
