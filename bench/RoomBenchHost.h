// In-process host for the room list benchmarks: the calls-by-name directory
// of this program (the lobby tests' InProcessLobby), the room list element,
// and the room list tests' stand-ins for the host elements it calls
// (lobby/tests/RoomListStandIns.h), with call recording off so that only
// their answers are timed. The helpers the stand-ins use (option parsing,
// image indexes) are shared with the benchmarks' direct reference code, so
// both sides compute the same values.
#pragma once

#include <string>

#include "action/CallElement.h"
#include "lobby/ContainerRoomListFormat.h"
#include "lobby/tests/InProcessLobby.h"
#include "lobby/tests/RoomListStandIns.h"

namespace roombench {

constexpr LONG kChannelSerial = 7;
constexpr LONG kServerSerial = 9;
constexpr LONG kAffordableLimit = 5;

// What the stand-ins answer (rooms: the collection "GetRoomInfo" hands out).
using BenchHostState = roomlist_test::FakeHostState;

// "KEY=value|KEY=value|" into one text child per keyword.
inline void ParseOptionText(const char* text, CZelVariant& options) { lobby_test::ParsePairs(text, &options); }

// The image index of an image kind for a value: a base per kind plus value.
inline LONG ImageIndexFor(const char* imageType, LONG value) { return roomlist_test::ImageBase(imageType) + value; }

// Sets up the directory and the elements; the room list has read the
// channel state (last room `lastRoomId`) when construction ends.
class RoomBenchHost {
public:
    explicit RoomBenchHost(LONG lastRoomId) {
        using namespace roomlist_test;
        FakeHostState& state = Host();
        state = FakeHostState();
        state.recordCalls = false;
        // The reference reads option values as they are, ranks option
        // indexes by the index itself in this channel, and has one toggle.
        state.moneySuffix.clear();
        state.indexOrderRule = "rule-" + std::to_string(kChannelSerial);
        state.sortToggleIndexes = {0};
        state.affordableLimit = kAffordableLimit;
        state.config.erase("deffontcolor.value");
        state.config.erase("zelfont_color.value");
        state.channelInfo.Child("CSN")->SetNumber(kChannelSerial);
        state.channelInfo.Child("SSN")->SetNumber(kServerSerial);
        state.gameServerInfo.Child("GRIID_LAST")->SetNumber(lastRoomId);
        lobby_test::LobbyHostState::Bind(&state);
        m_lobby.Register<ContainerRoomListFilter, ContainerGameOptionConfig, ContainerImgListInfo,
                         ContainerSystemMsgBox, lobby_test::ContainerXmlConfigSystem, lobby_test::ContainerNetworkInfo,
                         ContainerRoomInfo, ContainerSortOptionButton, ContainerRoomInfoFormat,
                         ContainerRoomListFormat>();
        m_lobby.Open();
        CallElement(ContainerRoomListFormat::kElementName, "OnAssignRoomInfo", nullptr, nullptr);
    }
    ~RoomBenchHost() { lobby_test::LobbyHostState::Bind(nullptr); }
    RoomBenchHost(const RoomBenchHost&) = delete;
    RoomBenchHost& operator=(const RoomBenchHost&) = delete;

private:
    InProcessLobby m_lobby;
};

}  // namespace roombench
