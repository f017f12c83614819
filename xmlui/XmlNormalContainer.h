// Descriptor of a normal window container (CTRL_TYPE_NORMAL): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlNormalContainer : public XmlDescriptor {
public:
    XmlNormalContainer() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
