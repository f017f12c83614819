// Reads a masters channel link code as the lobby's alert sends it to the
// user menu: "#cGG", the channel server serial in base-64 digits ("A".."Z",
// "a".."z", "0".."9", "+", "/"), one more digit 'H' (the link kind 7), then
// "/0/0". "#cGGAAFH/0/0" is server serial 5.
#pragma once

#include "platform/WinTypes.h"

// False for any other text, and for a serial beyond 32 bits.
bool ParseMastersLinkCode(const char* code, LONG& serverSerial);
