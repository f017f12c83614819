#include "xmlui/XmlRadio.h"

IMPLEMENT_DYNCREATE(XmlRadio, CZelRadioButton)

BOOL XmlRadio::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlRadio::ApplyDescriptor(const XmlDescriptorProperty& property) {
    // The background image is the face.
    if (!property.m_bgImage.IsEmpty()) SetImage(SkinImagePath(property.m_bgImage));
}
