// Check box built from a CTRL_TYPE_CHECK descriptor: caption, font and its
// background image ("BG" "image") as its face.
#pragma once

#include "controls/CZelCheckBox.h"
#include "xmlui/XmlControlWnd.h"

class XmlCheck : public CZelCheckBox, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlCheck)
public:
    XmlCheck() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelCheckBox::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};
