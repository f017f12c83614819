// Host element of the chat texts. "FilterRoomTitleMsg" (input "Text": a room
// title, "RecommandTitle": a suggestion) writes the title to use into the
// output's "Text": the suggestion when the title contains one of the lobby's
// forbidden title words, else the title itself. The output may be the
// input. Result 0; E_FAIL without an output.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerTalkMessage : public ActionElementImpl<ContainerTalkMessage> {
public:
    static constexpr const char* kElementName = "ContainerTalkMessage";

    ContainerTalkMessage();

    LONG FilterRoomTitleMsg(CZelVariant* in, CZelVariant* out);
};
