// Second base of the skinned controls built from window descriptors: XmlWnd
// plus the steps every control's Create shares. A control is a child window:
// its rectangle is the descriptor's placed in the parent's client area
// (XmlUISystem::PlaceInParent), its caption goes through the string tables,
// its identifier is the descriptor's control identifier; once the window
// exists it registers under its full name, takes its shape and is
// initialised (InitWindow: font, children, subclassing).
#pragma once

#include "platform/CString.h"
#include "xmlui/XmlWnd.h"

class XmlControlWnd : public XmlWnd {
protected:
    struct Placement {
        RECT rect{};
        CString caption;
    };

    // Where the control goes in `parent` and its caption. FALSE without a
    // descriptor or a parent window, or when the window exists already.
    BOOL PrepareCreate(CWnd* parent, Placement* placement) const;
    // Registers, shapes and initialises the new window; when initialisation
    // fails the window is destroyed and the result is FALSE.
    BOOL FinishCreate(CWnd* parent);

    const XmlDescriptorProperty& Property() const { return *GetDescriptor()->GetProperty(); }
    // Text of a string identifier, or the text itself.
    static CString GetText(const char* idOrText);
    // File path of a skin image by name ("" for no name).
    static CString SkinImagePath(const CString& name);
};
