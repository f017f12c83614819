// The module's start-up element: the host calls "Initialize" once it has
// connected the module.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerAction : public ActionElementImpl<ContainerAction> {
public:
    static constexpr const char* kElementName = "ContainerAction";

    ContainerAction();

    // Starts the module's start-up elements; always 0.
    LONG Initialize(CZelVariant* in, CZelVariant* out);
};
