// List control built from a CTRL_TYPE_LISTVIEW descriptor (XmlListControl):
// its columns from the "COLUMN" elements ("caption" through the string
// tables, "cx" the width, "align" LCA_* names: LCA_HCENTER centres the
// caption, LCA_RIGHT puts it at the right), and a template row of elements
// from the "ELEMENT" elements that every new row copies: "type" (LCTYPE_*
// name), "caption" (text and link text, through the string tables),
// "imageIndex" (the image; for button and check images the base and
// current image), "align" (LCA_* names), "hmargin", "vmargin", "cx" and "cy"
// (button, check and window elements' size). The i-th ELEMENT goes into
// column i, or into the column its optional "column" attribute names. Text
// elements take the descriptor's font and its "text" and "highlighttext"
// colours; the list takes "window", "text", "highlight" and
// "highlighttext" for its own colours.
#pragma once

#include "controls/list/CZelListCtrl.h"
#include "xmlui/XmlControlWnd.h"

class XmlPropertyElement;

class XmlListCtrl : public CZelListCtrl, public XmlControlWnd {
    DECLARE_DYNCREATE(XmlListCtrl)
public:
    XmlListCtrl() = default;

    // The control from the descriptor under `parent` (see XmlControlWnd);
    // `modalResult` is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelListCtrl::Create;

    // Columns, template elements and colours of the descriptor.
    BOOL OnInitWindow() override;

    // The element an "ELEMENT" describes (null for an unknown type).
    LCELEMENT* CreateElement(const XmlPropertyElement& element) const;

protected:
    CString InitialText(const XmlDescriptorProperty&) const override { return CString(); }

private:
    void ApplyColors();
};
