#include "xmlui/XmlButton.h"

IMPLEMENT_DYNCREATE(XmlButton, CZelButton)

BOOL XmlButton::Create(CWnd* parent, INT_PTR* /*modalResult*/) {
    Placement place;
    if (!PrepareCreate(parent, &place)) return FALSE;
    const XmlDescriptorProperty& property = Property();
    // The background image is the face.
    if (!property.m_bgImage.IsEmpty()) SetImage(SkinImagePath(property.m_bgImage));
    if (!CreateControl(property.m_exStyle, property.m_style, place.rect, parent, property.m_id, place.caption))
        return FALSE;
    return FinishCreate(parent);
}
