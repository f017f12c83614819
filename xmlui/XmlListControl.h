// Descriptor of a list control (CTRL_TYPE_LISTVIEW). Besides the common
// property elements it takes, kept as written for the control to read:
// - "ELEMENT": an element of the list's cells: "type" (LCTYPE_*), "caption",
//   "imageIndex", "align" (LCA_* combined), "hmargin", "vmargin", "cx", "cy";
// - "COLUMN": a column of the list: "caption", "cx" (width), "align";
// - "SCROLL": its scroll bar: "type" (SBS_* styles), "image".
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlListControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"ELEMENT", "COLUMN", "SCROLL"};

    XmlListControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
