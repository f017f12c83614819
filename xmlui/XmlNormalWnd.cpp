/*
 * Builds a skinned window, top-level or child, from its descriptor. Create checks the descriptor
 * and parent, sets background, title and caption through the string tables, creates and registers
 * the window, then runs InitWindow. OnInitWindow sets icons, cursor and back buffer and gives the
 * focus to the first child. PreTranslateMessage cycles Tab through the window's own tab stops, and
 * the modal state disables or enables the window.
 */
#include "xmlui/XmlNormalWnd.h"

#include "xmlui/XmlImageStyle.h"
#include "xmlui/XmlStringTSystem.h"

IMPLEMENT_DYNCREATE(XmlNormalWnd, CZelWnd)


LONG XmlNormalWnd::SetTitleText(const char* text) {
    SetTitle(text);
    return 1;
}

void XmlNormalWnd::SetBackgroundBitmap(HBITMAP bitmap) { SetBackBitmap(bitmap); }

// Without a descriptor only the image is set, and the current style is kept.
void XmlNormalWnd::SetBackgroundImage(const char* name) {
    // The style first: setting the image repaints.
    if (GetDescriptor()) SetBackImageStyle(XmlImageStyle::FromBackground(*GetDescriptor()->GetProperty(), name));
    SetBackImage(SkinImagePath(name));
}

void XmlNormalWnd::SetSecondImage(const char* name) {
    m_secondImage = name;
    // Before the window exists the name is only stored; the first paint uses it.
    if (m_hWnd != nullptr) Invalidate(TRUE);
}

LRESULT XmlNormalWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every other message goes to CZelWnd unchanged.
    if (message == WM_SETCURSOR) return HandleSetCursor(m_cursor, wParam, lParam);
    return CZelWnd::WindowProc(message, wParam, lParam);
}

// The new cursor takes effect on the next WM_SETCURSOR, not immediately.
HCURSOR XmlNormalWnd::SetCursor(HCURSOR cursor) {
    HCURSOR previous = m_cursor;
    m_cursor = cursor;
    return previous;
}

void XmlNormalWnd::MoveWindow(int x, int y, int cx, int cy, UINT flags) {
    ::SetWindowPos(m_hWnd, nullptr, x, y, cx, cy, flags | SWP_NOZORDER);
}

BOOL XmlNormalWnd::Create(CWnd* parent, INT_PTR* /*modalResult*/) {
    // Fails when there is no descriptor, when the window already exists, or when the class cannot
    // be registered.
    if (!GetDescriptor() || m_hWnd != nullptr || !RegisterWindowClass()) return FALSE;
    const XmlDescriptorProperty& property = *GetDescriptor()->GetProperty();
    const bool child = (property.m_style & WS_CHILD) != 0;
    m_parentWindow = parent != nullptr ? parent->m_hWnd : nullptr;
    // A WS_CHILD descriptor needs a parent window; a top-level window may have a null parent.
    if (child && m_parentWindow == nullptr) return FALSE;
    const RECT place = PlaceIn(ParentArea(m_parentWindow, child));
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    // The caption is looked up in the string tables when they exist; otherwise the descriptor text
    // is used literally.
    const CString caption = strings != nullptr ? strings->GetString(property.m_caption) : property.m_caption;
    SetBackColor(property.m_bgColor);
    SetBackImageStyle(XmlImageStyle::FromBackground(property));
    SetBackImage(SkinImagePath(property.m_bgImage));
    SetTitle(strings != nullptr ? strings->GetString(property.m_titleText) : property.m_titleText);
    SetTitlePosition(property.m_titlePosition);
    // For a child window the HMENU argument carries the control identifier. A top-level window
    // passes 0, since there it would be a menu handle.
    const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(child ? property.m_id : 0));
    if (!CreateEx(property.m_exStyle, ClassName, caption, property.m_style, place.left, place.top,
                  place.right - place.left, place.bottom - place.top, m_parentWindow, id))
        return FALSE;
    RegisterWindow(parent);
    ApplyShape();
    // When initialization fails the window is destroyed, so a failed Create leaves no window
    // behind.
    if (!InitWindow()) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL XmlNormalWnd::OnInitWindow() {
    ApplyIcons();
    // Only a cursor that loads replaces the one stored earlier by SetCursor.
    if (HCURSOR cursor = LoadDescriptorCursor()) m_cursor = cursor;
    SetUpBackBuffer();
    if (!GetChildren().empty()) {
        HWND first = GetChildren().front()->GetXmlHwnd();
        if (first != nullptr) ::SetFocus(first);
    }
    return TRUE;
}

