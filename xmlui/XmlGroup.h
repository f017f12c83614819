// Group box built from a CTRL_TYPE_GROUP descriptor: its caption through the
// string tables.
#pragma once

#include "controls/CZelGroupBox.h"
#include "xmlui/XmlControlWnd.h"

class XmlGroup : public CZelGroupBox, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlGroup)
public:
    XmlGroup() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelGroupBox::Create;
};
