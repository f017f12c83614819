// Host element of the game room the user was last in: "GetGameRoomInfo"
// fills the output's child "OLD_RBI" with the pointer payload of that room's
// record, and leaves it out when there is none (values in the output; the
// result is 0, E_FAIL without an output or a lobby).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerGameRoomInfo : public ActionElementImpl<ContainerGameRoomInfo> {
public:
    static constexpr const char* kElementName = "ContainerGameRoomInfo";

    ContainerGameRoomInfo();

    LONG GetGameRoomInfo(CZelVariant* in, CZelVariant* out);
};
