// Descriptor of a radio button (CTRL_TYPE_RADIO): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlRadioControl : public XmlDescriptor {
public:
    XmlRadioControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
