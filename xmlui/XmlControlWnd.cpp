#include "xmlui/XmlControlWnd.h"

#include "platform/CWnd.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlStringTSystem.h"

BOOL XmlControlWnd::PrepareCreate(CWnd* parent, Placement* placement) const {
    if (!GetDescriptor() || GetXmlHwnd() != nullptr || parent == nullptr || !::IsWindow(parent->GetSafeHwnd()))
        return FALSE;
    placement->rect = PlaceIn(ParentArea(parent->GetSafeHwnd(), true));
    placement->caption = GetText(Property().m_caption);
    return TRUE;
}

BOOL XmlControlWnd::FinishCreate(CWnd* parent) {
    RegisterWindow(parent);
    ApplyShape();
    if (InitWindow()) return TRUE;
    ::DestroyWindow(GetXmlHwnd());
    return FALSE;
}

CString XmlControlWnd::GetText(const char* idOrText) {
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    return strings != nullptr ? strings->GetString(idOrText) : CString(idOrText);
}

CString XmlControlWnd::SkinImagePath(const CString& name) {
    if (name.IsEmpty()) return CString();
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    return images != nullptr ? images->GetImagePath(name) : name;
}
