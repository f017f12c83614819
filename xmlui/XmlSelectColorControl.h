// Descriptor of a colour picker (CTRL_TYPE_SELCOLOR): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlSelectColorControl : public XmlDescriptor {
public:
    XmlSelectColorControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
