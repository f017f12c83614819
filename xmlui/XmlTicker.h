// Ticker built from a CTRL_TYPE_TICKER descriptor: "SCROLLINFO" "type"
// (TICKER_TYPE_*) is the direction, right to left without the element; each
// "MESSAGE" is a message, its "text" through the string tables and its
// "timeout" a constant (INFINITE) or a number of ms.
#pragma once

#include "controls/CZelTicker.h"
#include "xmlui/XmlControlWnd.h"

class XmlTicker : public CZelTicker, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlTicker)
public:
    XmlTicker() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelTicker::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};
