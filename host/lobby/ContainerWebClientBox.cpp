/*
 * Lets embedded web pages open the item shop: the constructor binds the script name to a method
 * that raises the active lobby's opening count.
 */
#include "host/lobby/ContainerWebClientBox.h"

#include "host/lobby/LobbyModel.h"

ContainerWebClientBox::ContainerWebClientBox() {
    RegisterMethod("ShowGameItemmallPopup", &ContainerWebClientBox::ShowGameItemmallPopup);
}

LONG ContainerWebClientBox::ShowGameItemmallPopup(CZelVariant*, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr) return E_FAIL;
    ++model->Client().itemShopOpened;
    return 0;
}
