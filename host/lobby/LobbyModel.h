// The host's lobby: channels, users, rooms and the signed-in user's state,
// as a lobby description file (LobbyFile) describes them. The records keep
// their addresses for the model's life: host elements hand them to modules.
//
// Host elements find the model through Active(): the one a LobbyModel::Scope
// has made active, or null (every host lobby element then answers as a host
// without a lobby would: E_FAIL, no address, no).
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "action/CZelVariant.h"
#include "host/lobby/LobbyChannel.h"
#include "host/lobby/LobbyClientState.h"
#include "host/lobby/LobbyImageList.h"
#include "host/lobby/LobbyItemButton.h"
#include "host/lobby/LobbyUser.h"
#include "host/lobby/RoomFilterSettings.h"
#include "lobby/RoomRecord.h"

class LobbyModel {
public:
    // Makes a model the active one for its lifetime.
    class Scope {
    public:
        explicit Scope(LobbyModel& model);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LobbyModel* m_previous;
    };

    // Items the item element answers for.
    static constexpr const char* kItemNames[] = {"Saffron", "Juniper", "Verbena", "Sprig", "Amaranth", "PremiumHost"};

    LobbyModel() = default;
    LobbyModel(const LobbyModel&) = delete;
    LobbyModel& operator=(const LobbyModel&) = delete;

    static LobbyModel* Active();

    // ---- building (the lobby file loader) ----
    LobbyChannel& AddChannel() { return m_channels.emplace_back(); }
    LobbyUser& AddUser() { return m_users.emplace_back(); }
    RoomRecord& AddRoom() { return m_rooms.emplace_back(); }
    LobbyImageList& AddImageList() { return m_imageLists.emplace_back(); }
    void SetMe(LobbyUser* me) { m_me = me; }
    void AddFriend(LobbyUser& user) { m_friends.push_back(&user); }
    void AddItem(const char* item) { m_items.insert(item); }
    void AddItemButton(const LobbyItemButton& button) { m_itemButtons.push_back(button); }
    // The signed-in user's fingerprint text ("seconds|..."), published as
    // "sFingerPrint" of the own user information.
    void SetFingerPrint(const CString& fingerPrint) { m_fingerPrint = fingerPrint; }
    // Also what "GetGLSInfo" answers from then on.
    void SetLastRoomId(LONG roomId);
    void SetForbidden(BOOL forbidden) { m_forbidden = forbidden; }
    void SetSequenceState(LONG state) { m_sequenceState = state; }
    RoomFilterSettings& Filter() { return m_filter; }
    // Builds the host's record variants once everything is in place; the
    // current channel is `channelSerial` (false when there is no such
    // channel or no signed-in user).
    bool Finish(LONG channelSerial);

    // ---- lookups ----
    LobbyChannel* FindChannel(LONG serial);
    LobbyChannel* CurrentChannel() { return m_current; }
    // Makes a channel the current one and rebuilds its room collection.
    bool SelectChannel(LONG serial);
    // The user is in no channel any more: no current channel, no rooms.
    void LeaveChannel();
    // The first masters channel on a channel server, else the first masters
    // channel of the lobby; null when the lobby has none.
    LobbyChannel* FindMastersChannel(LONG serverSerial);
    RoomRecord* FindRoom(LONG roomId);
    // The model's own record at that address, or null: addresses that come
    // back from callers are looked up, never read through unchecked.
    RoomRecord* RoomAt(ULONG_PTR address);
    LobbyUser* UserWithBaseAt(ULONG_PTR address);
    LobbyUser* UserWithDetailAt(ULONG_PTR address);
    // By user ID, ignoring case.
    LobbyUser* FindUser(const char* userId);
    LobbyUser* Me() { return m_me; }
    const LobbyImageList* FindImageList(const char* name) const;
    bool IsFriend(const char* userId) const;
    bool HasItem(const char* item) const { return m_items.count(item) != 0; }
    // By control name, compared exactly; null when the bar has no such button.
    const LobbyItemButton* FindItemButton(const char* name) const;
    LONG LastRoomId() const { return m_lastRoomId; }
    // The requests the user menu was given ("ContainerAgent_UserMenu"), in
    // order.
    struct UserMenuRequest {
        LONG type = 0;
        CString value;
        CString msg;
    };
    void AddUserMenuRequest(const UserMenuRequest& request) { m_userMenuRequests.push_back(request); }
    const std::vector<UserMenuRequest>& UserMenuRequests() const { return m_userMenuRequests; }
    RoomRecord* LastRoom();
    BOOL Forbidden() const { return m_forbidden; }
    LONG SequenceState() const { return m_sequenceState; }
    const RoomFilterSettings& Filter() const { return m_filter; }
    // Client values, private settings and message boxes (LobbyClientState).
    LobbyClientState& Client() { return m_client; }

    // The rooms of the current channel in file order.
    std::vector<RoomRecord*> ChannelRooms();
    const std::deque<LobbyChannel>& Channels() const { return m_channels; }
    const std::deque<LobbyUser>& Users() const { return m_users; }
    const std::deque<RoomRecord>& Rooms() const { return m_rooms; }

    // ---- the host's record variants ----
    // The current channel's record ("CSN", "SSN", "NAME"); null without one.
    CZelVariant* ChannelInfo() { return m_current != nullptr ? &m_current->info : nullptr; }
    // "GRIID_LAST" and what the make-room dialog has sent.
    CZelVariant& GameServerInfo() { return m_gameServerInfo; }
    // "UBI", "UDI", "USN", "UID", "OpenLevel", "sFingerPrint" of the
    // signed-in user.
    CZelVariant* MyInfo() { return m_me != nullptr ? &m_myInfo : nullptr; }
    // The current channel's rooms keyed by room id, each with "RIIC".
    CZelVariant& RoomCollection() { return m_roomCollection; }
    // The friend entry of a user ("UID", "FRIEND", "UBI", "UDI"); null
    // when the user is not a friend.
    CZelVariant* FriendEntry(const char* userId);

private:
    void BuildMyInfo();
    void BuildFriendEntries();
    void BuildRoomCollection();

    std::deque<LobbyChannel> m_channels;
    std::deque<LobbyUser> m_users;
    std::deque<RoomRecord> m_rooms;
    std::deque<LobbyImageList> m_imageLists;
    std::vector<LobbyUser*> m_friends;
    std::set<std::string> m_items;
    std::vector<LobbyItemButton> m_itemButtons;
    CString m_fingerPrint;
    LobbyUser* m_me = nullptr;
    LobbyChannel* m_current = nullptr;
    LONG m_lastRoomId = 0;
    BOOL m_forbidden = FALSE;
    LONG m_sequenceState = 0;
    RoomFilterSettings m_filter;
    std::vector<UserMenuRequest> m_userMenuRequests;
    LobbyClientState m_client;

    CZelVariant m_myInfo;
    CZelVariant m_gameServerInfo;
    CZelVariant m_roomCollection;
    std::deque<CZelVariant> m_friendEntries;  // parallel to m_friends
};
