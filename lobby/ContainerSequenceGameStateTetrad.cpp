/*
 * Registers "Initialize" as the only host-callable method; its body reads nothing and answers 0.
 */
#include "lobby/ContainerSequenceGameStateTetrad.h"

ContainerSequenceGameStateTetrad::ContainerSequenceGameStateTetrad() {
    RegisterMethod("Initialize", &ContainerSequenceGameStateTetrad::Initialize);
}

LONG ContainerSequenceGameStateTetrad::Initialize(CZelVariant*, CZelVariant*) { return 0; }
