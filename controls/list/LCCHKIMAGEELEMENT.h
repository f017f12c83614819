// A check box made of images of the list's image list: base unchecked,
// base + 1 hovered, base + 2 checked, base + 3 disabled. A click toggles
// the checked flag; while checked, mouse states change nothing.
#pragma once

#include "controls/list/LCBTNIMAGEELEMENT.h"

class LCCHKIMAGEELEMENT : public LCBTNIMAGEELEMENT {
public:
    LCCHKIMAGEELEMENT() : LCBTNIMAGEELEMENT(LCTYPE_CHKIMAGE) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    BOOL SetMouseState(int state) override;
    // Toggles the flag (checked shows base + 2), then reports the click.
    BOOL OnClick(UINT controlId, NMLISTVIEW* notification) override;
    void Assign(const LCELEMENT& other) override;

    BOOL m_checked = FALSE;
};
