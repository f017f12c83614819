// Second base of the skinned controls built from window descriptors: XmlWnd
// plus the steps every control's Create shares. A control is a child window:
// its rectangle is the descriptor's placed in the parent's client area
// (XmlUISystem::PlaceInParent), its caption goes through the string tables,
// its identifier is the descriptor's control identifier; once the window
// exists it registers under its full name, takes its shape and is
// initialised (InitWindow: font, children, subclassing). Every control is
// told how its face image is drawn (XmlImageStyle::FromBackground) before
// it takes the image itself.
#pragma once

#include "platform/CString.h"
#include "xmlui/XmlWnd.h"

class CZelControlWnd;

class XmlControlWnd : public XmlWnd {
protected:
    // The whole Create of a control: `control` (the drawn control this
    // object also is) gets its window under `parent` from the descriptor,
    // then registers, takes its shape and is initialised. FALSE without a
    // descriptor or a parent window, when the window exists already, or when
    // creation or initialisation fails (a window made is destroyed again).
    BOOL CreateControlWindow(CZelControlWnd& control, CWnd* parent);
    // What a control takes from its descriptor before its window exists
    // (a face image, a picture name); nothing by default.
    virtual void ApplyDescriptor(const XmlDescriptorProperty& /*property*/) {}
    // Text the window starts with: the caption through the string tables.
    virtual CString InitialText(const XmlDescriptorProperty& property) const { return GetText(property.m_caption); }

    const XmlDescriptorProperty& Property() const { return *GetDescriptor()->GetProperty(); }
    // Text of a string identifier, or the text itself.
    static CString GetText(const char* idOrText);
};
