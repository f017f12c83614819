/*
 * Builds and orders the room list rows by calling the list element: one "GetFormat" per room of
 * the channel puts each room among the rows, the hidden or the failed, and the element's
 * comparison procedure then orders the rows by item key. m_condition holds the last condition;
 * ConditionFor starts from it, so a later sort keeps its other keys. Prepare is the only place
 * that asks for a procedure and builds the parameters it reads.
 */
#include "host/lobby/RoomListControl.h"

#include <algorithm>

#include "action/CallElement.h"
#include "host/lobby/ContainerRoomListFilter.h"
#include "host/lobby/LobbyModel.h"

size_t RoomListControl::Fill() {
    CZelVariant in, out;
    CallElement(kElement, "OnAssignRoomInfo", &in, &out);
    AskRows();
    CZelVariant condition;
    CallElement(kElement, "GetStartupSortCondition", nullptr, &condition);
    // Kept before sorting, so a refused start-up sort still leaves this condition as the base for
    // ConditionFor.
    m_condition = condition;
    SortWith(condition);
    return m_rows.size();
}

void RoomListControl::AskRows() {
    // All three lists are rebuilt from scratch: answer 0 gives a row, the filter's hidden code a
    // hidden room, any other answer a failure.
    m_rows.clear();
    m_hidden.clear();
    m_failed.clear();
    for (RoomRecord* room : m_model.ChannelRooms()) {
        Row row;
        row.itemKey = room->roomId;
        row.room = room;
        CZelVariant in;
        in.SetPtr(room);
        LONG result = CallElement(kElement, "GetFormat", &in, &row.cells);
        if (result == 0) m_rows.push_back(row);
        else if (result == ContainerRoomListFilter::kHidden) m_hidden.push_back({room->roomId, result});
        else m_failed.push_back({room->roomId, result});
    }
}

CZelVariant RoomListControl::ConditionFor(LONG kind, LONG toggle) const {
    // Copies the last condition and overrides kind and toggle. A sort target is asked for only
    // when userdata is missing, and stays once Prepare stores the condition.
    CZelVariant condition = m_condition;
    condition.Child("kind")->SetNumber(kind);
    condition.Child("toggle")->SetNumber(toggle);
    if (!condition.HasChild("userdata")) {
        CZelVariant target;
        CallElement(kElement, "GetSortTarget", nullptr, &target);
        *condition.Child("userdata") = target;
    }
    return condition;
}

bool RoomListControl::Sort(LONG kind, LONG toggle) {
    CZelVariant condition = ConditionFor(kind, toggle);
    return SortWith(condition);
}

bool RoomListControl::PrepareSort(LONG kind, LONG toggle, SortRequest& request) {
    CZelVariant condition = ConditionFor(kind, toggle);
    return Prepare(condition, request);
}

bool RoomListControl::Prepare(CZelVariant& condition, SortRequest& request) {
    CZelVariant answer;
    CallElement(kElement, "GetSortProc", &condition, &answer);
    request.procedure = reinterpret_cast<CompareProcedure>(answer.GetPtr());
    if (request.procedure == nullptr) return false;
    // m_condition changes only when a procedure is given, so a refused condition leaves the
    // previous one in place.
    m_condition = condition;
    // The sort parameters the procedure reads: the room collection's
    // address, the kind, the direction and the sort target.
    request.parameters = CZelVariant();
    // The procedure reaches the model's room collection through this address, so the model has to
    // outlive any sort that uses these parameters.
    request.parameters.Child("roominfo")->SetPtr(&m_model.RoomCollection());
    request.parameters.Child("kind")->SetNumber(condition.Child("kind")->GetLong());
    request.parameters.Child("toggle")->SetNumber(condition.Child("toggle")->GetLong());
    *request.parameters.Child("userdata") = *condition.Child("userdata");
    return true;
}

bool RoomListControl::SortWith(CZelVariant& condition) {
    SortRequest request;
    if (!Prepare(condition, request)) return false;
    const LPARAM address = request.ParameterAddress();
    // Indices are sorted so each comparison gets item keys, then the rows are rebuilt in the new
    // order; rows the procedure does not order keep their previous order.
    std::vector<size_t> order(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return request.procedure(m_rows[a].itemKey, m_rows[b].itemKey, address) < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (size_t index : order) sorted.push_back(m_rows[index]);
    m_rows.swap(sorted);
    return true;
}

const RoomListControl::Row* RoomListControl::FindRow(LONG roomId) const {
    // Linear search; null for a room without a row, hidden and failed rooms included.
    for (const Row& row : m_rows)
        if (row.itemKey == roomId) return &row;
    return nullptr;
}
