/*
 * Registers a single method, "GetWindowSystem", which answers the address of the window-system
 * state now in use through AnswerAddress.
 */
#include "host/ContainerWindowSystem.h"

#include "action/CallElement.h"
#include "platform/WindowSystem.h"

ContainerWindowSystem::ContainerWindowSystem() {
    RegisterMethod("GetWindowSystem", &ContainerWindowSystem::GetWindowSystem);
}

LONG ContainerWindowSystem::GetWindowSystem(CZelVariant*, CZelVariant* out) {
    return AnswerAddress(out, &WindowSystem::Get());
}
