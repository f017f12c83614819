// Descriptor of an avatar box (CTRL_TYPE_AVATAR): the common property
// elements only.
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlAvatarControl : public XmlDescriptor {
public:
    XmlAvatarControl() = default;
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
