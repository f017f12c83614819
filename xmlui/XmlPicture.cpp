#include "xmlui/XmlPicture.h"

#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlPicture, CZelPicture)

BOOL XmlPicture::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

// The image, and the timer that animates it: "DRAWMODE" "mode" names it; a
// picture without that element (or with an unknown name) gets mode 0, the
// window timer.
void XmlPicture::ApplyDescriptor(const XmlDescriptorProperty& property) {
    SetImage(property.m_bgImage);
    const XmlPropertyElement* drawMode = property.FindElement("DRAWMODE");
    SetDrawMode(XmlType::GetInstance()->GetDrawMode(drawMode != nullptr ? drawMode->GetAttribute("mode") : nullptr));
}
