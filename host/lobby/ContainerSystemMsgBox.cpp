/*
 * Reports the active lobby's forbidden flag as 1 or 0; when no lobby is active, the answer is 0,
 * the same as entry being allowed.
 */
#include "host/lobby/ContainerSystemMsgBox.h"

#include "host/lobby/LobbyModel.h"

ContainerSystemMsgBox::ContainerSystemMsgBox() {
    RegisterMethod("GetForbiddenState", &ContainerSystemMsgBox::GetForbiddenState);
}

LONG ContainerSystemMsgBox::GetForbiddenState(CZelVariant*, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    return model != nullptr && model->Forbidden() ? 1 : 0;
}
