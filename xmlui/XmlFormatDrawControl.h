// Descriptor of a format-drawing control (CTRL_TYPE_FORMATDRAW): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlFormatDrawControl : public XmlDescriptor {
public:
    XmlFormatDrawControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
