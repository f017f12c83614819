// Descriptor of a progress bar (CTRL_TYPE_PROGRESS): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlProgressControl : public XmlDescriptor {
public:
    XmlProgressControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
