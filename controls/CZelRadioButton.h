// Skinned radio button. Radio buttons of one parent form groups as dialog
// controls do: a group starts at a sibling with WS_GROUP and runs, in Z
// order, up to the next one. Checking a radio button (by a click or by
// BM_SETCHECK) unchecks the other radio buttons of its group; a click on a
// checked one keeps it checked. A click sends BN_CLICKED after the change.
// Its plain box is round, with a dot when checked.
#pragma once

#include "controls/CZelCheckBox.h"

class CZelRadioButton : public CZelCheckBox {
    DECLARE_DYNAMIC(CZelRadioButton)
public:
    CZelRadioButton() = default;

    void SetCheck(int state) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelRadioButton"; }
    void OnClicked() override;
    void DrawPlainBox(HDC dc, int x, int y, bool checked, bool enabled) const override;

private:
    // Unchecks the other radio buttons of this one's group.
    void UncheckGroup();
};
