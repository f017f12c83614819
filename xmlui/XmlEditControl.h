// Descriptor of an edit control (CTRL_TYPE_EDIT). Besides the common
// property elements it takes, kept as written for the control to read:
// - "IME": the input mode: "code" (IME_CMODE_* constant).
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlEditControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"IME"};

    XmlEditControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