// "BG" "buffer" has four cases: "#PARENT", "#SELF", an image name, or empty, which leaves the
// buffer unset.
void XmlNormalWnd::SetUpBackBuffer() {
    const XmlDescriptorProperty& property = *GetDescriptor()->GetProperty();
    const POINT offset{property.m_bufferX, property.m_bufferY};
    if (property.m_buffer.CompareNoCase("#PARENT") == 0) {
        // The parent's background under this window's place in it.
        const bool child = (GetStyle() & WS_CHILD) != 0;
        // The window is moved to its computed place first; that same place is the origin of the
        // parent's image under it.
        const RECT place = PlaceIn(ParentArea(m_parentWindow, child));
        ::SetWindowPos(m_hWnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        auto* parent = dynamic_cast<CZelWnd*>(CWnd::FromHandlePermanent(m_parentWindow));
        // Uses the parent's own back buffer when it has one, else its back image; a parent that is
        // not a CZelWnd gives an empty image.
        CString image = parent != nullptr ? (parent->GetBackBuffer().IsEmpty() ? parent->GetBackImage()
                                                                                : parent->GetBackBuffer())
                                          : CString();
        // With place (10,20), "BG" offset (5,0) and a parent buffer offset of (3,4), the result is
        // (18,24).
        POINT inParent{place.left + offset.x, place.top + offset.y};
        if (parent != nullptr && !parent->GetBackBuffer().IsEmpty()) {
            inParent.x += parent->GetBackBufferOffset().x;
            inParent.y += parent->GetBackBufferOffset().y;
        }
        // Without an image of its own the window shows the parent's, drawn
        // as the parent draws it.
        if (parent != nullptr && property.m_bgImage.IsEmpty()) SetBackImageStyle(parent->GetBackImageStyle());
        SetBackBuffer(image, inParent);
    } else if (property.m_buffer.CompareNoCase("#SELF") == 0) {
        // "#SELF" buffers this window's own back image at the given offset.
        SetBackBuffer(GetBackImage(), offset);
    } else if (!property.m_buffer.IsEmpty()) {
        // A named buffer supplies the image style only when the window has no background image of
        // its own.
        if (property.m_bgImage.IsEmpty())
            SetBackImageStyle(XmlImageStyle::FromBackground(property, property.m_buffer));
        SetBackBuffer(SkinImagePath(property.m_buffer), offset);
    }
}

BOOL XmlNormalWnd::PreTranslateMessage(MSG* msg) {
    if (msg != nullptr && m_hWnd != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        HWND focus = ::GetFocus();
        // The focused window is the starting point only when it is a direct child with WS_TABSTOP;
        // otherwise the search starts from the beginning.
        const bool fromChild = focus != nullptr && ::GetParent(focus) == m_hWnd &&
                               (::GetWindowLong(focus, GWL_STYLE) & WS_TABSTOP);
        // A window without tab stops of its own leaves Tab to its parents.
        HWND next = ::GetNextDlgTabItem(m_hWnd, fromChild ? focus : nullptr, FALSE);
        // With no tab stop found, the key falls through to the base class.
        if (next != nullptr) {
            ::SetFocus(next);
            return TRUE;
        }
    }
    return CZelWnd::PreTranslateMessage(msg);
}

void XmlNormalWnd::BeginModalState() { ::EnableWindow(m_hWnd, FALSE); }

void XmlNormalWnd::EndModalState() { ::EnableWindow(m_hWnd, TRUE); }
