// Descriptor of a combo box (CTRL_TYPE_COMBOBOX). Besides the common
// property elements it takes, kept as written for the control to read:
// - "ITEM": an item of the list, in order: "text" (a string identifier or
//   literal text) and "data" (the item data, as text);
// - "SCROLL": the drop-down list's scroll bar: "type" (SBS_* styles), "image";
// - "IME": the input mode of the edit field: "code" (IME_CMODE_* constant).
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlComboBoxControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"ITEM", "SCROLL", "IME"};

    XmlComboBoxControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
