// Format-drawing control built from a CTRL_TYPE_FORMATDRAW descriptor; the
// format description comes later (SetFormat).
#pragma once

#include "controls/CZelFormatDraw.h"
#include "xmlui/XmlControlWnd.h"

class XmlFormatDraw : public CZelFormatDraw, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlFormatDraw)
public:
    XmlFormatDraw() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelFormatDraw::Create;
};
