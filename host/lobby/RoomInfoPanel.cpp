/*
 * Gathers a room's panel by calling the panel element once per method in a fixed order, keeping
 * each method's name, result and output.
 */
#include "host/lobby/RoomInfoPanel.h"

#include "action/CallElement.h"

RoomInfoPanel::Piece RoomInfoPanel::Ask(const char* method, CZelVariant& in) {
    Piece piece;
    piece.method = method;
    piece.result = CallElement(kElement, method, &in, &piece.out);
    return piece;
}

std::vector<RoomInfoPanel::Piece> RoomInfoPanel::Describe(const RoomRecord& room) {
    std::vector<Piece> pieces;
    // The panel reads the channel's serials when it is assigned a channel.
    CZelVariant assignIn, assignOut;
    // Its answer is not kept; it comes before the other calls so that they see the current
    // channel.
    CallElement(kElement, "OnAssignRoomInfo", &assignIn, &assignOut);
    CZelVariant record;
    record.SetPtr(&room);
    for (const char* method :
         {"GetRoomTitle", "GetRoomState", "GetOption1", "GetOption2", "GetOption3", "GetOptionDescription",
          "GetBackground"})
        pieces.push_back(Ask(method, record));
    // The invitation text is built from the room's option text alone, not from the record.
    CZelVariant invitation;
    invitation.Child("option")->SetString(room.optionText);
    pieces.push_back(Ask("GetInviteRoomInfoString", invitation));
    // The last two pieces take an empty input.
    CZelVariant none;
    pieces.push_back(Ask("GetRoomTitleBackCreateInfo", none));
    pieces.push_back(Ask("GetOldRoomEntryMoney", none));
    return pieces;
}
