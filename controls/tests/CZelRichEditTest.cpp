// Read-only rich view: appended lines scroll to the end, the first visible
// line moves by scroll requests and stays in bounds, the content's limit,
// and the scroll bar that follows the view.
#include <string>

#include "controls/CZelPaint.h"
#include "controls/CZelRichEdit.h"
#include "controls/tests/ControlTestFixture.h"
#include "controls/tests/PaintTestSupport.h"
#include "platform/WinUserCommonControls.h"

namespace {

// The fixture makes an edit three and a half lines high, with the line height read from the
// parent's font, so exactly three whole lines are visible.
class RichEditTest : public ControlTest {
protected:
    // Three and a half lines high.
    void SetUp() override {
        ControlTest::SetUp();
        m_line = CZelPaint::LineHeight(m_parentWindow, nullptr);
        ASSERT_GT(m_line, 1);
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE, RECT{0, 0, 120, 3 * m_line + m_line / 2}, m_parent, 12));
    }
    void AppendNumbered(int from, int to) {
        for (int i = from; i < to; ++i) m_edit.AppendLine(("line " + std::to_string(i)).c_str());
    }
    // The scroll code goes in wParam's low word and the thumb position in its high word.
    LRESULT Scroll(WORD code, WORD pos = 0) { return m_edit.SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), 0); }

    int m_line = 0;
    Painted<CZelRichEdit> m_edit;
};

TEST_F(RichEditTest, AppendedLinesScrollTheViewToTheEnd) {
    EXPECT_EQ(m_edit.GetVisibleLineCount(), 3);
    AppendNumbered(0, 2);
    EXPECT_EQ(m_edit.GetFirstVisibleLine(), 0);
    AppendNumbered(2, 5);
    EXPECT_EQ(m_edit.GetFirstVisibleLine(), 2);  // lines 2, 3, 4 show
    EXPECT_EQ(m_edit.SendMessage(EM_GETLINECOUNT, 0, 0), 5);
    EXPECT_EQ(m_edit.SendMessage(EM_GETFIRSTVISIBLELINE, 0, 0), 2);

    // A CRLF inside an appended line splits it into two lines, AppendText continues the last line
    // until its "\n", and EM_REPLACESEL adds to the end of the text.
    m_edit.AppendLine("two\r\nparts");
    m_edit.AppendText(" and more\nnew");
    m_edit.SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("!"));
    const std::vector<CString>& lines = m_edit.GetLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_STREQ(lines[5], "two");
    EXPECT_STREQ(lines[6], "parts and more");
    EXPECT_STREQ(lines[7], "new!");
    EXPECT_EQ(m_edit.GetFirstVisibleLine(), 5);
}

TEST_F(RichEditTest, ScrollRequestsMoveTheFirstLineWithinBounds) {
    // Ten lines with three visible make 7 the highest first line.
    AppendNumbered(0, 10);  // the last three lines start at 7
    const struct {
        UINT message;
        WORD code;
        LPARAM lines;
        int first;
    } steps[] = {
        {WM_VSCROLL, SB_TOP, 0, 0},         {WM_VSCROLL, SB_LINEUP, 0, 0},   {WM_VSCROLL, SB_LINEDOWN, 0, 1},
        {WM_VSCROLL, SB_PAGEDOWN, 0, 4},    {WM_VSCROLL, SB_PAGEDOWN, 0, 7}, {WM_VSCROLL, SB_PAGEUP, 0, 4},
        {WM_VSCROLL, SB_THUMBTRACK, 0, 6},  {EM_LINESCROLL, 0, -10, 0},      {EM_LINESCROLL, 0, 3, 3},
        {WM_VSCROLL, SB_BOTTOM, 0, 7},
    };
    // The expected first line is also sent as the thumb position, which only SB_THUMBTRACK uses;
    // pages move three lines, and EM_LINESCROLL's -10 clamps at 0.
    for (const auto& step : steps) {
        if (step.message == WM_VSCROLL)
            Scroll(step.code, static_cast<WORD>(step.first));
        else
            m_edit.SendMessage(EM_LINESCROLL, 0, step.lines);
        EXPECT_EQ(m_edit.GetFirstVisibleLine(), step.first) << step.code << " " << step.lines;
    }
    // A position past the end clamps to the last first line, 7.
    Scroll(SB_THUMBPOSITION, 500);
    EXPECT_EQ(m_edit.GetFirstVisibleLine(), 7);
}

