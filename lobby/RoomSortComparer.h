// The comparison procedure that the room list hands the host for sorting
// its rows, in the list-view form (first item key, second item key, address
// of the sort parameters). The parameters are a variant the host builds:
// "roominfo" (address of the room collection, whose children are the rooms
// keyed by item key in decimal, each with "RIIC", the room record's
// address), "kind", "toggle" and "userdata" (the sort target: "GRIID_LAST",
// "SortTarget", ...).
//
// Answers negative when the first room goes before the second. The last
// room goes first whatever the kind and direction; then the kind decides,
// reversed when "toggle" is 0 (except kind 2). Item keys with no room in
// the collection, or no record, compare equal to everything.
//
// The first comparison of a sort reads the parameters and the collection
// once into a RoomSortSession (which also says what one sort is); every
// later one looks both rooms' order keys up there. The host's answers a
// key needs (option parses, the affordable limit, priorities) are asked when
// a comparison first needs them, in the order a comparison would ask them.
// Neither the parameters nor the collection are modified.
//
// Kind 5 (title) is not a consistent order on its own: two titles that
// differ only in letter case each compare as greater than the other. The
// procedure is deterministic, which is all a merge sort (std::stable_sort,
// the host's sort) needs to stay within bounds.
#pragma once

#include "action/CZelVariant.h"
#include "lobby/RoomSortSession.h"

struct RoomRecord;

class RoomSortComparer {
public:
    using Procedure = int(CALLBACK*)(LPARAM first, LPARAM second, LPARAM params);

    enum Kind : LONG {
        kBetAmount = 0,
        kUnsorted = 1,
        kEntryMoney = 2,
        kLimitIndex = 3,
        kPriority = 4,
        kTitle = 5,
        kUserCount = 6,
        kStartup = 9999,
    };

    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM params);

    // The channel server information that ContainerNetworkInfo / "GetCHSInfo"
    // answered into `answer`: the answer itself, or the host's record when
    // the host answered with the record's address.
    static CZelVariant* ChannelInfo(CZelVariant& answer);

    // Sort key of kind 2: open rooms before locked ones, lower states before
    // higher, rooms whose limit the user can afford (limit index <= `limit`)
    // first, and within each group the higher limit first. 64-bit, so no
    // host value overflows it.
    static LONGLONG EntryMoneyKey(const RoomRecord& room, LONG limitIndex, LONG affordableLimit);

private:
    using Room = RoomSortSession::Room;

    // A comparison whose session has to be found or made, or whose rooms'
    // keys are not complete yet.
    static int CompareAnew(LPARAM first, LPARAM second, CZelVariant& params);
    static RoomSortSession::Inputs InputsOf(CZelVariant& params);
    // Asks the host what the two rooms' keys still need and completes them.
    static void Complete(RoomSortSession& session, Room& a, Room& b);
    static LONGLONG KeyOf(RoomSortSession& session, const Room& room);
    // The room's priority for kind 4 (ContainerGameOptionConfig / "Index2Priority").
    static LONG Priority(RoomSortSession& session, RoomSortTable::TextEntry& entry);
    static void Parse(RoomSortTable::TextEntry& entry);
    static LONGLONG EntryMoneyKey(LONG state, bool locked, LONG limitIndex, LONG affordableLimit);
};
