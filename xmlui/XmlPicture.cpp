#include "xmlui/XmlPicture.h"

IMPLEMENT_DYNCREATE(XmlPicture, CZelPicture)

BOOL XmlPicture::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlPicture::ApplyDescriptor(const XmlDescriptorProperty& property) { SetImage(property.m_bgImage); }
