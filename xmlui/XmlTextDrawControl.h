// Descriptor of a text-drawing control (CTRL_TYPE_TEXTDRAW). Besides the common
// property elements it takes, kept as written for the control to read:
// - "ALIGN": "align" (TDA_* combined).
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlTextDrawControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"ALIGN"};

    XmlTextDrawControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
