/*
 * Applies the "ALIGN" "align" value, translated through XmlType, and sets the background colour
 * unless it equals NoColor.
 */
#include "xmlui/XmlNumberDraw.h"

#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlNumberDraw, CZelNumberDraw)

BOOL XmlNumberDraw::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlNumberDraw::ApplyDescriptor(const XmlDescriptorProperty& property) {
    if (const XmlPropertyElement* align = property.FindElement("ALIGN"))
        SetAlign(XmlType::GetInstance()->GetTextDrawAlign(align->GetAttribute("align")));
    if (property.m_bgColor != XmlDescriptorProperty::NoColor) SetBackground(property.m_bgColor);
}
