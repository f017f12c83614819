// Host element of the game item bar. "IsActive" takes the clicked button's
// control name as the input's child "name" (compared exactly, as control
// names are) and answers the children "name" (the same name) and "active"
// (1 when the button's item is active, else 0) in the output. Result 0;
// E_FAIL without a name, an output, a lobby or such a button.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerGameItemButton : public ActionElementImpl<ContainerGameItemButton> {
public:
    static constexpr const char* kElementName = "ContainerGameItemButton";

    ContainerGameItemButton();

    LONG IsActive(CZelVariant* in, CZelVariant* out);
};
