// The sampling rule of the click statistics upload, a string table text of
// four comma-separated fields: switch ("0": off), window start and window
// end (local times written as 14 digits YYYYMMDDhhmmss; start inclusive,
// end exclusive) and the divisor of the user serials that upload.
//
//     "1,20260101000000,20260201000000,10"
//
// Empty fields are dropped before counting. Numbers are read the way the
// runtime reads a number from text (atol, _atoi64): blanks and a sign, then
// the leading decimal digits; whatever follows is ignored ("10x" is 10), a
// text without digits is 0, and a number beyond the range reads as the
// nearest end of it. The divisor is a long (32 bits), the window's ends
// are 64-bit numbers.
#pragma once

#include <vector>

#include "platform/CString.h"

class ClickSampling {
public:
    // False when fewer than four non-empty fields remain.
    bool Parse(const char* text);

    // Field 1 is anything but exactly "0".
    bool SwitchedOn() const;
    // The divisor is above 0 and divides `userSerial`.
    bool SamplesUser(LONGLONG userSerial) const;
    // start <= time < end.
    bool WindowContains(LONGLONG time) const;

    // The local time of a fingerprint ("seconds since 1970-01-01 UTC|...",
    // the first field read as a 64-bit number, so an empty or non-numeric
    // one is 0) as the number YYYYMMDDhhmmss. False when the time has no
    // four-digit year.
    static bool FingerPrintTime(const char* fingerPrint, LONGLONG& time);

private:
    std::vector<CString> m_fields;
};
