// Host element of the room collection: the current channel's rooms, keyed
// by room id in decimal, each with "RIIC" (pointer payload: the room record).
// "GetRoomInfo" answers the collection's address (AnswerAddress: in the
// output, 1 in the result; 0 without a lobby).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerRoomInfo : public ActionElementImpl<ContainerRoomInfo> {
public:
    static constexpr const char* kElementName = "ContainerRoomInfo";

    ContainerRoomInfo();

    LONG GetRoomInfo(CZelVariant* in, CZelVariant* out);
};
