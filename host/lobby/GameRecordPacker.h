// Packs a user's game record into the block the base user record carries:
// 55 fields in turn, integers big-endian (30 of 32 bits, 11 of 64 bits),
// then 15 texts each a 32-bit big-endian byte count and the bytes. The
// lobby file names the fields it sets; every other field is 0 or empty.
#pragma once

#include <array>

#include "platform/CString.h"

class GameRecordPacker {
public:
    static constexpr int kFieldCount = 55;
    // Field numbers of the named counts.
    static constexpr int kWins = 6;
    static constexpr int kLosses = 7;
    static constexpr int kAllIns = 8;
    static constexpr int kFirstHands = 12;
    static constexpr int kSecondHands = 13;
    static constexpr int kThirdHands = 14;

    // Sets a numeric field (1..55 outside the texts); false otherwise.
    bool SetNumber(int field, LONGLONG value);
    // Sets a text field (41..55); false otherwise.
    bool SetText(int field, const CString& text);
    // The whole block; it may hold zero bytes.
    CString Pack() const;

private:
    std::array<LONGLONG, kFieldCount + 1> m_numbers{};  // by field number
    std::array<CString, kFieldCount + 1> m_texts;
};
