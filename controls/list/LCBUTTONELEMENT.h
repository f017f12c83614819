// A window element whose child is a framework control (CZelButton, style
// 0x40010000: child, tab stop, push button).
#pragma once

#include "controls/CZelButton.h"
#include "controls/list/LCWINDOWELEMENT.h"

class LCBUTTONELEMENT : public LCWINDOWELEMENT {
public:
    static constexpr DWORD kStyle = 0x40010000;

    LCBUTTONELEMENT() : LCWINDOWELEMENT(LCTYPE_BUTTON) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    BOOL CreateWindow(CWnd* parent, UINT id) override;
    // 12. A new CZelButton under `parent` with the element's style and its
    // stored size, or null.
    virtual CZelButton* CreateButton(CWnd* parent, UINT id);

    CZelButton* GetControl() const { return static_cast<CZelButton*>(GetWindow()); }
};
