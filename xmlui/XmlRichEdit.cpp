/*
 * ApplyDescriptor sets the line alignment from "STRING". Once the window exists, OnInitWindow
 * shows a scroll bar for "SCROLL" and appends the "STRING" text as the first line.
 */
#include "xmlui/XmlRichEdit.h"

#include "platform/WinGdi.h"
#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlRichEdit, CZelRichEdit)

BOOL XmlRichEdit::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

namespace {

// HALIGN_* of the "STRING" element.
constexpr DWORD kAlignCenter = 2;
// The alignment value is tested as bit flags, not compared whole.
constexpr DWORD kAlignRight = 4;

}  // namespace

void XmlRichEdit::ApplyDescriptor(const XmlDescriptorProperty& property) {
    const XmlPropertyElement* string = property.FindElement("STRING");
    // Without a "STRING" element the line format is left as it was.
    if (string == nullptr) return;
    const DWORD align = XmlType::GetInstance()->GetAlign(string->GetAttribute("align"));
    // Center wins over right when both bits are set: 6 gives DT_CENTER, 4 gives DT_RIGHT, and 0
    // gives DT_LEFT.
    SetLineFormat((align & kAlignCenter) ? DT_CENTER : (align & kAlignRight) ? DT_RIGHT : DT_LEFT);
}

// The scroll bar and the first line need the window.
BOOL XmlRichEdit::OnInitWindow() {
    const XmlDescriptorProperty& property = Property();
    if (const XmlPropertyElement* scroll = property.FindElement("SCROLL")) {
        ShowScrollBar(true);
        if (CZelScrollBar* bar = GetScrollBar()) {
            const char* image = scroll->GetAttribute("image");
            // A "SCROLL" element without "image" passes the path resolved from an empty name.
            bar->SetImage(SkinImagePath(image != nullptr ? image : ""));
        }
    }
    const XmlPropertyElement* string = property.FindElement("STRING");
    // The text goes through GetText before it is appended.
    if (const char* text = string != nullptr ? string->GetAttribute("text") : nullptr) AppendLine(GetText(text));
    return TRUE;
}
