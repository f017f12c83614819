// Host element of the private game settings. "ModPrivateGameSetting" stores
// the input's "value" text (empty when absent) under its "name" in the
// active lobby's client state. Result 0; E_FAIL without a lobby or a name.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerPrivateGameSetting : public ActionElementImpl<ContainerPrivateGameSetting> {
public:
    static constexpr const char* kElementName = "ContainerPrivateGameSetting";

    ContainerPrivateGameSetting();

    LONG ModPrivateGameSetting(CZelVariant* in, CZelVariant* out);
};
