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
// reversed when "toggle" is 0 (except kind 2). Within one sort the parsed
// options and priorities of each option text are kept (RoomSortSession,
// which also says what one sort is); neither the parameters nor the
// collection are modified.
//
// Kind 5 (title) is not a consistent order on its own: two titles that
// differ only in letter case each compare as greater than the other. The
// procedure is deterministic, which is all a merge sort (std::stable_sort,
// the host's sort) needs to stay within bounds.
#pragma once

#include <memory>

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
    // One room of a comparison; its options are parsed only for the kinds
    // that read them.
    struct Side {
        const RoomRecord* room = nullptr;
        RoomSortSession::TextEntry* entry = nullptr;
    };

    explicit RoomSortComparer(CZelVariant& params);
    int Run(LPARAM first, LPARAM second);
    // Order by kind before the direction is applied.
    int ByKind(Side& a, Side& b);
    int ByEntryMoney(Side& a, Side& b);
    static int ByTitle(const RoomRecord& a, const RoomRecord& b);
    static int ByUserCount(const RoomRecord& a, const RoomRecord& b);
    static int ByStartupOrder(Side& a, Side& b);
    // The room's priority for kind 4 (ContainerGameOptionConfig / "Index2Priority").
    LONG Priority(Side& side);
    static bool NeedsOptions(LONG kind);
    static const RoomRecord* RoomOf(CZelVariant* collection, LPARAM key);
    // The record's state, with values outside 0 to 3 counting as 3.
    static LONG StateOf(const RoomRecord& room);

    CZelVariant* m_collection = nullptr;
    RoomSortSession::Inputs m_inputs;
    std::shared_ptr<RoomSortSession> m_session;  // for the kinds that read options
};
