#include "xmlui/XmlPicture.h"

#include "xmlui/XmlImageStyle.h"
#include "xmlui/XmlType.h"

IMPLEMENT_DYNCREATE(XmlPicture, CZelPicture)

BOOL XmlPicture::Create(CWnd* parent, INT_PTR* /*modalResult*/) { return CreateControlWindow(*this, parent); }

// The image's file, and the timer that animates it: "DRAWMODE" "mode" names
// it; a picture without that element (or with an unknown name) gets mode 0,
// the window timer. The frame count comes last: it starts the animation of
// a multi-frame image with the mode and the image style (its delay) set.
void XmlPicture::ApplyDescriptor(const XmlDescriptorProperty& property) {
    SetImage(SkinImagePath(property.m_bgImage));
    const XmlPropertyElement* drawMode = property.FindElement("DRAWMODE");
    SetDrawMode(XmlType::GetInstance()->GetDrawMode(drawMode != nullptr ? drawMode->GetAttribute("mode") : nullptr));
    SetFrameCount(GetImageStyle().count);
}

void XmlPicture::ShowSkinImage(const char* name) {
    const XmlDescriptorProperty* property = GetDescriptor() ? GetDescriptor()->GetProperty().Get() : nullptr;
    SetImageStyle(property != nullptr ? XmlImageStyle::FromBackground(*property, name) : XmlImageStyle::FromName(name));
    SetImage(SkinImagePath(name));
    SetFrameCount(GetImageStyle().count);
}
