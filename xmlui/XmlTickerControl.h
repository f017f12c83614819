// Descriptor of a ticker (CTRL_TYPE_TICKER). Besides the common
// property elements it takes, kept as written for the control to read:
// - "SCROLLINFO": the scrolling: "type" (TICKER_TYPE_* direction);
// - "MESSAGE": a message shown in turn: "text" and "timeout" (a constant
//   such as INFINITE, or a number).
#pragma once

#include "xmlui/XmlDescriptor.h"

class XmlTickerControl : public XmlDescriptor {
public:
    static constexpr const char* TypeElements[] = {"SCROLLINFO", "MESSAGE"};

    XmlTickerControl() : XmlDescriptor(TypeElements) {}
    XmlDescriptor* Clone(LONG shareParts) const override { return CloneAs(*this, shareParts); }
};
