// The host's room list control, driving the room list element
// (ContainerRoomListFormat) the way the lobby client's list view does:
//
// - Fill(): tells the element the channel ("OnAssignRoomInfo", which the
//   element passes on to the room information panel), asks "GetFormat" for
//   every room of the current channel in file order and keeps the rows it
//   answers (a room the filter hides, or whose row cannot be built, gets no
//   row), then sorts in the order "GetStartupSortCondition" gives.
// - Sort(kind, toggle): hands the element the new condition ("GetSortProc")
//   and sorts with the comparison procedure it answers.
//
// Sorting uses std::stable_sort over the item keys: a merge sort that stays
// inside the range whatever the procedure answers. The procedure's title
// order (kind 5) is not a consistent order (two titles that differ only in
// letter case each come before the other), which an introsort such as
// std::sort may answer by running past the ends of the range.
#pragma once

#include <vector>

#include "action/CZelVariant.h"
#include "lobby/RoomRecord.h"

class LobbyModel;

class RoomListControl {
public:
    struct Row {
        LONG itemKey = 0;  // the room id, the room's key in the room collection
        const RoomRecord* room = nullptr;
        CZelVariant cells;  // "0", "1", ...: the element's cell descriptions
    };
    struct SkippedRoom {
        LONG roomId = 0;
        LONG result = 0;  // what "GetFormat" answered
    };
    // int CALLBACK (LPARAM first, LPARAM second, LPARAM parameters)
    using CompareProcedure = int (*)(LPARAM, LPARAM, LPARAM);

    // What a sort hands a list: the element's comparison procedure and the
    // parameters it reads, passed by address.
    struct SortRequest {
        CompareProcedure procedure = nullptr;
        CZelVariant parameters;
        LPARAM ParameterAddress() { return reinterpret_cast<LPARAM>(&parameters); }
    };

    static constexpr const char* kElement = "ContainerRoomListFormat";
    static constexpr LONG kStartupKind = 9999;

    explicit RoomListControl(LobbyModel& model) : m_model(model) {}

    // Rows of the current channel in start-up order; the number of rows.
    size_t Fill();
    // Sorts by `kind` in direction `toggle`; false when the element has no
    // comparison procedure to give (the rows keep their order).
    bool Sort(LONG kind, LONG toggle);
    // Asks for the procedure of a sort by `kind` in direction `toggle`
    // without sorting the rows kept here (a list control sorts its own);
    // false when the element has none to give.
    bool PrepareSort(LONG kind, LONG toggle, SortRequest& request);

    const std::vector<Row>& Rows() const { return m_rows; }
    // Rooms hidden by the host's filter, and rooms whose row failed.
    const std::vector<SkippedRoom>& Hidden() const { return m_hidden; }
    const std::vector<SkippedRoom>& Failed() const { return m_failed; }
    // The condition of the last sort ("kind", "toggle", "userdata" ...).
    const CZelVariant& SortCondition() const { return m_condition; }
    const Row* FindRow(LONG roomId) const;

private:
    void AskRows();
    bool SortWith(CZelVariant& condition);
    CZelVariant ConditionFor(LONG kind, LONG toggle) const;
    bool Prepare(CZelVariant& condition, SortRequest& request);

    LobbyModel& m_model;
    std::vector<Row> m_rows;
    std::vector<SkippedRoom> m_hidden;
    std::vector<SkippedRoom> m_failed;
    CZelVariant m_condition;
};
