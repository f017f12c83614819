// Read-only rich view built from a CTRL_TYPE_RICHEDIT descriptor: its
// "STRING" element's "align" (HALIGN_*) aligns the lines and its "text", when
// given, is the first line; a "SCROLL" element gives it its scroll bar.
#pragma once

#include "controls/CZelRichEdit.h"
#include "xmlui/XmlControlWnd.h"

class XmlRichEdit : public CZelRichEdit, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlRichEdit)
public:
    XmlRichEdit() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelRichEdit::Create;

protected:
    void ApplyDescriptor(const XmlDescriptorProperty& property) override;
    BOOL OnInitWindow() override;
};
