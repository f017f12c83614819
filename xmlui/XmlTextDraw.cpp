/*
 * Text-drawing control configured from its descriptor: the alignment and an optional background
 * colour.
 */
#include "xmlui/XmlTextDraw.h"

#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlTextDraw, CZelTextDraw)

BOOL XmlTextDraw::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlTextDraw::ApplyDescriptor(const XmlDescriptorProperty& property) {
    // Without "ALIGN", SetAlign is never called.
    if (const XmlPropertyElement* align = property.FindElement("ALIGN"))
        SetAlign(XmlType::GetInstance()->GetTextDrawAlign(align->GetAttribute("align")));
    // NoColor marks an absent background, which leaves the control's own setting in place.
    if (property.m_bgColor != XmlDescriptorProperty::NoColor) SetBackground(property.m_bgColor);
}
