// Drawn read-only multi-line text, as a chat view uses it: lines are appended
// at the end and the view scrolls to show the last one. At most kMaxLines
// are kept (the oldest go first). SetWindowText replaces the whole content;
// EM_REPLACESEL appends its text at the end (the caret of a read-only view
// stays there). Lines break only at "\r\n", "\n" and "\r".
//
// The view shows the lines from the first visible one down, one line of the
// font high each, kIndent pixels in from the sides, aligned by the line
// format (DT_LEFT, DT_CENTER or DT_RIGHT). WM_VSCROLL (line, page, top,
// bottom, thumb) and EM_LINESCROLL move the first visible line, which stays
// between 0 and the count that shows the last line at the bottom;
// EM_GETLINECOUNT and EM_GETFIRSTVISIBLELINE answer as an edit control does.
// With a scroll bar (ShowScrollBar) a vertical CZelScrollBar kScrollWidth
// wide stands at the right edge and follows the view.
#pragma once

#include <vector>

#include "controls/CZelControlWnd.h"
#include "controls/CZelScrollBar.h"
#include "platform/CString.h"

class CZelRichEdit : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelRichEdit)
public:
    static constexpr size_t kMaxLines = 1000;
    static constexpr int kIndent = 2;
    static constexpr int kScrollWidth = 16;
    static constexpr COLORREF kBackground = RGB(0xFF, 0xFF, 0xFF);

    CZelRichEdit() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Appends `text` as new lines (one for each line break in it, plus one)
    // and scrolls to the end.
    void AppendLine(LPCSTR text);
    // Appends `text` to the last line (its line breaks start new lines) and
    // scrolls to the end.
    void AppendText(LPCSTR text);
    void Clear();

    const std::vector<CString>& GetLines() const { return m_lines; }
    int GetFirstVisibleLine() const { return m_first; }
    // Lines that fit in the view (at least 1).
    int GetVisibleLineCount() const;
    int GetLineHeight() const;
    // Moves the first visible line (clamped); repaints.
    void SetFirstVisibleLine(int line);
    void ScrollToEnd();

    // DT_LEFT, DT_CENTER or DT_RIGHT.
    void SetLineFormat(UINT format);
    UINT GetLineFormat() const { return m_lineFormat; }
    // Shows or removes the scroll bar at the right edge.
    void ShowScrollBar(bool show);
    CZelScrollBar* GetScrollBar() { return m_scrollBar.m_hWnd != nullptr ? &m_scrollBar : nullptr; }
    // The area the lines are drawn in (the client area without the scroll bar).
    RECT GetTextArea() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelRichEdit"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    static std::vector<CString> SplitLines(const char* text);
    void TrimToLimit();
    void OnVScroll(WORD code, int thumb);
    void UpdateScrollBar();
    void PlaceScrollBar();

    std::vector<CString> m_lines;
    int m_first = 0;
    UINT m_lineFormat = 0;  // DT_LEFT
    int m_lineHeight = 0;   // of the current font; 0 until measured
    CZelScrollBar m_scrollBar;
};
