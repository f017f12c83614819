#include "controls/CZelWnd.h"

#include "platform/CWinThread.h"

IMPLEMENT_DYNCREATE(CZelWnd, CWnd)

BOOL CZelWnd::RegisterWindowClass() {
    WNDCLASS existing{};
    if (GetClassInfo(AfxGetInstanceHandle(), ClassName, &existing)) return TRUE;
    WNDCLASS wndClass{};
    wndClass.style = CS_DBLCLKS;
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.lpszClassName = ClassName;
    return RegisterClass(&wndClass) != 0 ? TRUE : FALSE;
}

void CZelWnd::Repaint() {
    if (m_hWnd != nullptr) ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CZelWnd::SetBackImage(const char* name) {
    m_backImage = name;
    Repaint();
}

void CZelWnd::SetBackBitmap(HBITMAP bitmap) {
    m_backBitmap = bitmap;
    Repaint();
}

void CZelWnd::SetBackColor(COLORREF color) {
    m_backColor = color;
    Repaint();
}

void CZelWnd::SetTitle(const char* text) {
    m_title = text;
    Repaint();
}

void CZelWnd::SetTitlePosition(POINT position) {
    m_titlePosition = position;
    Repaint();
}

void CZelWnd::SetBackBuffer(const char* image, POINT offset) {
    m_backBuffer = image;
    m_backBufferOffset = offset;
    Repaint();
}

bool CZelWnd::HasBackground() const {
    return !m_backImage.IsEmpty() || m_backBitmap != nullptr || m_backColor != NoColor || !m_backBuffer.IsEmpty();
}

BOOL CZelWnd::OnEraseBkgnd(HDC /*dc*/) { return HasBackground() ? TRUE : FALSE; }

void CZelWnd::OnPaint(HDC dc) {
    if (m_title.IsEmpty()) return;
    HGDIOBJ previous = m_font != nullptr ? ::SelectObject(dc, m_font) : nullptr;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    RECT area{m_titlePosition.x, m_titlePosition.y, client.right, client.bottom};
    ::DrawText(dc, m_title, -1, &area, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    if (previous != nullptr) ::SelectObject(dc, previous);
}

LRESULT CZelWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            if (OnEraseBkgnd(reinterpret_cast<HDC>(wParam))) return 1;
            break;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = ::BeginPaint(m_hWnd, &paint);
            if (dc != nullptr) OnPaint(dc);
            ::EndPaint(m_hWnd, &paint);
            return 0;
        }
        case WM_SETFONT:
            m_font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) Repaint();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
