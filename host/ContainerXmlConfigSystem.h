// Host element of the configuration: publishes the host's instance and
// answers configuration keys.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerXmlConfigSystem : public ActionElementImpl<ContainerXmlConfigSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlConfigSystem";

    ContainerXmlConfigSystem();

    LONG GetXmlConfigSystem(CZelVariant* in, CZelVariant* out);
    // Fills each child of the output named like a child of the input with
    // that key's configured value ("" when unknown); in and out may be one
    // variant.
    LONG GetConfigInfo(CZelVariant* in, CZelVariant* out);
};
