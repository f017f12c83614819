/*
 * Scroll bar control configured from its descriptor's "SCROLL" element. ApplyDescriptor sets the
 * skin image from its "image", and OnInitWindow adds the styles named by its "type" once the
 * window exists, because ModifyStyle needs a window.
 */
#include "xmlui/XmlScroll.h"

#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlScroll, CZelScrollBar)

BOOL XmlScroll::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlScroll::ApplyDescriptor(const XmlDescriptorProperty& property) {
    const XmlPropertyElement* scroll = property.FindElement("SCROLL");
    const char* image = scroll != nullptr ? scroll->GetAttribute("image") : nullptr;
    // Without the element or its "image" attribute, SkinImagePath still gets a non-null string,
    // never a null pointer.
    SetImage(SkinImagePath(image != nullptr ? image : ""));
}

// The element's SBS_* styles join the window's own.
BOOL XmlScroll::OnInitWindow() {
    const XmlPropertyElement* scroll = Property().FindElement("SCROLL");
    if (scroll != nullptr) {
        const DWORD type = XmlType::GetInstance()->GetStyle(scroll->GetAttribute("type"));
        // A style that looks up to 0 leaves the window style as it is.
        if (type != 0) ModifyStyle(0, type);
    }
    return TRUE;
}
