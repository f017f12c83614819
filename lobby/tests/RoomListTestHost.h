// Test fixture for the room list element: the lobby test host with the
// stand-ins for the host elements the room list calls (RoomListStandIns.h),
// and the element itself.
#pragma once

#include "lobby/ContainerRoomListFormat.h"
#include "lobby/RoomRecord.h"
#include "lobby/tests/LobbyTestHost.h"
#include "lobby/tests/RoomListStandIns.h"

namespace roomlist_test {

// A subscriber to the room list's events.
class ContainerRoomListListener : public ActionElementImpl<ContainerRoomListListener> {
public:
    static constexpr const char* kElementName = "ContainerRoomListListener";
    ContainerRoomListListener() { RegisterMethod("OnEvent", &ContainerRoomListListener::OnEvent); }
    LONG OnEvent(CZelVariant* in, CZelVariant*) {
        Host().Record("Listener:OnEvent", in);
        return 0;
    }
};

class RoomListTestHost : public lobby_test::LobbyTestHost<FakeHostState, ContainerRoomListFormat> {
protected:
    void RegisterHostElements(InProcessLobby& lobby) override {
        lobby.Register<ContainerRoomListFilter, ContainerGameOptionConfig, ContainerImgListInfo, ContainerSystemMsgBox,
                       lobby_test::ContainerXmlConfigSystem, lobby_test::ContainerNetworkInfo, ContainerRoomInfo,
                       ContainerSortOptionButton, ContainerRoomInfoFormat, ContainerRoomListListener>();
    }

    // Sets the host's channel state and lets the element read it.
    static void AssignChannel(LONG channelSerial, LONG serverSerial, LONG lastRoomId) {
        Host().channelInfo.Child("CSN")->SetNumber(channelSerial);
        Host().channelInfo.Child("SSN")->SetNumber(serverSerial);
        Host().gameServerInfo.Child("GRIID_LAST")->SetNumber(lastRoomId);
        CZelVariant in, out;
        Call("OnAssignRoomInfo", &in, &out);
    }

    static RoomRecord Room(LONG id, LONG state, const char* title, LONG current, LONG maximum,
                           const char* options, const char* lock = "") {
        RoomRecord room;
        room.roomId = id;
        room.state = state;
        room.title = title;
        room.lockText = lock;
        room.currentUsers = current;
        room.maxUsers = maximum;
        room.optionText = options;
        return room;
    }
};

}  // namespace roomlist_test
