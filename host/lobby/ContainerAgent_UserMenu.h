// Host element of the user menu's requests. "Request" takes `type`, `value`
// and `msg`; the lobby records every request (LobbyModel::UserMenuRequests).
// Type 25 carries out a masters channel link code (MastersLinkCode): the
// user moves to the masters channel of the code's channel server, or to the
// lobby's first masters channel when that server has none; result 0.
// E_INVALIDARG for another type or a value that is not a link code, E_FAIL
// without a lobby or without a masters channel; the user then stays where
// they are.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerAgent_UserMenu : public ActionElementImpl<ContainerAgent_UserMenu> {
public:
    static constexpr const char* kElementName = "ContainerAgent_UserMenu";
    static constexpr LONG kMastersLink = 25;

    ContainerAgent_UserMenu();

    LONG Request(CZelVariant* in, CZelVariant* out);
};
