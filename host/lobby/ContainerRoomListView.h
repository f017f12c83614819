// Host element behind the room list's notifications: the skin binds the
// list's WM_NOTIFY codes to its methods, which hand them to the active
// room list view (LobbyRoomListView). Each reads the notification record
// from the input's "lparam" (an NMLISTVIEW's address, as the host's
// command handler passes it):
//
//     "OnElementEvent"  LVN_ELEMENTEVENT: a click on an element of a row
//     "OnColumnClick"   LVN_COLUMNCLICK: sorts by the column
//     "OnItemChanged"   LVN_ITEMCHANGED: shows the selected room's panel
//
// Result 0 when the view acted on it, E_FAIL without a view or a record.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerRoomListView : public ActionElementImpl<ContainerRoomListView> {
public:
    static constexpr const char* kElementName = "ContainerRoomListView";

    ContainerRoomListView();

    LONG OnElementEvent(CZelVariant* in, CZelVariant* out);
    LONG OnColumnClick(CZelVariant* in, CZelVariant* out);
    LONG OnItemChanged(CZelVariant* in, CZelVariant* out);
};
