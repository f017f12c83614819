#include "xmlui/XmlEdit.h"

IMPLEMENT_DYNCREATE(XmlEdit, CZelEdit)

BOOL XmlEdit::Create(CWnd* parent, INT_PTR* /*modalResult*/) {
    Placement place;
    if (!PrepareCreate(parent, &place)) return FALSE;
    const XmlDescriptorProperty& property = Property();
    if (!CreateControl(property.m_exStyle, property.m_style, place.rect, parent, property.m_id, place.caption))
        return FALSE;
    return FinishCreate(parent);
}
