/*
 * IsActive looks up an item button in the active lobby by the input's name. It writes the button's
 * name and its active flag as 1 or 0 into the output.
 */
#include "host/lobby/ContainerGameItemButton.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/VariantReads.h"

ContainerGameItemButton::ContainerGameItemButton() {
    RegisterMethod("IsActive", &ContainerGameItemButton::IsActive);
}

LONG ContainerGameItemButton::IsActive(CZelVariant* in, CZelVariant* out) {
    LobbyModel* model = LobbyModel::Active();
    CZelVariant* name = variant_reads::Find(in, "name");
    if (model == nullptr || name == nullptr || out == nullptr) return E_FAIL;
    const LobbyItemButton* button = model->FindItemButton(name->GetString());
    if (button == nullptr) return E_FAIL;
    // The name written back is the button's own, as the lobby stores it.
    out->Child("name")->SetString(button->name);
    out->Child("active")->SetNumber(button->active ? 1 : 0);
    return 0;
}
