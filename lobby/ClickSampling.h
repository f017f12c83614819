// The sampling rule of the click statistics upload, a string table text of
// four comma-separated fields: switch ("0": off), window start and window
// end (local times written as 14 digits YYYYMMDDhhmmss; start inclusive,
// end exclusive) and the divisor of the user serials that upload.
//
//     "1,20260101000000,20260201000000,10"
//
// Empty fields are dropped before counting. Numbers must be whole decimal
// numbers (spaces around them allowed) within 64 bits: a field that is not
// one makes its test fail, so a damaged text never turns into a window or a
// divisor of 0 by accident.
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
    // an empty first field meaning 0) as the number YYYYMMDDhhmmss. False
    // when the seconds are not a number or the time has no four-digit year.
    static bool FingerPrintTime(const char* fingerPrint, LONGLONG& time);
    // A whole decimal number within 64 bits, spaces around it allowed.
    static bool ParseNumber(const CString& text, LONGLONG& number);

private:
    std::vector<CString> m_fields;
};
