/*
 * Runs the creation sequence that the descriptor-built controls share, and resolves captions
 * through the string tables.
 */
#include "xmlui/XmlControlWnd.h"

#include "controls/CZelControlWnd.h"
#include "platform/CWnd.h"
#include "xmlui/XmlImageStyle.h"
#include "xmlui/XmlStringTSystem.h"

BOOL XmlControlWnd::CreateControlWindow(CZelControlWnd& control, CWnd* parent) {
    if (!GetDescriptor() || GetXmlHwnd() != nullptr || parent == nullptr || !::IsWindow(parent->GetSafeHwnd()))
        return FALSE;
    const XmlDescriptorProperty& property = Property();
    // The rectangle must be known before the window exists, because CreateControl takes it.
    const RECT rect = PlaceIn(ParentArea(parent->GetSafeHwnd(), true));
    // How the face ("BG" image) is drawn, before the control takes its
    // image, so that the image and its style arrive together.
    control.SetImageStyle(XmlImageStyle::FromBackground(property));
    ApplyDescriptor(property);
    if (!control.CreateControl(property.m_exStyle, property.m_style, rect, parent, property.m_id,
                               InitialText(property)))
        return FALSE;
    // Registration, shape and initialisation need the window handle, so they follow CreateControl;
    // a failed InitWindow destroys the window just made.
    RegisterWindow(parent);
    ApplyShape();
    if (InitWindow()) return TRUE;
    ::DestroyWindow(GetXmlHwnd());
    return FALSE;
}

CString XmlControlWnd::GetText(const char* idOrText) {
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    // Without the string system the argument is used as literal text.
    return strings != nullptr ? strings->GetString(idOrText) : CString(idOrText);
}
