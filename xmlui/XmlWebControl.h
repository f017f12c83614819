// Descriptor of an embedded web browser (CTRL_TYPE_WEB): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlWebControl : public XmlDescriptor {
public:
    XmlWebControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
