// The host's record of one room. The host owns it; lobby elements read it
// through the pointer the host passes (VT_UI4 payload) and never free it.
// Both sides compile this one definition, so the layout is shared.
#pragma once

#include "platform/CString.h"

struct RoomRecord {
    LONG roomId = 0;               // compared with the last-room id
    LONG state = 0;                // 0, 1: join or watch; 2: watch only; 3 (and others): neither
    CString title;                 // as shown
    CString lockText;              // empty for an open room
    LONG maxUsers = 0x7FFFFFFF;    // seats; 0x7FFFFFFF: no value
    CString optionText;            // game options in the host's option syntax
    LONG currentUsers = 0;         // players in the room
    // Host-side fields the lobby elements do not read.
    CString hostNick;
    LONG channel = 0;
};
