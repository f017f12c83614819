/*
 * Implements the lobby model's lookups and the building of its record variants. A Scope makes a
 * model the active one through one process-wide pointer and restores the previous pointer when it
 * ends, so scopes nest and must end in reverse order. After the loader has added channels, users,
 * rooms and friends, Finish builds each channel's info, the signed-in user's record and the friend
 * entries, then selects the current channel, which fills the room collection. Records live in
 * deques, whose elements keep their addresses as more are appended, so the pointers handed out
 * stay valid.
 */
#include "host/lobby/LobbyModel.h"

#include <cstdio>

#include "host/lobby/OpenLevelCode.h"

namespace {

// What Active() answers; null while no Scope is alive.
LobbyModel* g_active = nullptr;

}  // namespace

LobbyModel::Scope::Scope(LobbyModel& model) : m_previous(g_active) { g_active = &model; }

LobbyModel::Scope::~Scope() { g_active = m_previous; }

LobbyModel* LobbyModel::Active() { return g_active; }

void LobbyModel::SetLastRoomId(LONG roomId) {
    m_lastRoomId = roomId;
    // Keeps "GRIID_LAST" in step with the stored id, so GameServerInfo names the same room that
    // LastRoom finds.
    m_gameServerInfo.Child("GRIID_LAST")->SetNumber(roomId);
}

bool LobbyModel::Finish(LONG channelSerial) {
    // BuildMyInfo reads through m_me, so without a signed-in user nothing is built, not even the
    // channel infos.
    if (m_me == nullptr) return false;
    for (LobbyChannel& channel : m_channels) channel.BuildInfo();
    BuildMyInfo();
    BuildFriendEntries();
    // False when no channel has that serial; the user and friend records are already rebuilt by
    // then.
    return SelectChannel(channelSerial);
}

LobbyChannel* LobbyModel::FindChannel(LONG serial) {
    for (LobbyChannel& channel : m_channels)
        if (channel.serial == serial) return &channel;
    return nullptr;
}

bool LobbyModel::SelectChannel(LONG serial) {
    LobbyChannel* channel = FindChannel(serial);
    if (channel == nullptr) return false;
    m_current = channel;
    BuildRoomCollection();
    return true;
}

void LobbyModel::LeaveChannel() {
    m_current = nullptr;
    m_roomCollection = CZelVariant();
}

// Example: masters channels on servers 3 and 5 in file order; server 5 gives the second one,
// server 7 gives the one on server 3.
LobbyChannel* LobbyModel::FindMastersChannel(LONG serverSerial) {
    LobbyChannel* first = nullptr;
    for (LobbyChannel& channel : m_channels) {
        if (!channel.masters) continue;
        if (channel.serverSerial == serverSerial) return &channel;
        if (first == nullptr) first = &channel;
    }
    return first;
}

RoomRecord* LobbyModel::FindRoom(LONG roomId) {
    for (RoomRecord& room : m_rooms)
        if (room.roomId == roomId) return &room;
    return nullptr;
}

// Compares the value with each room's own address instead of casting it, so an address not taken
// from this model gives null.
RoomRecord* LobbyModel::RoomAt(ULONG_PTR address) {
    if (address == 0) return nullptr;
    for (RoomRecord& room : m_rooms)
        if (reinterpret_cast<ULONG_PTR>(&room) == address) return &room;
    return nullptr;
}

// Only the address of a user's base member matches, not the user's own address or that of its
// detail.
LobbyUser* LobbyModel::UserWithBaseAt(ULONG_PTR address) {
    if (address == 0) return nullptr;
    for (LobbyUser& user : m_users)
        if (reinterpret_cast<ULONG_PTR>(&user.base) == address) return &user;
    return nullptr;
}

LobbyUser* LobbyModel::UserWithDetailAt(ULONG_PTR address) {
    if (address == 0) return nullptr;
    for (LobbyUser& user : m_users)
        if (reinterpret_cast<ULONG_PTR>(&user.detail) == address) return &user;
    return nullptr;
}

