/*
 * Ticker configured from its descriptor: the direction comes from "SCROLLINFO", and the message
 * list is rebuilt from "MESSAGE" elements in descriptor order.
 */
#include "xmlui/XmlTicker.h"

#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlTicker, CZelTicker)

BOOL XmlTicker::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlTicker::ApplyDescriptor(const XmlDescriptorProperty& property) {
    const XmlType* types = XmlType::GetInstance();
    if (const XmlPropertyElement* scroll = property.FindElement("SCROLLINFO"))
        SetDirection(types->GetTickerType(scroll->GetAttribute("type")));
    // Clearing first makes a repeated apply replace the message list instead of adding to it.
    ClearMessages();
    for (const XmlPropertyElement& element : property.m_elements) {
        // Element names match without regard to case.
        if (element.GetName().CompareNoCase("MESSAGE") != 0) continue;
        const char* text = element.GetAttribute("text");
        // A timeout name is tried as a constant first and then read as a number. An absent timeout
        // gives 0.
        AddMessage(GetText(text != nullptr ? text : ""), types->GetConstant(element.GetAttribute("timeout")));
    }
}
