// Scroll bar built from a CTRL_TYPE_SCROLL descriptor: the "SCROLL" element's
// "type" (SBS_* styles) joins the window style, its "image" is kept.
#pragma once

#include "controls/CZelScrollBar.h"
#include "xmlui/XmlControlWnd.h"

class XmlScroll : public CZelScrollBar, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlScroll)
public:
    XmlScroll() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelScrollBar::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
    BOOL OnInitWindow() override;
};
