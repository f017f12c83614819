/*
 * Single-line text control. OnPaintControl fills the optional background, then measures the text
 * from GetDrawnText and places it through GetTextRect. A subclass can therefore change what is
 * drawn without changing how it is placed.
 */
#include "controls/CZelTextDraw.h"

#include "controls/CZelPaint.h"
#include "platform/WinGdi.h"

IMPLEMENT_DYNAMIC(CZelTextDraw, CZelControlWnd)

BOOL CZelTextDraw::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id, text);
}

void CZelTextDraw::SetAlign(DWORD align) {
    m_align = align;
    if (m_hWnd != nullptr) Invalidate();
}

void CZelTextDraw::SetBackground(COLORREF color) {
    m_background = color;
    if (m_hWnd != nullptr) Invalidate();
}

RECT CZelTextDraw::GetTextRect(const RECT& client, SIZE size) const {
    return CZelTextAlign::Place(client, size, m_align);
}

LRESULT CZelTextDraw::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT) Invalidate();
    return result;
}

CString CZelTextDraw::GetDrawnText() const {
    CString text;
    GetWindowText(text);
    return text;
}

void CZelTextDraw::OnPaintControl(HDC dc, const RECT& client) {
    if (m_background != kNoBackground) CZelPaint::Fill(dc, client, m_background);
    const CString text = GetDrawnText();
    SIZE size = CZelPaint::MeasureText(dc, text);
    // The line height replaces the measured height, so vertical placement is the same for any
    // text, an empty one included.
    size.cy = CZelPaint::LineHeight(dc);
    const RECT place = GetTextRect(client, size);
    // DT_NOCLIP is used because the placed rectangle may stick out of the client area when the
    // text is larger than it.
    CZelPaint::Text(dc, text, place, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP | DT_NOCLIP);
}
