/*
 * Translates the host's show/hide message for the chat panel into a single ShowWindow request to
 * the UI system element.
 */
#include "lobby/ContainerGame_MsgShowChatWindow.h"

#include "action/CallElement.h"
#include "platform/WinUser.h"

ContainerGame_MsgShowChatWindow::ContainerGame_MsgShowChatWindow() {
    RegisterMethod("OnCommand", &ContainerGame_MsgShowChatWindow::OnCommand);
}

LONG ContainerGame_MsgShowChatWindow::OnCommand(CZelVariant* in, CZelVariant*) {
    if (in == nullptr) return 0;
    // HasChild first: reading the message must not add a child to it.
    const bool show = in->HasChild("dwSize") && in->Child("dwSize")->GetInt() != 0;
    CZelVariant request;
    request.Child("name")->SetString(kChatPanelName);
    // The window command is passed as a number; the UI system applies it to the panel named
    // kChatPanelName.
    request.Child("cmdshow")->SetNumber(show ? SW_SHOW : SW_HIDE);
    CallElement("ContainerXmlUISystem", "ShowWindow", &request, nullptr);
    return 0;
}
