/*
 * Decides for each room whether the room list shows it. It checks that the input's address is one
 * of the lobby's rooms, then asks the lobby's filter.
 */
#include "host/lobby/ContainerRoomListFilter.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

ContainerRoomListFilter::ContainerRoomListFilter() {
    RegisterMethod("AddRoomFilter", &ContainerRoomListFilter::AddRoomFilter);
}

LONG ContainerRoomListFilter::AddRoomFilter(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr) return E_FAIL;
    // RoomAt resolves only addresses of the lobby's rooms, so any other address is refused before
    // being read as a room.
    RoomRecord* room = model->RoomAt(variant_reads::AddressOf(in));
    if (room == nullptr) return E_INVALIDARG;
    return model->Filter().Hides(*room) ? kHidden : 0;
}
