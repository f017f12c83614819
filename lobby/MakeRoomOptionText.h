// The option text of a room made in the make-room dialog, and the choices
// last made in a channel, which the host keeps in the current user's
// registry under "Software\Tamarin\Veldt\<server serial>" as the string
// value "CATE_OPTION_<channel serial>".
#pragma once

#include "platform/CString.h"

struct MakeRoomChoices {
    LONG bettingMoney = 0;  // AM
    LONG limitMoney = 0;    // LEM
    LONG option = 0;        // ABM
    LONG bettingRule = 0;   // FBR
    LONG premiumHost = 0;   // PH: 1 checked, 0 not
};

// "GM=0|AM=..|LEM=..|ABM=..|FBR=..|PH=..|": rooms made here are never of
// the GM kind.
CString FormatRoomOptionText(const MakeRoomChoices& choices);

// The client value name of a channel's saved choices.
CString SavedChoicesName(LONG channelSerial);

// Reads the saved option text of a channel; false when the key or value is
// missing, is not a string, or is longer than the 127 characters a saved
// text can have.
bool ReadSavedChoices(LONG serverSerial, LONG channelSerial, CString& text);
