/*
 * Base window for drawn controls. It registers one window class per class name and creates the
 * window as a child or a pop-up. It then routes messages: it keeps the font, tracks left-button
 * presses, and turns a release inside an enabled control into OnClicked. WM_PAINT draws the
 * parent's background and then calls PaintInto, which saves the context's state, calls the virtual
 * OnPaintControl and restores the state. WM_PRINTCLIENT skips the background. Subclasses supply
 * the class name and the painting.
 */
#include "controls/CZelControlWnd.h"

#include "platform/CWinThread.h"

IMPLEMENT_DYNAMIC(CZelControlWnd, CWnd)

namespace {

// The window classes of the controls answer through the framework's window
// procedure once created; what an object leaves goes to DefWindowProc.
bool RegisterControlClass(LPCSTR className) {
    WNDCLASS existing{};
    // A class that is already registered under this name is reused as it is.
    if (GetClassInfo(AfxGetInstanceHandle(), className, &existing)) return true;
    WNDCLASS wndClass{};
    wndClass.style = CS_DBLCLKS;
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.lpszClassName = className;
    return RegisterClass(&wndClass) != 0;
}

}  // namespace

BOOL CZelControlWnd::CreateControl(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                                   LPCSTR text) {
    // The parent must be a live window before a child can be created under it.
    if (parent == nullptr || !::IsWindow(parent->GetSafeHwnd())) return FALSE;
    return CreateOfClass(exStyle, style | WS_CHILD, rect, parent->GetSafeHwnd(), id, text);
}

BOOL CZelControlWnd::CreateOfClass(DWORD exStyle, DWORD style, const RECT& rect, HWND parent, UINT id,
                                   LPCSTR text) {
    // An object holds at most one window; a second create fails without touching the first.
    if (m_hWnd != nullptr) return FALSE;
    LPCSTR className = GetControlClassName();
    if (!RegisterControlClass(className)) return FALSE;
    // The rectangle becomes an origin plus a width and height. The identifier travels in the menu
    // argument, which Windows reads as the control ID for a child window.
    return CreateEx(exStyle, className, text == nullptr ? "" : text, style, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, parent,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

LRESULT CZelControlWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            // The handle is kept as given, and nothing here deletes it.
            m_font = reinterpret_cast<HFONT>(wParam);
            // The low word of lParam is WM_SETFONT's redraw flag.
            if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) Invalidate();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        case WM_PAINT:
            Paint();
            return 0;
        case WM_PRINTCLIENT:
            PaintInto(reinterpret_cast<HDC>(wParam));
            return 0;
        // With CS_DBLCLKS a fast second click arrives as WM_LBUTTONDBLCLK instead of a second
        // WM_LBUTTONDOWN, so both start a press.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown();
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(lParam);
            return 0;
        // These cases break instead of returning, so CWnd also processes the message.
        case WM_CANCELMODE:
        case WM_KILLFOCUS:
            CancelPress();
            break;
        case WM_ENABLE:
            // Only disabling ends a press, but both enabling and disabling repaint.
            if (wParam == FALSE) CancelPress();
            Invalidate();
            break;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CZelControlWnd::OnPaintControl(HDC /*dc*/, const RECT& /*client*/) {}

void CZelControlWnd::NotifyParent(WORD code) const {
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr) return;
    ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), code),
                  reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CZelControlWnd::IsInClient(POINT point) const {
    RECT client{};
    GetClientRect(&client);
    // The right and bottom edges are exclusive: in a client 100 pixels wide, x 100 lies outside.
    return point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
}

void CZelControlWnd::CancelPress() {
    // Without a press nothing changes, and no repaint is queued.
    if (!m_pressed) return;
    m_pressed = false;
    Invalidate();
}

void CZelControlWnd::OnButtonDown() {
    if (!IsWindowEnabled()) return;
    m_pressed = true;
    Invalidate();
}

void CZelControlWnd::OnButtonUp(LPARAM lParam) {
    // A release with no press recorded does nothing; this covers a press that was cancelled or
    // that started outside the control.
    if (!m_pressed) return;
    m_pressed = false;
    Invalidate();
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The click may end the control (a parent that closes on it): nothing
    // touches the object after OnClicked.
    if (IsWindowEnabled() && IsInClient(point)) OnClicked();
}

void CZelControlWnd::SetTextColor(COLORREF color) {
    m_textColor = color;
    if (m_hWnd != nullptr) Invalidate();
}

void CZelControlWnd::TrackMouseLeave() const {
    // TME_LEAVE requests one WM_MOUSELEAVE, so tracking has to be asked for again after each
    // leave.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&track);
}

void CZelControlWnd::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc == nullptr) return;
    // Only WM_PAINT counts here; WM_PRINTCLIENT calls PaintInto without counting.
    ++m_paintCount;
    // The background goes in first so that the face is drawn over it.
    PaintParentBackground(dc);
    PaintInto(dc);
    ::EndPaint(m_hWnd, &paint);
}

// A parent that clips its children leaves a control's place unpainted: what
// shows where the face does not cover it (around text, through a picture's
// transparent parts) is the parent's background, erased into the control's
// context at the control's offset in the parent.
void CZelControlWnd::PaintParentBackground(HDC dc) const {
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr) return;
    POINT offset{0, 0};
    ::MapWindowPoints(m_hWnd, parent, &offset, 1);
    POINT origin{};
    // Setting the origin to 0,0 returns the old origin. If that call fails, the context is left
    // unchanged and no background is drawn.
    if (!::SetViewportOrgEx(dc, 0, 0, &origin)) return;
    ::SetViewportOrgEx(dc, origin.x - offset.x, origin.y - offset.y, nullptr);
    ::SendMessage(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ::SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

BOOL CZelControlWnd::PaintInto(HDC dc) {
    if (dc == nullptr || m_hWnd == nullptr) return FALSE;
    HGDIOBJ previous = m_font != nullptr ? ::SelectObject(dc, m_font) : nullptr;
    // The text colour, background colour and mode are saved because OnPaintControl may change
    // them.
    const COLORREF textColor = ::GetTextColor(dc);
    const COLORREF bkColor = ::GetBkColor(dc);
    const int bkMode = ::GetBkMode(dc);
    RECT client{};
    GetClientRect(&client);
    OnPaintControl(dc, client);
    // A failed read gives 0 for the mode or CLR_INVALID for a colour, and such values are not
    // written back.
    if (bkMode != 0) ::SetBkMode(dc, bkMode);
    if (bkColor != CLR_INVALID) ::SetBkColor(dc, bkColor);
    if (textColor != CLR_INVALID) ::SetTextColor(dc, textColor);
    if (previous != nullptr) ::SelectObject(dc, previous);
    return TRUE;
}
