// Descriptor of a scroll bar (CTRL_TYPE_SCROLL). Besides the common
// property elements it takes, kept as written for the control to read:
// - "SCROLL": "type" (SBS_* styles), "image".
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlScrollControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"SCROLL"};

    XmlScrollControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
