// Handles the host's message that shows or hides the chat panel of the main
// window: "OnCommand" with the input's child "dwSize" non-zero shows
// "MainWindow.wndGameTalkView", 0 (or no such child) hides it. The host's UI
// system does the showing; whether the panel exists is its business, so the
// answer is 0 in every case.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerGame_MsgShowChatWindow : public ActionElementImpl<ContainerGame_MsgShowChatWindow> {
public:
    static constexpr const char* kElementName = "ContainerGame_MsgShowChatWindow";
    static constexpr const char* kChatPanelName = "MainWindow.wndGameTalkView";

    ContainerGame_MsgShowChatWindow();

    LONG OnCommand(CZelVariant* in, CZelVariant* out);
};
