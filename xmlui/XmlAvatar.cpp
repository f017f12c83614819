/*
 * Creates the avatar window from its descriptor and shows the descriptor's background image as its
 * picture.
 */
#include "xmlui/XmlAvatar.h"

IMPLEMENT_DYNCREATE(XmlAvatar, CZelAvatar)

BOOL XmlAvatar::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlAvatar::ApplyDescriptor(const XmlDescriptorProperty& property) {
    SetImagePath(SkinImagePath(property.m_bgImage));
}
