/*
 * Paints the group box from the current window text each time. The frame is drawn first, its top
 * at half the line height. The caption rectangle is then filled with kBackground to cut the
 * frame's top edge, and the caption is drawn inside it.
 */
#include "controls/CZelGroupBox.h"

#include "controls/CZelPaint.h"
#include "platform/WinGdi.h"

IMPLEMENT_DYNAMIC(CZelGroupBox, CZelControlWnd)

BOOL CZelGroupBox::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id, caption);
}

RECT CZelGroupBox::GetCaptionRect(SIZE size) {
    // An empty caption has zero width, so no gap is cut and the frame stays whole. A caption 40
    // wide gives {8, 0, 52, height}.
    if (size.cx <= 0) return RECT{};
    return RECT{kCaptionIndent, 0, kCaptionIndent + size.cx + 2 * kCaptionGap, size.cy};
}

LRESULT CZelGroupBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
    // The base class stores the new text first, so the repaint shows it.
    if (message == WM_SETTEXT) Invalidate();
    return result;
}

void CZelGroupBox::OnPaintControl(HDC dc, const RECT& client) {
    CString caption;
    GetWindowText(caption);
    const int lineHeight = CZelPaint::LineHeight(dc);
    const RECT frame{client.left, client.top + GetFrameTop(lineHeight), client.right, client.bottom};
    CZelPaint::Frame(dc, frame, kFrame);
    SIZE size = CZelPaint::MeasureText(dc, caption);
    // The gap is a full line high, whatever the measured text height.
    size.cy = lineHeight;
    const RECT gap = GetCaptionRect(size);
    if (gap.right <= gap.left) return;
    CZelPaint::Fill(dc, gap, kBackground);
    const RECT text{gap.left + kCaptionGap, gap.top, gap.right - kCaptionGap, gap.bottom};
    CZelPaint::Text(dc, caption, text, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
}
