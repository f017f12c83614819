// A text element with a target; underlined while hovered or pressed.
#pragma once

#include "controls/list/LCTEXTELEMENT.h"
#include "platform/CString.h"

class LCLINKELEMENT : public LCTEXTELEMENT {
public:
    LCLINKELEMENT() : LCTEXTELEMENT(LCTYPE_LINK) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    // Underline on for LCMS_PRESSED and LCMS_HOVER, off otherwise (the font
    // comes again from the font cache); answers 1.
    BOOL SetMouseState(int state) override;
    void Assign(const LCELEMENT& other) override;

    CString m_target;
};
