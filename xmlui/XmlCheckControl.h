// Descriptor of a check box (CTRL_TYPE_CHECK): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlCheckControl : public XmlDescriptor {
public:
    XmlCheckControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
