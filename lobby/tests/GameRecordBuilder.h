// Packs game record blocks for tests: big-endian fields appended in turn.
#pragma once

#include <string>

#include "lobby/GameRecordBlock.h"

class GameRecordBuilder {
public:
    GameRecordBuilder& Int32(ULONG value) { return Append(value, 4); }
    GameRecordBuilder& Int64(ULONGLONG value) { return Append(value, 8); }
    GameRecordBuilder& Text(const std::string& text) {
        Int32(static_cast<ULONG>(text.size()));
        m_bytes += text;
        return *this;
    }
    // Fields from..to (1-based) of the table, each holding its field number
    // (negated for the 64-bit ones, to show sign handling) and texts "T<n>".
    GameRecordBuilder& Fields(int from, int to) {
        for (int field = from; field <= to; ++field) {
            switch (GameRecordBlock::KindOf(field)) {
            case GameRecordBlock::FieldKind::Int32: Int32(static_cast<ULONG>(field)); break;
            case GameRecordBlock::FieldKind::Int64: Int64(static_cast<ULONGLONG>(-static_cast<LONGLONG>(field))); break;
            case GameRecordBlock::FieldKind::Text: Text("T" + std::to_string(field)); break;
            }
        }
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    GameRecordBuilder& Append(ULONGLONG value, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) m_bytes += static_cast<char>((value >> shift) & 0xFF);
        return *this;
    }

    std::string m_bytes;
};
