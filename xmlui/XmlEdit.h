// Edit field built from a CTRL_TYPE_EDIT descriptor: its styles (ES_*), font and
// its caption as the starting text.
#pragma once

#include "controls/CZelEdit.h"
#include "xmlui/XmlControlWnd.h"

class XmlEdit : public CZelEdit, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlEdit)
public:
    XmlEdit() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelEdit::Create;
};
