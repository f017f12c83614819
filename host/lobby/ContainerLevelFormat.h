// Host element of user levels: "GetMyLevel" sets the output's value to the
// signed-in user's level (VT_I4); result 0, E_FAIL without an output or a
// lobby.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerLevelFormat : public ActionElementImpl<ContainerLevelFormat> {
public:
    static constexpr const char* kElementName = "ContainerLevelFormat";

    ContainerLevelFormat();

    LONG GetMyLevel(CZelVariant* in, CZelVariant* out);
};
