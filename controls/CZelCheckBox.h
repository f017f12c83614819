// Skinned check box: a button with a check state. A click toggles the state
// and then sends BN_CLICKED, so the parent reads the new state; BM_GETCHECK
// and BM_SETCHECK read and set it (BST_UNCHECKED or BST_CHECKED).
#pragma once

#include "controls/CZelButton.h"

class CZelCheckBox : public CZelButton {
    DECLARE_DYNAMIC(CZelCheckBox)
public:
    CZelCheckBox() = default;

    int GetCheck() const { return m_checked ? static_cast<int>(BST_CHECKED) : static_cast<int>(BST_UNCHECKED); }
    // Any state other than BST_UNCHECKED checks the box. Repaints on change.
    virtual void SetCheck(int state);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelCheckBox"; }
    void OnClicked() override;
    WPARAM GetCheckState() const override { return static_cast<WPARAM>(GetCheck()); }
    // Stores the state and repaints when it changed.
    void StoreCheck(bool checked);

private:
    bool m_checked = false;
};