LobbyUser* LobbyModel::FindUser(const char* userId) {
    if (userId == nullptr) return nullptr;
    // The first user in file order with that id wins.
    for (LobbyUser& user : m_users)
        if (user.base.userId.CompareNoCase(userId) == 0) return &user;
    return nullptr;
}

const LobbyImageList* LobbyModel::FindImageList(const char* name) const {
    for (const LobbyImageList& list : m_imageLists)
        if (list.name == name) return &list;
    return nullptr;
}

bool LobbyModel::IsFriend(const char* userId) const {
    if (userId == nullptr) return false;
    for (const LobbyUser* user : m_friends)
        if (user->base.userId.CompareNoCase(userId) == 0) return true;
    return false;
}

// Id 0 stands for no last room; an id with no room record also gives null.
RoomRecord* LobbyModel::LastRoom() { return m_lastRoomId != 0 ? FindRoom(m_lastRoomId) : nullptr; }

std::vector<RoomRecord*> LobbyModel::ChannelRooms() {
    std::vector<RoomRecord*> rooms;
    if (m_current == nullptr) return rooms;
    for (RoomRecord& room : m_rooms)
        if (room.channel == m_current->serial) rooms.push_back(&room);
    return rooms;
}

CZelVariant* LobbyModel::FriendEntry(const char* userId) {
    if (userId == nullptr) return nullptr;
    // Entry i belongs to m_friends[i]; the bound on both sizes covers friends added after the last
    // BuildFriendEntries, which have no entry yet.
    for (size_t i = 0; i < m_friends.size() && i < m_friendEntries.size(); ++i)
        if (m_friends[i]->base.userId.CompareNoCase(userId) == 0) return &m_friendEntries[i];
    return nullptr;
}

void LobbyModel::BuildMyInfo() {
    // Starting from an empty variant drops every child of an earlier build.
    m_myInfo = CZelVariant();
    // "UBI" and "UDI" point into the user record itself, which lives as long as the model.
    m_myInfo.Child("UBI")->SetPtr(&m_me->base);
    m_myInfo.Child("UDI")->SetPtr(&m_me->detail);
    m_myInfo.Child("USN")->SetNumber(m_me->base.userSerial);
    m_myInfo.Child("UID")->SetString(m_me->base.userId);
    OpenLevelCode::Decode(m_me->detail.openLevelCode, *m_myInfo.Child("OpenLevel"));
    m_myInfo.Child("sFingerPrint")->SetString(m_fingerPrint);
}

const LobbyItemButton* LobbyModel::FindItemButton(const char* name) const {
    if (name == nullptr) return nullptr;
    for (const LobbyItemButton& button : m_itemButtons)
        if (button.name == name) return &button;
    return nullptr;
}

void LobbyModel::BuildFriendEntries() {
    m_friendEntries.clear();
    for (LobbyUser* user : m_friends) {
        // A deque, so entries returned earlier by FriendEntry keep their addresses as later ones
        // are appended.
        CZelVariant& entry = m_friendEntries.emplace_back();
        entry.Child("UID")->SetString(user->base.userId);
        entry.Child("FRIEND")->SetNumber(1);
        entry.Child("UBI")->SetPtr(&user->base);
        entry.Child("UDI")->SetPtr(&user->detail);
    }
}

void LobbyModel::BuildRoomCollection() {
    // Cleared first so rooms of a previously selected channel disappear.
    m_roomCollection = CZelVariant();
    for (RoomRecord* room : ChannelRooms()) {
        char key[16];
        // Room 107 becomes child "107"; 16 bytes hold the longest 32-bit value, "-2147483648", and
        // its terminator.
        std::snprintf(key, sizeof key, "%ld", static_cast<long>(room->roomId));
        m_roomCollection.Child(key)->Child("RIIC")->SetPtr(room);
    }
}
