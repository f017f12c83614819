/*
 * Draws the button from the image cell for its state, or as a 3D edge when no image is set. Hover
 * is tracked through mouse-move and mouse-leave messages. BM_CLICK and a space-key release become
 * a BN_CLICKED notice, but only for a created, enabled window.
 */
#include "controls/CZelButton.h"

#include "controls/CZelFacePainter.h"
#include "controls/CZelImagePainter.h"
#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelButton, CZelControlWnd)

BOOL CZelButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id, caption);
}

BOOL CZelButton::SetImage(LPCSTR path) {
    if (path == nullptr || *path == '\0') return FALSE;
    m_imagePath = path;
    if (m_hWnd != nullptr) Invalidate(TRUE);
    return TRUE;
}

// Picks the image cell index for each state: 0 normal, 1 hover, 2 pressed, 3 disabled.
UINT CZelButton::CellOf(FaceState state) {
    switch (state) {
        case FaceState::Hover:
            return 1;
        case FaceState::Pressed:
            return 2;
        case FaceState::Disabled:
            return 3;
        default:
            return 0;
    }
}

CZelButton::FaceState CZelButton::GetFaceState() const {
    // Disabled outranks pressed, and pressed outranks hover.
    if (m_hWnd != nullptr && !IsWindowEnabled()) return FaceState::Disabled;
    if (IsPressed()) return FaceState::Pressed;
    return m_hover ? FaceState::Hover : FaceState::Normal;
}

COLORREF CZelButton::CaptionColor() const {
    return m_hWnd != nullptr && !IsWindowEnabled() ? CZelFacePainter::kGrayText : GetTextColor();
}

void CZelButton::OnMouseMove(LPARAM lParam) {
    const bool inside = IsInClient(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
    // Asks for leave tracking only when the cursor enters, so WM_MOUSELEAVE later clears hover. A
    // disabled button never shows hover.
    if (inside && !m_hover && IsWindowEnabled()) TrackMouseLeave();
    SetHover(inside && IsWindowEnabled());
}

void CZelButton::SetHover(bool hover) {
    // Repaints only when hover actually changes.
    if (m_hover == hover) return;
    m_hover = hover;
    Invalidate();
}

void CZelButton::Click() {
    // A click on a button with no window or a disabled one is ignored, for BM_CLICK and the space
    // key alike.
    if (m_hWnd == nullptr || !IsWindowEnabled()) return;
    OnClicked();
}

LRESULT CZelButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_CLICK:
            Click();
            return 0;
        case BM_GETSTATE:
            // Reports the check state combined with the pushed and focus bits.
            return static_cast<LRESULT>(GetCheckState() | (IsPressed() ? BST_PUSHED : 0) |
                                        (::GetFocus() == m_hWnd ? BST_FOCUS : 0));
        case WM_MOUSEMOVE:
            OnMouseMove(lParam);
            return 0;
        case WM_MOUSELEAVE:
            SetHover(false);
            return 0;
        case WM_ENABLE:
            // Disabling clears hover so the face does not stay lit; the message still goes on to
            // the base class.
            if (wParam == FALSE) SetHover(false);
            return CZelControlWnd::WindowProc(message, wParam, lParam);
        case WM_KEYUP:
            // Only a space release clicks. Every key release is consumed here and never reaches
            // the base class.
            if (wParam == static_cast<WPARAM>(VK_SPACE)) Click();
            return 0;
        default:
            return CZelControlWnd::WindowProc(message, wParam, lParam);
    }
}

void CZelButton::OnClicked() { NotifyParent(BN_CLICKED); }

void CZelButton::OnPaintControl(HDC dc, const RECT& client) {
    const FaceState state = GetFaceState();
    RECT text = client;
    if (HasImage()) {
        CZelImagePainter::DrawCell(dc, client.left, client.top, m_imagePath, GetImageStyle(), CellOf(state));
    } else {
        CZelFacePainter::Edge3D(dc, client, state == FaceState::Pressed);
        // A pressed plain button's caption sinks with it.
        if (state == FaceState::Pressed) text = RECT{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
    }
    CString caption;
    GetWindowText(caption);
    // The caption turns grey when the window is disabled.
    CZelFacePainter::Text(dc, caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CaptionColor());
}
