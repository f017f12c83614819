// Static text built from a CTRL_TYPE_TEXT descriptor: its caption (a string
// identifier or literal text), font and alignment style (SS_*).
#pragma once

#include "controls/CZelStatic.h"
#include "xmlui/XmlControlWnd.h"

class XmlText : public CZelStatic, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlText)
public:
    XmlText() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelStatic::Create;
};
