// Skinned check box: a button with a check state. A click toggles the state
// and then sends BN_CLICKED, so the parent reads the new state; BM_GETCHECK
// and BM_SETCHECK read and set it (BST_UNCHECKED or BST_CHECKED).
//
// Its face is a box at the left, centred in height, with the caption right
// of it (kCaptionGap pixels on): the plain box with a tick when checked, or
// with a face picture its cell by state (unchecked 0, checked 1, unchecked
// disabled 2, checked disabled 3; missing cells show cell 0).
#pragma once

#include "controls/CZelButton.h"

class CZelCheckBox : public CZelButton {
    DECLARE_DYNAMIC(CZelCheckBox)
public:
    static constexpr int kCaptionGap = 4;

    CZelCheckBox() = default;

    // The cell of the face picture for a check state.
    static UINT CellOf(bool checked, bool enabled);

    int GetCheck() const { return m_checked ? static_cast<int>(BST_CHECKED) : static_cast<int>(BST_UNCHECKED); }
    // Any state other than BST_UNCHECKED checks the box. Repaints on change.
    virtual void SetCheck(int state);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelCheckBox"; }
    void OnClicked() override;
    WPARAM GetCheckState() const override { return static_cast<WPARAM>(GetCheck()); }
    void OnPaintControl(HDC dc, const RECT& client) override;
    // The plain box (no face picture) at (x, y).
    virtual void DrawPlainBox(HDC dc, int x, int y, bool checked, bool enabled) const;
    // Stores the state and repaints when it changed.
    void StoreCheck(bool checked);

private:
    bool m_checked = false;
};
