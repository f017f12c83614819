#include "controls/CZelButton.h"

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

CZelButton::FaceState CZelButton::GetFaceState() const {
    if (m_hWnd != nullptr && !IsWindowEnabled()) return FaceState::Disabled;
    return IsPressed() ? FaceState::Pressed : FaceState::Normal;
}

void CZelButton::Click() {
    if (m_hWnd == nullptr || !IsWindowEnabled()) return;
    OnClicked();
}

LRESULT CZelButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_CLICK:
            Click();
            return 0;
        case BM_GETSTATE:
            return static_cast<LRESULT>(GetCheckState() | (IsPressed() ? BST_PUSHED : 0) |
                                        (::GetFocus() == m_hWnd ? BST_FOCUS : 0));
        case WM_KEYUP:
            if (wParam == static_cast<WPARAM>(VK_SPACE)) Click();
            return 0;
        default:
            return CZelControlWnd::WindowProc(message, wParam, lParam);
    }
}

void CZelButton::OnClicked() { NotifyParent(BN_CLICKED); }

void CZelButton::OnPaintControl(HDC dc, const RECT& client) {
    CString caption;
    GetWindowText(caption);
    if (caption.IsEmpty()) return;
    RECT text = client;
    ::DrawText(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
