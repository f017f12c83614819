#include "xmlui/XmlPicture.h"

IMPLEMENT_DYNCREATE(XmlPicture, CZelPicture)

BOOL XmlPicture::Create(CWnd* parent, INT_PTR* /*modalResult*/) {
    Placement place;
    if (!PrepareCreate(parent, &place)) return FALSE;
    const XmlDescriptorProperty& property = Property();
    SetImage(property.m_bgImage);
    if (!CreateControl(property.m_exStyle, property.m_style, place.rect, parent, property.m_id, place.caption))
        return FALSE;
    return FinishCreate(parent);
}
