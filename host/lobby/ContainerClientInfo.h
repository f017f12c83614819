// Host element of the client's state: what kind of channel the current one
// is, yes (1) or no (0) in the result.
#pragma once

#include "action/ActionElementImpl.h"

class LobbyChannel;

class ContainerClientInfo : public ActionElementImpl<ContainerClientInfo> {
public:
    static constexpr const char* kElementName = "ContainerClientInfo";

    ContainerClientInfo();

    LONG IsMastersChannel(CZelVariant* in, CZelVariant* out);
    LONG IsPremiumHostChannel(CZelVariant* in, CZelVariant* out);
    LONG IsSilgamChannel(CZelVariant* in, CZelVariant* out);

private:
    static const LobbyChannel* Current();
};
