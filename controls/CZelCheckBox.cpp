#include "controls/CZelCheckBox.h"

IMPLEMENT_DYNAMIC(CZelCheckBox, CZelButton)

void CZelCheckBox::SetCheck(int state) { StoreCheck(state != static_cast<int>(BST_UNCHECKED)); }

LRESULT CZelCheckBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK:
            return GetCheck();
        case BM_SETCHECK:
            SetCheck(static_cast<int>(wParam));
            return 0;
        default:
            return CZelButton::WindowProc(message, wParam, lParam);
    }
}

void CZelCheckBox::OnClicked() {
    StoreCheck(!m_checked);
    CZelButton::OnClicked();
}

void CZelCheckBox::StoreCheck(bool checked) {
    if (m_checked == checked) return;
    m_checked = checked;
    if (m_hWnd != nullptr) Invalidate();
}
