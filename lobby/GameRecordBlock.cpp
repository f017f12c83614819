/*
 * Unpacks a game record into numbered fields, reading them in order from 1 up. Each field is a
 * big-endian 32-bit or 64-bit number, or a text with a 4-byte length before it, as KindOf decides.
 * Unpacking stops at the first field the remaining bytes cannot hold; m_fieldsRead tells how many
 * were read. Number and Text give 0 or "" for field numbers outside their kind.
 */
#include "lobby/GameRecordBlock.h"

namespace {

ULONGLONG ReadBigEndian(const unsigned char* p, int width) {
    ULONGLONG value = 0;
    // Bytes 01 02 read as 0x0102 = 258, with the first byte most significant.
    for (int i = 0; i < width; ++i) value = (value << 8) | p[i];
    return value;
}

}  // namespace

GameRecordBlock::FieldKind GameRecordBlock::KindOf(int field) {
    if (field >= kFirstTextField && field <= kFieldCount) return FieldKind::Text;
    // Field 3 and fields 31 up to the first text field are 64-bit; every other field before the
    // text fields is 32-bit.
    if (field == 3 || (field >= 31 && field < kFirstTextField)) return FieldKind::Int64;
    return FieldKind::Int32;
}

GameRecordBlock::GameRecordBlock(const char* data, int length) {
    // Null data or a length of zero or less leaves every field unread.
    if (data != nullptr && length > 0) Unpack(reinterpret_cast<const unsigned char*>(data), length);
}

void GameRecordBlock::Unpack(const unsigned char* data, int length) {
    const unsigned char* p = data;
    ULONGLONG remaining = static_cast<ULONGLONG>(length);
    for (int field = 1; field <= kFieldCount; ++field) {
        switch (KindOf(field)) {
        case FieldKind::Int32:
            // A short tail ends unpacking, leaving this field and all later ones unread.
            if (remaining < 4) return;
            // Conversion to the signed width is modular: 0xFFFFFFFF reads -1.
            m_numbers[field] = static_cast<LONG>(static_cast<ULONG>(ReadBigEndian(p, 4)));
            p += 4;
            remaining -= 4;
            break;
        case FieldKind::Int64:
            if (remaining < 8) return;
            m_numbers[field] = static_cast<LONGLONG>(ReadBigEndian(p, 8));
            p += 8;
            remaining -= 8;
            break;
        case FieldKind::Text: {
            if (remaining < 4) return;
            ULONGLONG count = ReadBigEndian(p, 4);
            // A count with the high bit set is no length a block can carry.
            if ((count & 0x80000000ULL) != 0 || count > remaining - 4) return;
            m_texts[field - kFirstTextField] =
                CString(reinterpret_cast<const char*>(p + 4), static_cast<int>(count));
            p += 4 + count;
            remaining -= 4 + count;
            break;
        }
        }
        // Set only after a field is fully read, so it counts whole fields.
        m_fieldsRead = field;
    }
}

LONGLONG GameRecordBlock::Number(int field) const {
    if (field < 1 || field > kFieldCount || KindOf(field) == FieldKind::Text) return 0;
    return m_numbers[field];
}

const CString& GameRecordBlock::Text(int field) const {
    // Out-of-range fields get a reference to a shared empty text, so callers always receive a
    // valid reference.
    static const CString kNoText;
    if (field < kFirstTextField || field > kFieldCount) return kNoText;
    return m_texts[field - kFirstTextField];
}
