/*
 * Builds the game record block. SetNumber and SetText store values by field number, after checking
 * the field's kind through GameRecordBlock::KindOf. Pack then walks fields 1 to kFieldCount and
 * appends each one in its kind's big-endian layout. The setters may be called in any order and any
 * number of times before Pack; fields never set pack as 0 or as empty text.
 */
#include "host/lobby/GameRecordPacker.h"

#include <cstdint>
#include <string>

#include "lobby/GameRecordBlock.h"

namespace {

void AppendBigEndian(std::string& bytes, ULONGLONG value, int width) {
    // Emits the low `width` bytes, most significant first: width 4 with 0x01020304 gives 01 02 03
    // 04, and any higher bits are dropped.
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

bool GameRecordPacker::SetNumber(int field, LONGLONG value) {
    if (field < 1 || field > kFieldCount) return false;
    if (GameRecordBlock::KindOf(field) == GameRecordBlock::FieldKind::Text) return false;
    // Int32 fields refuse values outside the signed 32-bit range, so Pack's 4-byte output always
    // holds the whole value.
    if (GameRecordBlock::KindOf(field) == GameRecordBlock::FieldKind::Int32 && (value < INT32_MIN || value > INT32_MAX))
        return false;
    // Slot 0 of both arrays stays unused, so field numbers index them directly.
    m_numbers[static_cast<size_t>(field)] = value;
    return true;
}

bool GameRecordPacker::SetText(int field, const CString& text) {
    if (field < 1 || field > kFieldCount) return false;
    if (GameRecordBlock::KindOf(field) != GameRecordBlock::FieldKind::Text) return false;
    m_texts[static_cast<size_t>(field)] = text;
    return true;
}

CString GameRecordPacker::Pack() const {
    std::string bytes;
    for (int field = 1; field <= kFieldCount; ++field) {
        size_t at = static_cast<size_t>(field);
        switch (GameRecordBlock::KindOf(field)) {
        // A negative value keeps its two's-complement bits through the cast, so -1 packs as FF FF
        // FF FF.
        case GameRecordBlock::FieldKind::Int32: AppendBigEndian(bytes, static_cast<ULONGLONG>(m_numbers[at]), 4); break;
        case GameRecordBlock::FieldKind::Int64: AppendBigEndian(bytes, static_cast<ULONGLONG>(m_numbers[at]), 8); break;
        case GameRecordBlock::FieldKind::Text:
            // The prefix is the CString's length in bytes, 4 bytes wide, followed by the raw bytes
            // with no terminator.
            AppendBigEndian(bytes, static_cast<ULONGLONG>(m_texts[at].GetLength()), 4);
            bytes += m_texts[at].str();
            break;
        }
    }
    return CString(bytes);
}
