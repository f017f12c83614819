// Host element of the lobby's screen sequence: the number of the current
// state in the result (5 is the state in which the nickname cannot change).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerSequence : public ActionElementImpl<ContainerSequence> {
public:
    static constexpr const char* kElementName = "ContainerSequence";

    ContainerSequence();

    LONG GetCurrentState(CZelVariant* in, CZelVariant* out);
};
