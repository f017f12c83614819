// The host's profile cards: asks the profile element
// (ContainerUserProfileFormat) for a user's personal card ("GetUserFormat",
// with the detailed record) and game card ("GetGameFormat", with the base
// record), each a format description.
#pragma once

#include "action/CZelVariant.h"
#include "host/lobby/LobbyUser.h"

class ProfileCards {
public:
    struct Card {
        LONG result = 0;
        CZelVariant format;  // "baseinfo" and the items "0", "1", ...
    };

    static constexpr const char* kElement = "ContainerUserProfileFormat";

    static Card UserCard(const LobbyUser& user);
    static Card GameCard(const LobbyUser& user);
};
