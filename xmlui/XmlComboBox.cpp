#include "xmlui/XmlComboBox.h"

#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlComboBox, CZelComboBox)

BOOL XmlComboBox::Create(CWnd* parent, INT_PTR* /*modalResult*/) {
    Placement place;
    if (!PrepareCreate(parent, &place)) return FALSE;
    const XmlDescriptorProperty& property = Property();
    // A combo box shows its items, not a caption.
    if (!CreateControl(property.m_exStyle, property.m_style, place.rect, parent, property.m_id, ""))
        return FALSE;
    return FinishCreate(parent);
}

BOOL XmlComboBox::OnInitWindow() {
    for (const XmlPropertyElement& element : Property().m_elements) {
        if (element.GetName().CompareNoCase("ITEM") != 0) continue;
        int index = AddString(GetText(element.GetAttribute("text")));
        if (index >= 0) SetItemData(index, static_cast<DWORD_PTR>(XmlType::ToNumber(element.GetAttribute("data"))));
    }
    return TRUE;
}
