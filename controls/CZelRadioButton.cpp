#include "controls/CZelRadioButton.h"

#include <vector>

#include "controls/CZelFacePainter.h"

IMPLEMENT_DYNAMIC(CZelRadioButton, CZelCheckBox)

namespace {

// The sibling windows of `window` in the group that holds it, itself
// included: from the nearest sibling at or before it with WS_GROUP (or the
// first sibling) up to the next sibling with WS_GROUP.
std::vector<HWND> GroupOf(HWND window) {
    std::vector<HWND> group;
    bool found = false;
    for (HWND sibling = ::GetWindow(window, GW_HWNDFIRST); sibling != nullptr;
         sibling = ::GetWindow(sibling, GW_HWNDNEXT)) {
        bool starts = (::GetWindowLongPtr(sibling, GWL_STYLE) & WS_GROUP) != 0;
        if (starts && !group.empty()) {
            if (found) break;
            group.clear();
        }
        group.push_back(sibling);
        if (sibling == window) found = true;
    }
    return found ? group : std::vector<HWND>{window};
}

}  // namespace

void CZelRadioButton::SetCheck(int state) {
    bool checked = state != static_cast<int>(BST_UNCHECKED);
    StoreCheck(checked);
    if (checked) UncheckGroup();
}

void CZelRadioButton::OnClicked() {
    SetCheck(static_cast<int>(BST_CHECKED));
    CZelButton::OnClicked();
}

void CZelRadioButton::UncheckGroup() {
    if (m_hWnd == nullptr) return;
    for (HWND sibling : GroupOf(m_hWnd)) {
        if (sibling == m_hWnd) continue;
        auto* radio = dynamic_cast<CZelRadioButton*>(CWnd::FromHandlePermanent(sibling));
        if (radio != nullptr) radio->StoreCheck(false);
    }
}

void CZelRadioButton::DrawPlainBox(HDC dc, int x, int y, bool checked, bool enabled) const {
    CZelFacePainter::RadioBox(dc, x, y, checked, enabled);
}
