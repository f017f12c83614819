#include "xmlui/XmlCheck.h"

IMPLEMENT_DYNCREATE(XmlCheck, CZelCheckBox)

BOOL XmlCheck::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlCheck::ApplyDescriptor(const XmlDescriptorProperty& property) {
    // The background image is the face.
    if (!property.m_bgImage.IsEmpty()) SetImage(SkinImagePath(property.m_bgImage));
}
