// The current user's registry key of one channel server, below
// HKEY_CURRENT_USER: the client's key followed by a backslash and the server
// serial in decimal. The host keeps the client values of that server there
// (ContainerRegistryInfo / "SetClientValue"), among them the make-room
// dialog's saved choices, which the dialog reads back itself.
#pragma once

#include "lobby/UserRegistryKey.h"
#include "platform/CString.h"

inline CString ServerRegistryKey(LONG serverSerial) {
    CString path;
    path.Format("%s\\%d", kClientRegistryKey, static_cast<int>(serverSerial));
    return path;
}
