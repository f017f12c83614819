// Descriptor of a picture box (CTRL_TYPE_PICTURE). Besides the common
// property elements it takes, kept as written for the control to read:
// - "DRAWMODE": the timer that animates the picture: "mode" (DRAW_MODE_*).
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlPictureControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"DRAWMODE"};

    XmlPictureControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
