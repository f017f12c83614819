// Descriptor of a static text (CTRL_TYPE_TEXT): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlTextControl : public XmlDescriptor {
public:
    XmlTextControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
