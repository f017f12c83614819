// Format-drawing control built from a CTRL_TYPE_FORMATDRAW descriptor: its
// background image ("BG" "image", first cell) drawn under the format
// description, which comes later (SetFormat); until then its caption (a
// "\n" in it breaks the line) is its one text item.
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

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};
