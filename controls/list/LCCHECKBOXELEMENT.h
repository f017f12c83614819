// A window element whose child is a framework control (CZelCheckBox, style
// 0x40010003: child, tab stop, automatic check box).
#pragma once

#include "controls/CZelCheckBox.h"
#include "controls/list/LCWINDOWELEMENT.h"

class LCCHECKBOXELEMENT : public LCWINDOWELEMENT {
public:
    static constexpr DWORD kStyle = 0x40010003;

    LCCHECKBOXELEMENT() : LCWINDOWELEMENT(LCTYPE_CHECKBOX) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    BOOL CreateWindow(CWnd* parent, UINT id) override;
    // 12. A new CZelCheckBox under `parent` with the element's style and its
    // stored size, or null.
    virtual CZelCheckBox* CreateCheckBox(CWnd* parent, UINT id);

    CZelCheckBox* GetControl() const { return static_cast<CZelCheckBox*>(GetWindow()); }
};
