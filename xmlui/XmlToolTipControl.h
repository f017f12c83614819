// Descriptor of a tool tip (CTRL_TYPE_TOOLTIP): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlToolTipControl : public XmlDescriptor {
public:
    XmlToolTipControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
