// Combo box built from a CTRL_TYPE_COMBOBOX descriptor: its styles (CBS_*),
// font, and the items of its "ITEM" elements in file order: "text" (a
// string identifier or literal text) and "data" (the item data, a number).
#pragma once

#include "controls/CZelComboBox.h"
#include "xmlui/XmlControlWnd.h"

class XmlComboBox : public CZelComboBox, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlComboBox)
public:
    XmlComboBox() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelComboBox::Create;

    // Adds the descriptor's items.
    BOOL OnInitWindow() override;

protected:
    CString InitialText(const XmlDescriptorProperty& property) const override;
};
