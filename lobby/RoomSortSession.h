// One sort of the room list, as the comparison procedure sees it: the sort
// parameters it was started with, the rooms read once from the host's
// collection with their order keys (RoomSortTable), and the host's answers
// that hold for the whole sort (the channel's sort item, the affordable
// limit). A sort of n rooms compares O(n log n) pairs; with the keys read
// once, a comparison is two table lookups and a key comparison.
//
// The procedure is not told when a sort begins or ends, so a session lasts
// 1. while comparisons come with the same parameters variant (by address),
// 2. until the host calls the room list element ("GetSortProc" for the next
//    sort, "GetSortTarget" when it builds new parameters, "GetFormat" when
//    rows change, "OnAssignRoomInfo" after a channel change ...).
// Either ends it; the next comparison reads the parameters and the room
// collection afresh. A host that changes its rooms or the parameters in
// place and sorts again without calling the element keeps the keys of the
// earlier sort.
#pragma once

#include <memory>

#include "lobby/RoomSortTable.h"
#include "platform/CString.h"

class RoomSortSession {
public:
    // What a sort reads from its parameters.
    struct Inputs {
        const CZelVariant* params = nullptr;
        CZelVariant* collection = nullptr;
        LONG kind = 0;
        LONG toggle = 0;
        LONG lastRoomId = 0;
        CString sortTarget;  // read for kind 4 only
        bool operator==(const Inputs& other) const;
    };
    using Room = RoomSortTable::Room;

    // The running session if it serves parameters at that address, else
    // null. Called on every comparison: no lookups.
    static RoomSortSession* Serving(LPARAM params) {
        RoomSortSession* running = s_running;
        return running != nullptr && running->m_address == params ? running : nullptr;
    }
    // The session of the sort these inputs belong to: the running one, or a
    // new one (reading the room collection) when anything differs. A
    // comparison holds it while it asks the host, so a host call that ends
    // the sort meanwhile frees nothing in use.
    static std::shared_ptr<RoomSortSession> For(const Inputs& inputs);
    // Ends the running sort, if any.
    static void End();

    const Inputs& GetInputs() const { return m_inputs; }
    RoomSortTable& Rooms() { return m_rooms; }

    // The order of two rooms whose keys are ready: negative when `a` goes
    // first. The last room goes first whatever the kind and direction.
    int Order(const Room& a, const Room& b) const {
        if (a.isLast != b.isLast) return a.isLast ? -1 : 1;
        int order = 0;
        switch (m_rule) {
        case Rule::Key: order = Sign(a.key, b.key); break;
        case Rule::KeyEitherDirection: return Sign(a.key, b.key);
        case Rule::Title: order = a.titleId == b.titleId ? 0 : (b.titleRank >= a.titleRank ? 1 : -1); break;
        case Rule::None: return 0;
        }
        return m_reverse ? -order : order;
    }

    // The channel's sort item (ContainerNetworkInfo / "GetCHSInfo", then
    // ContainerGameOptionConfig / "GetSortItem"), asked once per sort.
    CZelVariant& SortItem();
    // ContainerGameOptionConfig / "GetLimitIndexByHaveMoney", asked once per sort.
    LONG AffordableLimit();

private:
    enum class Rule { Key, KeyEitherDirection, Title, None };

    explicit RoomSortSession(const Inputs& inputs);

    // -1, 0 or 1 as a is below, equal to or above b.
    static int Sign(LONGLONG a, LONGLONG b) { return (a > b) - (a < b); }

    static inline RoomSortSession* s_running = nullptr;  // the user-interface thread runs every sort

    Inputs m_inputs;
    LPARAM m_address = 0;
    Rule m_rule = Rule::None;
    bool m_reverse = false;
    RoomSortTable m_rooms;
    bool m_hasSortItem = false;
    CZelVariant m_sortItem;
    bool m_hasAffordableLimit = false;
    LONG m_affordableLimit = 0;
};
