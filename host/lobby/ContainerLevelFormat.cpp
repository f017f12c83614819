/*
 * Reports the signed-in user's level, read from the active lobby's base record, as the output's
 * value.
 */
#include "host/lobby/ContainerLevelFormat.h"

#include "host/lobby/LobbyModel.h"

ContainerLevelFormat::ContainerLevelFormat() { RegisterMethod("GetMyLevel", &ContainerLevelFormat::GetMyLevel); }

LONG ContainerLevelFormat::GetMyLevel(CZelVariant*, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    // Any missing piece fails before anything is read, and the output is left untouched.
    if (model == nullptr || model->Me() == nullptr || out == nullptr) return E_FAIL;
    out->SetNumber(model->Me()->base.level);
    return 0;
}
