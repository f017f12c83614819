/*
 * Answers whether the signed-in user holds a given item. Each registered method passes its fixed
 * item name to Have, which asks the active lobby.
 */
#include "host/lobby/ContainerItemFormat.h"

#include "host/lobby/LobbyModel.h"

ContainerItemFormat::ContainerItemFormat() {
    RegisterMethod("HaveItemSaffron", &ContainerItemFormat::HaveItemSaffron);
    RegisterMethod("HaveItemJuniper", &ContainerItemFormat::HaveItemJuniper);
    RegisterMethod("HaveItemVerbena", &ContainerItemFormat::HaveItemVerbena);
    RegisterMethod("HaveItemSprig", &ContainerItemFormat::HaveItemSprig);
    RegisterMethod("HaveItemAmaranth", &ContainerItemFormat::HaveItemAmaranth);
    RegisterMethod("HaveItemPremiumHost", &ContainerItemFormat::HaveItemPremiumHost);
}

// Yields 1 only when a lobby is active and reports the item. When no lobby is active, the answer
// is 0, the same as not having it.
LONG ContainerItemFormat::Have(const char* item) {
    LobbyModel* model = LobbyModel::Active();
    return model != nullptr && model->HasItem(item) ? 1 : 0;
}
