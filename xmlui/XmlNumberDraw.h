// Number drawing built from a CTRL_TYPE_NUMBERDRAW descriptor: the caption
// is the number, placed by "ALIGN" "align" (the TDA_* names), on the
// background colour ("BG" "color") when there is one.
#pragma once

#include "controls/CZelNumberDraw.h"
#include "xmlui/XmlControlWnd.h"

class XmlNumberDraw : public CZelNumberDraw, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlNumberDraw)
public:
    XmlNumberDraw() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelNumberDraw::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};
