// Link built from a CTRL_TYPE_LINK descriptor: its caption (a string identifier
// or literal text) and font; clicks notify the parent.
#pragma once

#include "controls/CZelLink.h"
#include "xmlui/XmlControlWnd.h"

class XmlLink : public CZelLink, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlLink)
public:
    XmlLink() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelLink::Create;
};
