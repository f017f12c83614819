/*
 * Answers three yes/no questions about the current channel. Each one reads a single flag of the
 * channel that LobbyModel reports as current, and the answer is the return value.
 */
#include "host/lobby/ContainerClientInfo.h"

#include "host/lobby/LobbyModel.h"

ContainerClientInfo::ContainerClientInfo() {
    RegisterMethod("IsMastersChannel", &ContainerClientInfo::IsMastersChannel);
    RegisterMethod("IsPremiumHostChannel", &ContainerClientInfo::IsPremiumHostChannel);
    RegisterMethod("IsSilgamChannel", &ContainerClientInfo::IsSilgamChannel);
}

// Null without an active lobby or a current channel; each query then answers 0.
const LobbyChannel* ContainerClientInfo::Current() {
    LobbyModel* model = LobbyModel::Active();
    return model != nullptr ? model->CurrentChannel() : nullptr;
}

LONG ContainerClientInfo::IsMastersChannel(CZelVariant*, CZelVariant*) {
    const LobbyChannel* channel = Current();
    // The answer is the result itself; the output is not touched.
    return channel != nullptr && channel->masters ? 1 : 0;
}

LONG ContainerClientInfo::IsPremiumHostChannel(CZelVariant*, CZelVariant*) {
    const LobbyChannel* channel = Current();
    return channel != nullptr && channel->premiumHost ? 1 : 0;
}

LONG ContainerClientInfo::IsSilgamChannel(CZelVariant*, CZelVariant*) {
    const LobbyChannel* channel = Current();
    return channel != nullptr && channel->silgam ? 1 : 0;
}
