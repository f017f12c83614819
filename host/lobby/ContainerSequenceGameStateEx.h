// Host element of the game state. "CheckRoomEntryMoney" (input: the index
// of the chosen betting amount, as the variant's value) answers 1 when the
// signed-in user's money reaches that betting amount of the current
// channel ("AM" display text read as money), 0 when it does not, when the
// index is outside the list, or without a lobby.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerSequenceGameStateEx : public ActionElementImpl<ContainerSequenceGameStateEx> {
public:
    static constexpr const char* kElementName = "ContainerSequenceGameStateEx";

    ContainerSequenceGameStateEx();

    LONG CheckRoomEntryMoney(CZelVariant* in, CZelVariant* out);
};
