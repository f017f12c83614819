// Host element of the string tables: publishes the host's instance and
// answers string identifiers.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerXmlStringTSystem : public ActionElementImpl<ContainerXmlStringTSystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlStringTSystem";

    ContainerXmlStringTSystem();

    LONG GetXmlStringTSystem(CZelVariant* in, CZelVariant* out);
    // The input's value is a string identifier; the output's value becomes
    // its text (the identifier itself when unknown). In and out may be one
    // variant.
    LONG FindString(CZelVariant* in, CZelVariant* out);
};
