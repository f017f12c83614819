#include "action/ContainerAction.h"

#include "action/CallElement.h"

ContainerAction::ContainerAction() { RegisterMethod("Initialize", &ContainerAction::Initialize); }

LONG ContainerAction::Initialize(CZelVariant*, CZelVariant*) {
    // Results are not read: a start-up element the module does not offer
    // simply does not start.
    CallElement("ContainerSequenceGameStateTetrad", "Initialize", nullptr, nullptr);
    CallElement("ContainerClickStat", "Initialize", nullptr, nullptr);
    return 0;
}
