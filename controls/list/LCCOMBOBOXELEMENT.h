// A window element whose child is a framework control (CZelComboBox, style
// 0x40210003: child, vertical scroll, tab stop, drop-down list).
#pragma once

#include "controls/CZelComboBox.h"
#include "controls/list/LCWINDOWELEMENT.h"

class LCCOMBOBOXELEMENT : public LCWINDOWELEMENT {
public:
    static constexpr DWORD kStyle = 0x40210003;

    LCCOMBOBOXELEMENT() : LCWINDOWELEMENT(LCTYPE_COMBOBOX) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    BOOL CreateWindow(CWnd* parent, UINT id) override;
    // 12. A new CZelComboBox under `parent` with the element's style and its
    // stored size, or null.
    virtual CZelComboBox* CreateComboBox(CWnd* parent, UINT id);

    CZelComboBox* GetControl() const { return static_cast<CZelComboBox*>(GetWindow()); }
};
