#include "xmlui/XmlButton.h"

IMPLEMENT_DYNCREATE(XmlButton, CZelButton)

BOOL XmlButton::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlButton::ApplyDescriptor(const XmlDescriptorProperty& property) {
    // The background image is the face.
    if (!property.m_bgImage.IsEmpty()) SetImage(SkinImagePath(property.m_bgImage));
}
