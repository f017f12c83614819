/*
 * Check box behaviour over the button base: a stored check state that clicks toggle, BM_GETCHECK
 * and BM_SETCHECK answer, and painting draws as a box or picture cell beside the caption.
 */
#include "controls/CZelCheckBox.h"

#include "controls/CZelFacePainter.h"
#include "controls/CZelImagePainter.h"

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

// The state flips before the base sends BN_CLICKED, so a parent reading BM_GETCHECK in its handler
// sees the new state.
void CZelCheckBox::OnClicked() {
    StoreCheck(!m_checked);
    CZelButton::OnClicked();
}

// Also usable before the window exists: the state is kept and only repainting waits for a window.
void CZelCheckBox::StoreCheck(bool checked) {
    if (m_checked == checked) return;
    m_checked = checked;
    if (m_hWnd != nullptr) Invalidate();
}

// Checked adds 1 and disabled adds 2: checked and disabled gives cell 3.
UINT CZelCheckBox::CellOf(bool checked, bool enabled) { return (checked ? 1u : 0u) + (enabled ? 0u : 2u); }

void CZelCheckBox::DrawPlainBox(HDC dc, int x, int y, bool checked, bool enabled) const {
    CZelFacePainter::CheckBox(dc, x, y, checked, enabled);
}

void CZelCheckBox::OnPaintControl(HDC dc, const RECT& client) {
    const bool enabled = IsWindowEnabled() != FALSE;
    SIZE box{CZelFacePainter::kBoxSize, CZelFacePainter::kBoxSize};
    if (HasImage()) box = CZelImagePainter::CellSize(GetImagePath(), GetImageStyle());
    // Centres the box in height: a 20-pixel client and a 12-pixel cell give client.top + 4.
    const int top = static_cast<int>(client.top + (client.bottom - client.top - box.cy) / 2);
    if (HasImage())
        CZelImagePainter::DrawCell(dc, client.left, top, GetImagePath(), GetImageStyle(), CellOf(m_checked, enabled));
    else
        DrawPlainBox(dc, client.left, top, m_checked, enabled);
    CString caption;
    GetWindowText(caption);
    RECT text{client.left + box.cx + kCaptionGap, client.top, client.right, client.bottom};
    CZelFacePainter::Text(dc, caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, CaptionColor());
}
