/*
 * Gives the main window's help button the face that matches the new skin. FindHelpButton asks the
 * UI system for the button's window object and accepts it only when its window still exists and
 * IsKindOfName finds "CZelButton" in its class chain. OnCommand then reads the flag, sets the
 * image style and image path from the same image name, and repaints the button.
 */
#include "lobby/ContainerGame_MsgSkinChangeNtf.h"

#include <cstring>

#include "action/CallElement.h"
#include "controls/CZelButton.h"
#include "platform/CWnd.h"
#include "xmlui/XmlImageStyle.h"
#include "xmlui/XmlImageSystem.h"

ContainerGame_MsgSkinChangeNtf::ContainerGame_MsgSkinChangeNtf() {
    RegisterMethod("OnCommand", &ContainerGame_MsgSkinChangeNtf::OnCommand);
}

bool ContainerGame_MsgSkinChangeNtf::IsKindOfName(const CWnd* window, const char* className) {
    // The chain is walked by name so a subclass also matches; for a class derived from CZelButton
    // the second step finds it. Classes without a name are skipped.
    for (const CRuntimeClass* cls = window->GetRuntimeClass(); cls != nullptr; cls = cls->m_pBaseClass)
        if (cls->m_lpszClassName != nullptr && std::strcmp(cls->m_lpszClassName, className) == 0) return true;
    return false;
}

CZelButton* ContainerGame_MsgSkinChangeNtf::FindHelpButton() {
    CZelVariant request, answer;
    request.Child("name")->SetString(kHelpButtonName);
    CallElement("ContainerXmlUISystem", "FindWindow", &request, &answer);
    auto* window = reinterpret_cast<CWnd*>(answer.GetPtr());
    // The handle is checked before the object is trusted further: a window
    // the host destroyed meanwhile is not touched.
    if (window == nullptr || !::IsWindow(window->GetSafeHwnd())) return nullptr;
    if (!IsKindOfName(window, "CZelButton")) return nullptr;
    return static_cast<CZelButton*>(window);
}

LONG ContainerGame_MsgSkinChangeNtf::OnCommand(CZelVariant* in, CZelVariant*) {
    CZelButton* button = FindHelpButton();
    // The button is looked up before the input is checked, but either one missing ends the call
    // with 0 and no change.
    if (button == nullptr || in == nullptr) return 0;
    // HasChild first: reading the message must not add a child to it.
    const bool threeD = in->HasChild("dwSize") && in->Child("dwSize")->GetInt() != 0;
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    if (images == nullptr) return 0;
    // The same name selects both the style and the path, which keeps the two consistent.
    const char* image = threeD ? k3DImage : kFlatImage;
    button->SetImageStyle(XmlImageStyle::FromName(image));
    button->SetImage(images->GetImagePath(image));
    ::InvalidateRect(button->GetSafeHwnd(), nullptr, TRUE);
    return 0;
}
