// The host's detailed record of a user, shown on the profile card. Owned by
// the host; read through a pointer, never freed by the reader.
#pragma once

#include "platform/CString.h"

struct UserDetailRecord {
    CString userId;
    CString nickname;
    CString name;              // personal name
    CString location;          // current location
    CString sex;
    CString age;
    CString job;
    CString lastConnection;    // last connection time, as text
    CString openLevelCode;     // the user's privacy choices, decoded by the host
    // Host-side fields the lobby elements do not read.
    LONG userSerial = 0;
};
