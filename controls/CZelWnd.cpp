/*
 * Implements the skinned window. Setters store a background source or title property and
 * invalidate with erase, so the next WM_ERASEBKGND draws the background layers and WM_PAINT draws
 * the title. WindowProc handles erase, paint, print-client and font messages itself and passes
 * everything else to CWnd. The font from WM_SETFONT is only kept, not owned, and is selected into
 * the context only while the title is drawn.
 */
#include "controls/CZelWnd.h"

#include "controls/CZelFacePainter.h"
#include "controls/CZelImagePainter.h"
#include "platform/CWinThread.h"

IMPLEMENT_DYNCREATE(CZelWnd, CWnd)

BOOL CZelWnd::RegisterWindowClass() {
    WNDCLASS existing{};
    // An already registered class counts as success, so calling this again does not fail.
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

void CZelWnd::SetTitleColor(COLORREF color) {
    m_titleColor = color;
    Repaint();
}

void CZelWnd::SetBackBuffer(const char* image, POINT offset) {
    m_backBuffer = image;
    m_backBufferOffset = offset;
    Repaint();
}

bool CZelWnd::HasBackground() const {
    // Any one of the four sources makes the window draw its own background.
    return !m_backImage.IsEmpty() || m_backBitmap != nullptr || m_backColor != NoColor || !m_backBuffer.IsEmpty();
}

BOOL CZelWnd::OnEraseBkgnd(HDC dc) {
    // Without a background, FALSE lets WindowProc pass WM_ERASEBKGND on to CWnd.
    if (!HasBackground()) return FALSE;
    if (dc == nullptr) return TRUE;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // Layers go from back to front; each later one draws over the earlier ones.
    if (m_backColor != NoColor) CZelFacePainter::Fill(dc, client, m_backColor);
    if (!m_backBuffer.IsEmpty()) DrawBackBuffer(dc, client);
    if (m_backBitmap != nullptr) DrawBackBitmap(dc);
    if (!m_backImage.IsEmpty()) CZelImagePainter::DrawCell(dc, client.left, client.top, m_backImage, m_backImageStyle, 0);
    return TRUE;
}

void CZelWnd::DrawBackBuffer(HDC dc, const RECT& client) const {
    std::shared_ptr<const CZelSkinPicture> picture = CZelSkinPicture::Load(m_backBuffer);
    if (!picture) return;
    // The source is the client-sized part of the image at the offset: offset (10, 20) with a 100 x
    // 50 client takes {10, 20, 110, 70}.
    const RECT source{m_backBufferOffset.x, m_backBufferOffset.y, m_backBufferOffset.x + client.right - client.left,
                      m_backBufferOffset.y + client.bottom - client.top};
    CZelImagePainter::DrawPart(dc, client, *picture, source, CZelImageStyle{});
}

void CZelWnd::DrawBackBitmap(HDC dc) const {
    HDC source = ::CreateCompatibleDC(dc);
    if (source == nullptr) return;
    HGDIOBJ previous = ::SelectObject(source, m_backBitmap);
    if (previous != nullptr) {
        RECT client{};
        ::GetClientRect(m_hWnd, &client);
        // Pixels beyond the bitmap are not copied.
        ::BitBlt(dc, client.left, client.top, client.right - client.left, client.bottom - client.top, source, 0, 0,
                 SRCCOPY);
        ::SelectObject(source, previous);
    }
    ::DeleteDC(source);
}

void CZelWnd::OnPaint(HDC dc) {
    if (m_title.IsEmpty()) return;
    // The window's font is selected only when one was set; the previous font is restored
    // afterwards.
    HGDIOBJ previous = m_font != nullptr ? ::SelectObject(dc, m_font) : nullptr;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // The title is clipped to the area from its position to the client's bottom-right corner.
    RECT area{m_titlePosition.x, m_titlePosition.y, client.right, client.bottom};
    CZelFacePainter::Text(dc, m_title, area, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP, m_titleColor);
    if (previous != nullptr) ::SelectObject(dc, previous);
}

LRESULT CZelWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // Returning 1 reports the background erased; otherwise the message goes on to CWnd.
            if (OnEraseBkgnd(reinterpret_cast<HDC>(wParam))) return 1;
            break;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = ::BeginPaint(m_hWnd, &paint);
            if (dc != nullptr) OnPaint(dc);
            ::EndPaint(m_hWnd, &paint);
            return 0;
        }
        case WM_PRINTCLIENT: {
            auto dc = reinterpret_cast<HDC>(wParam);
            if (dc == nullptr) return 0;
            // Erasing first puts the background under the title, as a normal erase-then-paint
            // would.
            if (lParam & PRF_ERASEBKGND) OnEraseBkgnd(dc);
            OnPaint(dc);
            return 0;
        }
        case WM_SETFONT:
            m_font = reinterpret_cast<HFONT>(wParam);
            // The low word of lParam is WM_SETFONT's redraw flag.
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) Repaint();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
