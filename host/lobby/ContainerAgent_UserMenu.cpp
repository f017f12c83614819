/*
 * Carries out the user menu's Request. Every request is first recorded in the lobby. Only the
 * masters-link type with a valid code goes on to switch the channel.
 */
#include "host/lobby/ContainerAgent_UserMenu.h"

#include "host/lobby/LobbyModel.h"
#include "host/lobby/MastersLinkCode.h"
#include "host/lobby/VariantReads.h"

namespace {

// A missing child reads as an empty string.
CString TextOf(CZelVariant* in, const char* name) {
    CZelVariant* child = variant_reads::Find(in, name);
    return child != nullptr ? CString(child->GetString()) : CString();
}

}  // namespace

ContainerAgent_UserMenu::ContainerAgent_UserMenu() {
    RegisterMethod("Request", &ContainerAgent_UserMenu::Request);
}

LONG ContainerAgent_UserMenu::Request(CZelVariant* in, CZelVariant*) {
    LobbyModel* model = LobbyModel::Active();
    if (model == nullptr) return E_FAIL;
    const LobbyModel::UserMenuRequest request{variant_reads::NumberOf(in, "type"), TextOf(in, "value"),
                                              TextOf(in, "msg")};
    // Recorded before validation, so rejected requests also appear in the lobby's list.
    model->AddUserMenuRequest(request);
    LONG serverSerial = 0;
    if (request.type != kMastersLink || !ParseMastersLinkCode(request.value, serverSerial)) return E_INVALIDARG;
    // The code yields a server serial, which is resolved to a channel here. SelectChannel then
    // takes that channel's own serial.
    LobbyChannel* masters = model->FindMastersChannel(serverSerial);
    if (masters == nullptr) return E_FAIL;
    return model->SelectChannel(masters->serial) ? 0 : E_FAIL;
}
