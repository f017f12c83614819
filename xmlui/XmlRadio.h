// Radio button built from a CTRL_TYPE_RADIO descriptor: caption, font and its
// background image ("BG" "image") as its face. Radio buttons group by
// WS_GROUP in their styles (see CZelRadioButton).
#pragma once

#include "controls/CZelRadioButton.h"
#include "xmlui/XmlControlWnd.h"

class XmlRadio : public CZelRadioButton, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlRadio)
public:
    XmlRadio() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelRadioButton::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
};
