// Colour picker built from a CTRL_TYPE_SELCOLOR descriptor with the default
// palette.
#pragma once

#include "controls/CZelColorPicker.h"
#include "xmlui/XmlControlWnd.h"

class XmlSelectColor : public CZelColorPicker, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlSelectColor)
public:
    XmlSelectColor() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelColorPicker::Create;
};
