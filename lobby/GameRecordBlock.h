// A user's game record as the host packs it into the base user record: 55
// fields read in turn, integers big-endian.
//
//   fields 1, 2        32-bit signed
//   field 3            64-bit signed
//   fields 4 to 30     32-bit signed (6 wins, 7 losses, 8 all-in count,
//                      12, 13, 14 counts of the three best recorded hands)
//   fields 31 to 40    64-bit signed
//   fields 41 to 55    text: a 32-bit big-endian byte count, then the bytes
//
// Unpacking stops at the first field that does not fit in what remains of
// the block; that field and every later one stay 0 (texts empty). A text
// count with its high bit set does not fit either: it stops the unpacking
// like any count larger than the rest of the block.
#pragma once

#include <array>

#include "platform/CString.h"

class GameRecordBlock {
public:
    static constexpr int kFieldCount = 55;
    static constexpr int kFirstTextField = 41;

    enum class FieldKind { Int32, Int64, Text };
    // Kind of field 1..55 (Int32 for numbers outside the table).
    static FieldKind KindOf(int field);

    GameRecordBlock() = default;
    // Unpacks `length` bytes (zero bytes included); a null or empty block
    // leaves every field 0.
    GameRecordBlock(const char* data, int length);
    explicit GameRecordBlock(const CString& block) : GameRecordBlock(block.GetString(), block.GetLength()) {}

    // Number of fields unpacked whole, 0..55.
    int FieldsRead() const { return m_fieldsRead; }
    // Value of a numeric field (a 32-bit field sign-extended); 0 for texts
    // and fields outside 1..55.
    LONGLONG Number(int field) const;
    LONG Int32(int field) const { return static_cast<LONG>(Number(field)); }
    // A text field; empty for numeric fields and fields outside 1..55.
    const CString& Text(int field) const;

    LONG Wins() const { return Int32(6); }
    LONG Losses() const { return Int32(7); }
    LONG AllInCount() const { return Int32(8); }
    LONG FirstHandCount() const { return Int32(12); }
    LONG SecondHandCount() const { return Int32(13); }
    LONG ThirdHandCount() const { return Int32(14); }

private:
    void Unpack(const unsigned char* data, int length);

    int m_fieldsRead = 0;
    std::array<LONGLONG, kFieldCount + 1> m_numbers{};  // indexed by field number
    std::array<CString, kFieldCount - kFirstTextField + 1> m_texts;
};
