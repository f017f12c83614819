// Tool tip built from a CTRL_TYPE_TOOLTIP descriptor: a child control that
// shows its caption (through the string tables) where its rectangle is.
#pragma once

#include "controls/CZelToolTip.h"
#include "xmlui/XmlControlWnd.h"

class XmlToolTip : public CZelToolTip, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlToolTip)
public:
    XmlToolTip() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelToolTip::Create;
};
