// Two lobby queries shared by the module's elements, answered by host
// elements through calls by name.
#pragma once

#include "platform/CString.h"

// The user's membership as a two-letter code: "SA", "JU", "VE", "SP", "QL",
// or "NR" when the user has none of them: the first of the item element's
// questions answered yes (YesNoAnswer.h).
CString GetMembershipCode();

struct LobbyIdentity {
    LONG serverSerial = 0;    // "SSN" of the channel server record
    ULONG_PTR userSerial = 0; // raw data word of the user record's "USN"
    CString reserved;         // always empty
    LONG channelSerial = 0;   // "CSN" of the channel server record
    LONG level = 0;           // the user's level
};

// Fills `identity` and returns 1, or returns 0 and leaves it unchanged when
// the host cannot answer the channel or user record.
BOOL GetMyLobbyIdentity(LobbyIdentity& identity);
