// The open-level code of a user's privacy choices, as the host keeps it in
// the detailed user record: one digit per personal field, in the order
// name, age, sex, job, location. 0 open to all, 1 closed to all, 2 open to
// friends only. A digit that is missing or not one of these reads as 1: a
// code the host cannot read never opens a field.
#pragma once

#include <array>

#include "action/CZelVariant.h"

class OpenLevelCode {
public:
    static constexpr int kFieldCount = 5;
    // Keys of the decoded levels, in the code's order.
    static constexpr std::array<const char*, kFieldCount> kKeys{"lOpenName", "lOpenAge", "lOpenSex", "lOpenJob",
                                                               "lOpenVeldtLocation"};
    static constexpr LONG kOpen = 0;
    static constexpr LONG kClosed = 1;
    static constexpr LONG kFriendsOnly = 2;

    static CString Encode(const std::array<LONG, kFieldCount>& levels);
    // Writes the five levels (VT_I4) as children of `out`.
    static void Decode(const char* code, CZelVariant& out);
    static LONG LevelAt(const char* code, int field);
};
