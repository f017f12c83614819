// A button of the lobby's game item bar ("btnGameItem0" to "btnGameItem2"):
// its control name and whether the item it offers is active for the
// signed-in user.
#pragma once

#include "platform/CString.h"

struct LobbyItemButton {
    CString name;
    BOOL active = FALSE;
};
