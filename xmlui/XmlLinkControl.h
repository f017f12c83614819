// Descriptor of a link (CTRL_TYPE_LINK): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlLinkControl : public XmlDescriptor {
public:
    XmlLinkControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
