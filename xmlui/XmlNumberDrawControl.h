// Descriptor of a number-drawing control (CTRL_TYPE_NUMBERDRAW). Besides the common
// property elements it takes, kept as written for the control to read:
// - "ALIGN": "align" (TDA_* combined).
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlNumberDrawControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"ALIGN"};

    XmlNumberDrawControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
