// Host element of the per-user registry values. "SetUserValue" stores the
// input's child "value" (text; empty when absent) as the string value named
// by the child "name" under the signed-in user's registry key (see
// UserRegistryKey), creating the key when needed. Result 0; E_FAIL without a
// signed-in user, without a name, or when the registry refuses the write.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerRegistryInfo : public ActionElementImpl<ContainerRegistryInfo> {
public:
    static constexpr const char* kElementName = "ContainerRegistryInfo";

    ContainerRegistryInfo();

    LONG SetUserValue(CZelVariant* in, CZelVariant* out);
};
