/*
 * Implements the tool tip's window. ShowAt stores the text as the window text, sizes the window
 * from the measured text and shows it without activating. Painting reads the text back from the
 * window, and WM_SETTEXT invalidates it. Clicks and Hide only hide the tip; its text stays.
 */
#include "controls/CZelToolTip.h"

#include "controls/CZelPaint.h"
#include "platform/WinGdi.h"

IMPLEMENT_DYNAMIC(CZelToolTip, CZelControlWnd)

BOOL CZelToolTip::Create(CWnd* owner) {
    const HWND ownerWindow = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    return CreateOfClass(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WS_POPUP, RECT{0, 0, 0, 0}, ownerWindow, 0, "");
}

SIZE CZelToolTip::GetWindowSize(SIZE size) {
    // Padding plus a one-pixel frame on each side: with kPadding 3, a 50 x 16 text gives a 58 x 24
    // window.
    const int border = 2 * (kPadding + 1);
    return SIZE{size.cx + border, size.cy + border};
}

BOOL CZelToolTip::ShowAt(POINT screenPoint, LPCSTR text) {
    if (m_hWnd == nullptr) return FALSE;
    SetWindowText(text == nullptr ? "" : text);
    SIZE extent = CZelPaint::MeasureText(m_hWnd, GetFont(), text);
    // The height comes from the font's line height, not the measured text, so every tip is one
    // line high, even with empty text.
    extent.cy = CZelPaint::LineHeight(m_hWnd, GetFont());
    const SIZE size = GetWindowSize(extent);
    POINT at{screenPoint.x, screenPoint.y + kOffsetY};
    HWND parent = ::GetParent(m_hWnd);
    // A child tip is placed in its parent's client coordinates; a pop-up keeps screen coordinates.
    if ((GetStyle() & WS_CHILD) && parent != nullptr) ::ScreenToClient(parent, &at);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE);
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    Invalidate();
    return TRUE;
}

void CZelToolTip::Hide() {
    if (m_hWnd != nullptr) ::ShowWindow(m_hWnd, SW_HIDE);
}

CString CZelToolTip::GetTipText() const {
    CString text;
    if (m_hWnd != nullptr) GetWindowText(text);
    return text;
}

LRESULT CZelToolTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A tip never takes the mouse away from what it describes: clicks hide it.
    if (message == WM_LBUTTONDOWN) {
        Hide();
        return 0;
    }
    LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT) Invalidate();
    return result;
}

void CZelToolTip::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, kBackground);
    CZelPaint::Frame(dc, client, kFrame);
    CZelPaint::Text(dc, GetTipText(), CZelPaint::Deflate(client, kPadding + 1),
                    DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
}
