/*
 * GetGameRoomInfo puts the lobby's last room record into the output as a pointer under OLD_RBI.
 */
#include "host/lobby/ContainerGameRoomInfo.h"

#include "host/lobby/LobbyModel.h"

ContainerGameRoomInfo::ContainerGameRoomInfo() {
    RegisterMethod("GetGameRoomInfo", &ContainerGameRoomInfo::GetGameRoomInfo);
}

LONG ContainerGameRoomInfo::GetGameRoomInfo(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr || out == nullptr) return E_FAIL;
    // With no last room the child is not created, and the result is still 0.
    if (RoomRecord* lastRoom = model->LastRoom()) out->Child("OLD_RBI")->SetPtr(lastRoom);
    return 0;
}
