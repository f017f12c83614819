// Descriptor of a group box (CTRL_TYPE_GROUP): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlGroupControl : public XmlDescriptor {
public:
    XmlGroupControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
