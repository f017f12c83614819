// The current user's registry key of one lobby user, below HKEY_CURRENT_USER:
// the client's key followed by "\Users\" and the user serial in decimal.
// The host writes per-user values there (ContainerRegistryInfo /
// "SetUserValue") and the lobby elements read them back.
#pragma once

#include "platform/CString.h"

constexpr const char* kClientRegistryKey = "Software\\Tamarin\\Veldt";

inline CString UserRegistryKey(ULONG userSerial) {
    CString path;
    path.Format("%s\\Users\\%u", kClientRegistryKey, userSerial);
    return path;
}
