#include "xmlui/XmlFormatDraw.h"

#include <string>

#include "xmlui/XmlDescriptorProperty.h"

IMPLEMENT_DYNCREATE(XmlFormatDraw, CZelFormatDraw)

BOOL XmlFormatDraw::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

void XmlFormatDraw::ApplyDescriptor(const XmlDescriptorProperty& property) {
    if (!property.m_bgImage.IsEmpty()) SetBackImage(SkinImagePath(property.m_bgImage), GetImageStyle());
    // A caption is the control's text until a description is given: one
    // text item, "\n" in the skin's text breaking the line.
    std::string caption = GetText(property.m_caption).str();
    if (caption.empty()) return;
    for (size_t at = caption.find("\\n"); at != std::string::npos; at = caption.find("\\n", at + 1))
        caption.replace(at, 2, "\n");
    CZelVariant format;
    CZelVariant* item = format.Child("0");
    item->Child("type")->SetString("TEXT");
    item->Child("text")->SetString(caption.c_str());
    SetFormat(format);
}
