// The host's room information panel: asks the panel element
// (ContainerRoomInfoFormat) for every piece of the panel of one room, in the
// order the panel shows them, and keeps each answer.
#pragma once

#include <vector>

#include "action/CZelVariant.h"
#include "lobby/RoomRecord.h"

class RoomInfoPanel {
public:
    struct Piece {
        const char* method = "";
        LONG result = 0;
        CZelVariant out;
    };

    static constexpr const char* kElement = "ContainerRoomInfoFormat";

    // Assigns the panel the current channel ("OnAssignRoomInfo"), then
    // asks for the panel of `room`: title, state, the three option lines, the rule
    // description, the background, the invitation text, the title back
    // image and the entry money of the last room.
    static std::vector<Piece> Describe(const RoomRecord& room);

private:
    static Piece Ask(const char* method, CZelVariant& in);
};
