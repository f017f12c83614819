/*
 * Skinned static text. Painting and GetTextRect both use the DrawText format that GetDrawFormat
 * builds from the style, so the measured rectangle matches where the text is drawn.
 */
#include "controls/CZelStatic.h"

#include "controls/CZelFacePainter.h"
#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelStatic, CZelControlWnd)

BOOL CZelStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id, text);
}

RECT CZelStatic::GetTextRect() const {
    RECT rect{};
    // Before the window exists the result is an empty rectangle; if no DC can be had, it is the
    // whole client rectangle.
    if (m_hWnd == nullptr) return rect;
    GetClientRect(&rect);
    CString text;
    GetWindowText(text);
    HDC dc = ::GetDC(m_hWnd);
    if (dc == nullptr) return rect;
    // Without the window's font in the DC, the size would be measured in the DC's default font.
    HGDIOBJ previous = GetFont() != nullptr ? ::SelectObject(dc, GetFont()) : nullptr;
    LONG width = rect.right - rect.left;
    ::DrawText(dc, text, -1, &rect, GetDrawFormat() | DT_CALCRECT);
    // DT_CALCRECT measures from the left edge; the alignment moves the text.
    LONG spare = width - (rect.right - rect.left);
    // Example: a client 100 wide with text 60 wide leaves 40 spare. SS_RIGHT shifts the text to
    // 40..100 and SS_CENTER to 20..80. Text wider than the client gives a negative spare and stays
    // at the left edge.
    LONG shift = (GetStyle() & SS_TYPEMASK) == SS_RIGHT ? spare : (GetStyle() & SS_TYPEMASK) == SS_CENTER ? spare / 2 : 0;
    if (shift > 0) {
        rect.left += shift;
        rect.right += shift;
    }
    if (previous != nullptr) ::SelectObject(dc, previous);
    ::ReleaseDC(m_hWnd, dc);
    return rect;
}

LRESULT CZelStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        // The base handler stores the text first, so the repaint asked for here draws the new
        // text.
        LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
        Invalidate();
        return result;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

void CZelStatic::OnClicked() {
    if (GetStyle() & SS_NOTIFY) NotifyParent(STN_CLICKED);
}

void CZelStatic::OnPaintControl(HDC dc, const RECT& client) { DrawWindowText(dc, client, GetTextColor()); }

void CZelStatic::DrawWindowText(HDC dc, const RECT& client, COLORREF color) const {
    CString text;
    GetWindowText(text);
    CZelFacePainter::Text(dc, text, client, GetDrawFormat(), color);
}

// DT_WORDBREAK is always set, and any style type other than SS_CENTER or SS_RIGHT draws
// left-aligned.
UINT CZelStatic::GetDrawFormat() const {
    DWORD style = GetStyle();
    UINT format = DT_WORDBREAK;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return format | DT_CENTER;
        case SS_RIGHT:
            return format | DT_RIGHT;
        default:
            return format | DT_LEFT;
    }
}
