/*
 * Returns the lobby's sequence state number directly as the result, or 0 when no lobby is active.
 */
#include "host/lobby/ContainerSequence.h"

#include "host/lobby/LobbyModel.h"

ContainerSequence::ContainerSequence() { RegisterMethod("GetCurrentState", &ContainerSequence::GetCurrentState); }

LONG ContainerSequence::GetCurrentState(CZelVariant*, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    return model != nullptr ? model->SequenceState() : 0;
}
