// The module's game-state sequence element. The module's start-up calls its
// "Initialize" after the host's instances are adopted; the element keeps no
// state, so there is nothing to prepare.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerSequenceGameStateTetrad : public ActionElementImpl<ContainerSequenceGameStateTetrad> {
public:
    static constexpr const char* kElementName = "ContainerSequenceGameStateTetrad";

    ContainerSequenceGameStateTetrad();

    // Reads neither variant; always 0.
    LONG Initialize(CZelVariant* in, CZelVariant* out);
};
