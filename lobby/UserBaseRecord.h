// The host's base record of a user (the own user's is published as "UBI").
// Owned by the host; read through a pointer, never freed by the reader.
#pragma once

#include "platform/CString.h"

struct UserBaseRecord {
    LONG userSerial = 0;
    CString userId;
    // The game record: a packed big-endian block (it may hold zero bytes;
    // its length is the string's length).
    CString gameRecord;
    // Host-side fields the lobby elements do not read.
    CString nickname;
    LONGLONG money = 0;
    LONG level = 0;
    LONG playSeconds = 0;
};
