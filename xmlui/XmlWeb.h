// Web frame built from a CTRL_TYPE_WEB descriptor: its caption (through the
// string tables) is the address it shows.
#pragma once

#include "controls/CZelWebFrame.h"
#include "xmlui/XmlControlWnd.h"

class XmlWeb : public CZelWebFrame, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlWeb)
public:
    XmlWeb() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelWebFrame::Create;
};
