/*
 * Turns five privacy levels into one digit each and back; both directions treat anything
 * unreadable as closed.
 */
#include "host/lobby/OpenLevelCode.h"

#include <cstring>

CString OpenLevelCode::Encode(const std::array<LONG, kFieldCount>& levels) {
    CString code;
    // A level outside 0 to 2 is written as '1'.
    for (LONG level : levels) code += static_cast<char>(level >= kOpen && level <= kFriendsOnly ? '0' + level : '1');
    return code;
}

LONG OpenLevelCode::LevelAt(const char* code, int field) {
    if (code == nullptr || field < 0 || field >= kFieldCount) return kClosed;
    // A code shorter than the field reads as closed.
    if (std::strlen(code) <= static_cast<size_t>(field)) return kClosed;
    char digit = code[field];
    return digit >= '0' && digit <= '2' ? digit - '0' : kClosed;
}

void OpenLevelCode::Decode(const char* code, CZelVariant& out) {
    // Every field gets a child, even for a null code, which leaves all five closed.
    for (int field = 0; field < kFieldCount; ++field) out.Child(kKeys[field])->SetNumber(LevelAt(code, field));
}
