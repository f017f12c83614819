// Descriptor of a push button (CTRL_TYPE_BUTTON): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlButtonControl : public XmlDescriptor {
public:
    XmlButtonControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
