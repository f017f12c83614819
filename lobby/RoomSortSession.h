// What the comparison procedure learns during one sort: the host's parse of
// each distinct option text, the betting amount and limit index read from
// it, the kind-4 priority, and the channel's sort item. A sort of n rooms
// compares O(n log n) pairs; asking the host for two parses on every
// comparison made a sort of 1,000 rooms cost tens of milliseconds, so each
// text is parsed once per sort.
//
// Nothing of it outlives the sort. The procedure is not told when a sort
// begins or ends, so a sort is taken to be the run of comparisons that
// 1. read the same parameters variant with the same kind, direction, room
//    collection, last-room id and (kind 4) sort target keyword, and
// 2. come with no call of the host into the room list element in between
//    ("GetSortProc" for the next sort, "OnAssignRoomInfo" and "GetFormat"
//    after a channel change, "GetSortTarget" ...).
// Any difference starts a new, empty session. Within a session a room's
// entry is used only while its record and option text are the ones it was
// made from; otherwise the text is parsed anew.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "lobby/RoomOptions.h"
#include "platform/CString.h"

struct RoomRecord;

class RoomSortSession {
public:
    // What a comparison reads from the sort parameters.
    struct Inputs {
        const CZelVariant* params = nullptr;
        const CZelVariant* collection = nullptr;
        LONG kind = 0;
        LONG toggle = 0;
        LONG lastRoomId = 0;
        CString sortTarget;  // read for kind 4 only
        bool operator==(const Inputs& other) const;
    };

    // What one option text gives in this sort.
    struct TextEntry {
        RoomOptions options;
        LONG betAmount = 0;   // "AM"
        LONG limitIndex = 0;  // "LEM"
        bool hasPriority = false;
        LONG priority = 0;
    };

    // The session of the sort these inputs belong to: the running one, or a
    // new one when anything differs. A comparison holds it while it runs,
    // so a host call that ends the sort meanwhile frees nothing in use.
    static std::shared_ptr<RoomSortSession> For(const Inputs& inputs);
    // Ends the running sort, if any.
    static void End();

    // The entry of room `key` (its record `room`): parsed on first use in
    // this sort, and again when the record or its option text changed.
    TextEntry& EntryOf(LPARAM key, const RoomRecord& room);
    // The channel's sort item (ContainerNetworkInfo / "GetCHSInfo", then
    // ContainerGameOptionConfig / "GetSortItem"), asked once per sort.
    CZelVariant& SortItem();

private:
    struct RoomEntry {
        const RoomRecord* record = nullptr;
        const std::string* text = nullptr;  // key of the text entry
        TextEntry* entry = nullptr;
    };

    TextEntry& EntryOfText(const CString& optionText, const std::string*& key);

    Inputs m_inputs;
    std::unordered_map<std::string, std::unique_ptr<TextEntry>> m_texts;
    std::unordered_map<LPARAM, RoomEntry> m_rooms;
    bool m_hasSortItem = false;
    CZelVariant m_sortItem;
};