TEST_F(RichEditTest, TextReplacesTheContentAndTheOldestLinesGoPastTheLimit) {
    AppendNumbered(0, 4);
    // "\r\n", "\n" and a lone "\r" each end a line, so four lines.
    m_edit.SetWindowText("a\r\nb\nc\rd");
    EXPECT_EQ(m_edit.GetLines().size(), 4u);
    EXPECT_STREQ(m_edit.GetLines()[3], "d");
    m_edit.SetWindowText("");
    EXPECT_TRUE(m_edit.GetLines().empty());
    // The count message reports one line while the stored list is empty.
    EXPECT_EQ(m_edit.SendMessage(EM_GETLINECOUNT, 0, 0), 1);  // an empty edit has one line

    AppendNumbered(0, static_cast<int>(CZelRichEdit::kMaxLines) + 5);
    ASSERT_EQ(m_edit.GetLines().size(), CZelRichEdit::kMaxLines);
    EXPECT_STREQ(m_edit.GetLines().front(), "line 5");
    EXPECT_EQ(m_edit.GetFirstVisibleLine(), static_cast<int>(CZelRichEdit::kMaxLines) - 3);
}

TEST_F(RichEditTest, TheScrollBarFollowsTheViewAndScrollsIt) {
    // Showing the bar narrows the text area by the bar's width.
    m_edit.ShowScrollBar(true);
    CZelScrollBar* bar = m_edit.GetScrollBar();
    ASSERT_NE(bar, nullptr);
    RECT barRect{};
    bar->GetWindowRect(&barRect);
    EXPECT_EQ(barRect.right - barRect.left, CZelRichEdit::kScrollWidth);
    EXPECT_EQ(m_edit.GetTextArea().right, 120 - CZelRichEdit::kScrollWidth);

    AppendNumbered(0, 10);
    // For ten lines: nMax is 10 - 1 = 9, the page is the 3 visible lines, and the position is the
    // first visible line, 7.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL};
    bar->SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.nMax, 9);
    EXPECT_EQ(info.nPage, 3u);
    EXPECT_EQ(info.nPos, 7);
    // A press on the bar's upper arrow scrolls the view a line up.
    Click(*bar, 8, 2);
    EXPECT_EQ(m_edit.GetFirstVisibleLine(), 6);
    EXPECT_EQ(bar->GetPos(), 6);

    // Hiding the bar removes it and gives its width back to the text.
    m_edit.ShowScrollBar(false);
    EXPECT_EQ(m_edit.GetScrollBar(), nullptr);
    EXPECT_EQ(m_edit.GetTextArea().right, 120);
}

TEST_F(RichEditTest, TheFaceIsTheBackgroundWithTheVisibleLinesInRows) {
    const int height = 3 * m_line + m_line / 2;
    auto empty = PixelCanvas::OfColor(120, height, RGB(1, 2, 3));
    m_edit.PaintInto(empty);
    // With no lines the whole face is background.
    EXPECT_EQ(empty.CountOther(RECT{0, 0, 120, height}, CZelRichEdit::kBackground), 0);

    m_edit.AppendLine("only one line");
    auto canvas = PixelCanvas::OfColor(120, height, RGB(1, 2, 3));
    m_edit.PaintInto(canvas);
    ASSERT_GT(canvas.CountOther(RECT{0, 0, 120, height}, CZelRichEdit::kBackground), 0) << "no glyph drawn";
    // One line draws only inside the first line's band, and nothing to the left of the indent.
    EXPECT_GT(canvas.CountOther(RECT{0, 0, 120, m_line}, CZelRichEdit::kBackground), 0);
    EXPECT_EQ(canvas.CountOther(RECT{0, m_line, 120, height}, CZelRichEdit::kBackground), 0);
    EXPECT_EQ(canvas.CountOther(RECT{0, 0, CZelRichEdit::kIndent, height}, CZelRichEdit::kBackground), 0);
}

}  // namespace
