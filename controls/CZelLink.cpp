#include "controls/CZelLink.h"

#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelLink, CZelStatic)

LRESULT CZelLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE: {
            RECT text = GetTextRect();
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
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

void CZelLink::SetHover(bool hover) {
    if (m_hover == hover) return;
    m_hover = hover;
    Invalidate();
}
