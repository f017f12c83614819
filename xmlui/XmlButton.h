// Push button built from a CTRL_TYPE_BUTTON descriptor: caption, font and its
// background image ("BG" "image") as its face.
#pragma once

#include "controls/CZelButton.h"
#include "xmlui/XmlControlWnd.h"

class XmlButton : public CZelButton, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlButton)
public:
    XmlButton() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelButton::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};
