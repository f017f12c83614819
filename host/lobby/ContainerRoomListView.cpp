/*
 * Routes room list notifications to the active room list view. Each method takes the NMLISTVIEW
 * from the input's lparam child, checks it, and calls the matching view method. Nothing is kept
 * between calls, and the record is read only while the call runs.
 */
#include "host/lobby/ContainerRoomListView.h"

#include "controls/list/LCElementTypes.h"
#include "host/lobby/LobbyRoomListView.h"

namespace {

// Returns null when the input or its lparam child is missing; otherwise the pointer payload is
// taken as given.
const NMLISTVIEW* RecordOf(CZelVariant* in) {
    if (in == nullptr || !in->HasChild("lparam")) return nullptr;
    return reinterpret_cast<const NMLISTVIEW*>(in->Child("lparam")->GetPtr());
}

}  // namespace

ContainerRoomListView::ContainerRoomListView() {
    RegisterMethod("OnElementEvent", &ContainerRoomListView::OnElementEvent);
    RegisterMethod("OnColumnClick", &ContainerRoomListView::OnColumnClick);
    RegisterMethod("OnItemChanged", &ContainerRoomListView::OnItemChanged);
}

LONG ContainerRoomListView::OnElementEvent(CZelVariant* in, CZelVariant*) {
    LobbyRoomListView* view = LobbyRoomListView::Active();
    const NMLISTVIEW* record = RecordOf(in);
    // Only LVN_ELEMENTEVENT records carry an element event in lParam, so other codes are refused
    // before the cast.
    if (view == nullptr || record == nullptr || record->hdr.code != LVN_ELEMENTEVENT) return E_FAIL;
    const auto* event = reinterpret_cast<const LCELEMENTEVENT*>(record->lParam);
    if (event == nullptr) return E_FAIL;
    // The row, the column and the event's index are handed to the view.
    view->OnElementEvent(record->iItem, record->iSubItem, event->index);
    return 0;
}

LONG ContainerRoomListView::OnColumnClick(CZelVariant* in, CZelVariant*) {
    LobbyRoomListView* view = LobbyRoomListView::Active();
    const NMLISTVIEW* record = RecordOf(in);
    if (view == nullptr || record == nullptr) return E_FAIL;
    // E_FAIL is answered when the view does not sort by that column.
    return view->SortByColumn(record->iSubItem) ? 0 : E_FAIL;
}

LONG ContainerRoomListView::OnItemChanged(CZelVariant* in, CZelVariant*) {
    LobbyRoomListView* view = LobbyRoomListView::Active();
    // The record's contents are not used here; it only has to be present.
    if (view == nullptr || RecordOf(in) == nullptr) return E_FAIL;
    view->OnSelectionChanged();
    return 0;
}
