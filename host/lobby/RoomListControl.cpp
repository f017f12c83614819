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
    m_condition = condition;
    SortWith(condition);
    return m_rows.size();
}

void RoomListControl::AskRows() {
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

bool RoomListControl::Sort(LONG kind, LONG toggle) {
    CZelVariant condition = m_condition;
    condition.Child("kind")->SetNumber(kind);
    condition.Child("toggle")->SetNumber(toggle);
    if (!condition.HasChild("userdata")) {
        CZelVariant target;
        CallElement(kElement, "GetSortTarget", nullptr, &target);
        *condition.Child("userdata") = target;
    }
    return SortWith(condition);
}

bool RoomListControl::SortWith(CZelVariant& condition) {
    CZelVariant answer;
    CallElement(kElement, "GetSortProc", &condition, &answer);
    auto procedure = reinterpret_cast<CompareProcedure>(answer.GetPtr());
    if (procedure == nullptr) return false;
    m_condition = condition;

    // The sort parameters the procedure reads: the room collection's
    // address, the kind, the direction and the sort target.
    CZelVariant parameters;
    parameters.Child("roominfo")->SetPtr(&m_model.RoomCollection());
    parameters.Child("kind")->SetNumber(condition.Child("kind")->GetLong());
    parameters.Child("toggle")->SetNumber(condition.Child("toggle")->GetLong());
    *parameters.Child("userdata") = *condition.Child("userdata");
    LPARAM address = reinterpret_cast<LPARAM>(&parameters);

    std::vector<size_t> order(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return procedure(m_rows[a].itemKey, m_rows[b].itemKey, address) < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (size_t index : order) sorted.push_back(m_rows[index]);
    m_rows.swap(sorted);
    return true;
}

const RoomListControl::Row* RoomListControl::FindRow(LONG roomId) const {
    for (const Row& row : m_rows)
        if (row.itemKey == roomId) return &row;
    return nullptr;
}
