// Host element of the room list filter: tells the room list element whether
// a room is listed. 0: listed; S_FALSE (1): hidden by the lobby's filter
// settings; E_INVALIDARG: the input addresses no room of the lobby (the row
// is then not built, so a stray address is never read as a room).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerRoomListFilter : public ActionElementImpl<ContainerRoomListFilter> {
public:
    static constexpr const char* kElementName = "ContainerRoomListFilter";
    static constexpr LONG kHidden = S_FALSE;

    ContainerRoomListFilter();

    // in: pointer payload, the room record.
    LONG AddRoomFilter(CZelVariant* in, CZelVariant* out);
};
