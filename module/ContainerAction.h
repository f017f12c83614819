// The module's start-up element. "Initialize" switches the module to the
// host's window system (when the host publishes it as "ContainerWindowSystem"
// / "GetWindowSystem") and its framework and service instances to the
// host's, then starts the module's start-up elements.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerAction : public ActionElementImpl<ContainerAction> {
public:
    static constexpr const char* kElementName = "ContainerAction";

    ContainerAction();

    // Always 0; a service the host does not publish stays the module's own.
    LONG Initialize(CZelVariant* in, CZelVariant* out);
};
