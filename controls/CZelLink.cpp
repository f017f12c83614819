/*
 * Tracks whether the pointer is over the text rectangle and repaints on each change. It draws the
 * text in the current colour and, while hovered, a one-pixel line in the same colour unless the
 * font is underlined.
 */
#include "controls/CZelLink.h"

#include "controls/CZelFacePainter.h"
#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelLink, CZelStatic)

LRESULT CZelLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE: {
            RECT text = GetTextRect();
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Half-open test: a point on the text's right or bottom edge counts as outside.
            SetHover(point.x >= text.left && point.x < text.right && point.y >= text.top && point.y < text.bottom);
            return 0;
        }
        case WM_MOUSELEAVE:
            SetHover(false);
            return 0;
        default:
            return CZelStatic::WindowProc(message, wParam, lParam);
    }
}

void CZelLink::OnClicked() { NotifyParent(STN_CLICKED); }

void CZelLink::SetHoverColor(COLORREF color) {
    m_hoverColor = color;
    if (m_hWnd != nullptr && m_hover) Invalidate();
}

void CZelLink::SetHover(bool hover) {
    if (m_hover == hover) return;
    m_hover = hover;
    // Asked for only when the pointer enters, so one WM_MOUSELEAVE ends the hover.
    if (hover) TrackMouseLeave();
    Invalidate();
}

bool CZelLink::FontIsUnderlined() const {
    LOGFONT font{};
    return GetFont() != nullptr && ::GetObject(GetFont(), sizeof(font), &font) != 0 && font.lfUnderline != 0;
}

void CZelLink::OnPaintControl(HDC dc, const RECT& client) {
    DrawWindowText(dc, client, GetDrawColor());
    if (!m_hover || FontIsUnderlined()) return;
    TEXTMETRIC metrics{};
    if (!::GetTextMetrics(dc, &metrics)) return;
    const RECT text = GetTextRect();
    // tmAscent from the text top is the baseline; one more pixel puts the line just under it.
    const LONG y = text.top + metrics.tmAscent + 1;
    CZelFacePainter::Fill(dc, RECT{text.left, y, text.right, y + 1}, GetDrawColor());
}
