/*
 * Stores one private game setting as text, under its name, in the active lobby's client state.
 */
#include "host/lobby/ContainerPrivateGameSetting.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

ContainerPrivateGameSetting::ContainerPrivateGameSetting() {
    RegisterMethod("ModPrivateGameSetting", &ContainerPrivateGameSetting::ModPrivateGameSetting);
}

LONG ContainerPrivateGameSetting::ModPrivateGameSetting(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* name = variant_reads::Find(in, "name");
    if (model == nullptr || name == nullptr) return E_FAIL;
    const CString key = name->GetString();
    // An empty name is refused just like a missing one, so nothing is ever stored under an empty
    // key.
    if (key.IsEmpty()) return E_FAIL;
    CZelVariant* value = variant_reads::Find(in, "value");
    // A missing value stores empty text, which overwrites any earlier value for that name rather
    // than removing it.
    model->Client().privateGameSettings.Child(key)->SetString(value != nullptr ? value->GetString() : "");
    return 0;
}
