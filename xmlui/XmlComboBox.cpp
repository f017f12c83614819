/*
 * Creates the combo box through the shared control steps with no initial text, then fills its list
 * from the descriptor's ITEM elements once the window exists.
 */
#include "xmlui/XmlComboBox.h"

#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlComboBox, CZelComboBox)

BOOL XmlComboBox::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

// A combo box shows its items, not a caption.
CString XmlComboBox::InitialText(const XmlDescriptorProperty&) const { return CString(); }

BOOL XmlComboBox::OnInitWindow() {
    for (const XmlPropertyElement& element : Property().m_elements) {
        if (element.GetName().CompareNoCase("ITEM") != 0) continue;
        int index = AddString(GetText(element.GetAttribute("text")));
        // Data is attached only when AddString returned a valid index.
        if (index >= 0) SetItemData(index, static_cast<DWORD_PTR>(XmlType::ToNumber(element.GetAttribute("data"))));
    }
    return TRUE;
}
