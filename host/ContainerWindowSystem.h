// Host element that publishes the host's window system, so that a module's
// windows, messages, timers and drawing work on the host's windows and
// queues: "GetWindowSystem" answers the address of the state in use (see
// AnswerAddress), which the module's start-up adopts (WindowSystem::Adopt).
#pragma once

#include "action/ActionElementImpl.h"

class ContainerWindowSystem : public ActionElementImpl<ContainerWindowSystem> {
public:
    static constexpr const char* kElementName = "ContainerWindowSystem";

    ContainerWindowSystem();

    LONG GetWindowSystem(CZelVariant* in, CZelVariant* out);
};
