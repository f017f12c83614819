// Text drawing built from a CTRL_TYPE_TEXTDRAW descriptor: the caption
// through the string tables, placed by "ALIGN" "align" (TDA_*), on the
// background colour ("BG" "color") when there is one.
#pragma once

#include "controls/CZelTextDraw.h"
#include "xmlui/XmlControlWnd.h"

class XmlTextDraw : public CZelTextDraw, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlTextDraw)
public:
    XmlTextDraw() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelTextDraw::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};
