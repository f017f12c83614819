/*
 * Answers the address of the active lobby's room collection, so callers reach the lobby's own
 * collection; when no lobby is active, no address is answered.
 */
#include "host/lobby/ContainerRoomInfo.h"

#include "action/CallElement.h"
#include "host/lobby/LobbyModel.h"

ContainerRoomInfo::ContainerRoomInfo() { RegisterMethod("GetRoomInfo", &ContainerRoomInfo::GetRoomInfo); }

LONG ContainerRoomInfo::GetRoomInfo(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    return AnswerAddress(out, model != nullptr ? &model->RoomCollection() : nullptr);
}
