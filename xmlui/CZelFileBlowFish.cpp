/*
 * Lets enciphered files be read and written as plain bytes while the disk holds a header and whole
 * Blowfish blocks; plain files pass straight to CFile. Open calls ReadHeader, which sets
 * m_encrypted, m_headerPresent and m_recorded, and every later call branches on m_encrypted. Reads
 * go through ReadBody, which deciphers runs of whole blocks in place and single blocks through
 * ReadBlock. Writes go through WriteBody, which enciphers aligned runs in chunks and merges
 * partial blocks by reading, changing and rewriting them. Positions are body offsets in
 * m_position, turned into disk offsets only by SeekDisk, so every disk access seeks first; the
 * header's count changes in memory through RecordCount and reaches disk through
 * UpdateRecordedCount.
 */
#include "xmlui/CZelFileBlowFish.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CZelFileBlowFish, CFile)

namespace {

// Body reads and writes touch the disk only at multiples of this size, so an enciphered block is
// never split.
constexpr ULONGLONG kBlock = CZelBlowFish::blockSize;
// Whole blocks written per system call.
constexpr UINT kChunk = 16 * 1024;
// Offset of the recorded byte count in the header.
constexpr LONGLONG kCountOffset = 16;

// The same keyed cipher as the whole-file functions, so files written either way read back either
// way.
const CZelBlowFish& Cipher() { return EncipheredFormat::Cipher(); }

// With 8-byte blocks, 13 gives (13 + 7) / 8 * 8 = 16, and 16 stays 16.
ULONGLONG RoundUpToBlock(ULONGLONG value) { return (value + kBlock - 1) / kBlock * kBlock; }

}  // namespace

// The base destructor would only abort the file, leaving the header's count
// behind the text.
CZelFileBlowFish::~CZelFileBlowFish() {
    if (IsOpen()) Close();
}

BOOL CZelFileBlowFish::Open(LPCSTR fileName, UINT openFlags) {
    // A second Open on an open object fails, so the current file's header state is never
    // overwritten.
    if (IsOpen()) return FALSE;
    // modeCreate | modeWrite becomes modeCreate | modeReadWrite; a request already carrying
    // modeReadWrite keeps its flags, and read-only requests are untouched.
    if (openFlags & (modeWrite | modeReadWrite)) openFlags = (openFlags & ~UINT{modeWrite}) | modeReadWrite;
    if (!CFile::Open(fileName, openFlags)) return FALSE;
    // The only failure is a plain file that cannot be rewound; closing then leaves no open file of
    // unknown kind.
    if (!ReadHeader()) {
        Close();
        return FALSE;
    }
    return TRUE;
}

BOOL CZelFileBlowFish::ReadHeader() {
    // Starts as a plain file at body offset 0 with nothing recorded; only the branches below mark
    // it enciphered.
    ResetState();
    // An empty file, such as one just created, is enciphered but headerless; the first Write or a
    // growing SetLength writes the header.
    if (CFile::GetLength() == 0) {
        m_encrypted = true;
        return TRUE;
    }
    BYTE header[headerSize];
    // A full header with the signature marks the file enciphered and takes its recorded count;
    // later disk access seeks through SeekDisk, so the pointer left behind the header does not
    // matter.
    if (CFile::Read(header, headerSize) == headerSize && std::memcmp(header, signature, sizeof(signature)) == 0) {
        m_encrypted = true;
        m_headerPresent = true;
        m_recorded = EncipheredFormat::RecordedCount(header);
        return TRUE;
    }
    // A plain file, or one too short to hold a header: read it from its start.
    return CFile::Seek(0, begin) == 0 ? TRUE : FALSE;
}

// Write passes its own count and SetLength passes 0; because m_recorded then equals the count on
// disk, it is marked clean.
BOOL CZelFileBlowFish::WriteHeader(UINT firstWriteCount) {
    BYTE header[headerSize];
    EncipheredFormat::BuildHeader(header, firstWriteCount);
    if (CFile::Seek(0, begin) != 0 || !CFile::Write(header, headerSize)) return FALSE;
    m_headerPresent = true;
    m_recorded = firstWriteCount;
    m_recordedDirty = false;
    return TRUE;
}

void CZelFileBlowFish::RecordCount(ULONGLONG count) {
    // Files beyond 4 GB are not supported by the format.
    UINT clipped = static_cast<UINT>(std::min<ULONGLONG>(count, 0xFFFFFFFFu));
    // An unchanged count leaves the dirty flag alone, so rewriting bytes inside the text needs no
    // header update.
    if (clipped == m_recorded) return;
    m_recorded = clipped;
    m_recordedDirty = true;
}

BOOL CZelFileBlowFish::UpdateRecordedCount() {
    // A clean count, a missing header (plain file, or empty file never written) or a closed file
    // leaves nothing to write, and each counts as success.
    if (!m_recordedDirty || !m_headerPresent || !IsOpen()) return TRUE;
    BYTE count[4];
    // Little-endian, as RecordedCount reads it: 0x00012345 becomes 45 23 01 00.
    for (int i = 0; i < 4; ++i) count[i] = static_cast<BYTE>(m_recorded >> (8 * i));
    // Only the four count bytes are patched, so the first write's timestamp stays as it was.
    if (CFile::Seek(kCountOffset, begin) != static_cast<ULONGLONG>(kCountOffset) || !CFile::Write(count, 4))
        return FALSE;
    m_recordedDirty = false;
    return TRUE;
}

// Run on open and after close, so a reused object never carries the previous file's kind, position
// or count.
void CZelFileBlowFish::ResetState() {
    m_encrypted = false;
    m_headerPresent = false;
    m_position = 0;
    m_recorded = 0;
    m_recordedDirty = false;
}

// The stored body, including the last block's padding and any trailing fragment: with a 40-byte
// header, 59 bytes on disk give 19.
ULONGLONG CZelFileBlowFish::BodyLength() const {
    ULONGLONG length = CFile::GetLength();
    ULONGLONG header = m_headerPresent ? headerSize : 0;
    return length > header ? length - header : 0;
}

BOOL CZelFileBlowFish::SeekDisk(ULONGLONG bodyOffset) {
    // The seek must land exactly on the target, or the caller treats the block as missing.
    ULONGLONG target = bodyOffset + (m_headerPresent ? headerSize : 0);
    return CFile::Seek(static_cast<LONGLONG>(target), begin) == target ? TRUE : FALSE;
}

BOOL CZelFileBlowFish::ReadBlock(ULONGLONG start, BYTE* block) {
    if (SeekDisk(start) && CFile::Read(block, kBlock) == kBlock) {
        Cipher().Decrypt(block, kBlock);
        return TRUE;
    }
    // A zeroed block stands in for one not yet stored, which is how WritePartialBlock pads with
    // zeros.
    std::memset(block, 0, kBlock);
    return FALSE;
}

UINT CZelFileBlowFish::Read(void* buffer, UINT count) {
    if (!m_encrypted) return CFile::Read(buffer, count);
    // A null buffer is accepted only with a zero count.
    if (!IsOpen() || (buffer == nullptr && count != 0)) return 0;
    UINT done = ReadBody(static_cast<BYTE*>(buffer), count);
    // Advances by what was delivered, not by what the disk returned.
    m_position += done;
    return done;
}

UINT CZelFileBlowFish::ReadBody(BYTE* out, UINT count) {
    // Only whole blocks can be deciphered.
    ULONGLONG readable = BodyLength() / kBlock * kBlock;
    // With a 19-byte body, readable is 16, so a read at 16 returns 0 and the 3-byte fragment is
    // never delivered.
    if (m_position >= readable) return 0;
    UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(count, readable - m_position));
    UINT done = 0;
    while (done < wanted) {
        ULONGLONG position = m_position + done;
        UINT skip = static_cast<UINT>(position % kBlock);
        UINT left = wanted - done;
        // An aligned start with at least one block left reads all its whole blocks straight into
        // the caller's buffer and deciphers them there.
        if (skip == 0 && left >= kBlock) {
            UINT whole = left / kBlock * kBlock;
            UINT got = SeekDisk(position) ? CFile::Read(out + done, whole) : 0;
            // Only whole blocks of a short read are kept: got 21 of 24 gives usable 16.
            UINT usable = got / kBlock * kBlock;
            Cipher().Decrypt(out + done, usable);
            // Never hand back enciphered bytes of a block cut short.
            std::memset(out + done + usable, 0, got - usable);
            done += usable;
            // After a short read, done counts only deciphered bytes.
            if (usable < whole) break;
        } else {
            BYTE block[kBlock];
            // An unaligned start or a tail under one block goes through a single deciphered block:
            // at position 13 with 8-byte blocks, skip is 5, the block at 8 is read and 3 bytes are
            // taken.
            if (!ReadBlock(position - skip, block)) break;
            UINT take = std::min<UINT>(kBlock - skip, left);
            std::memcpy(out + done, block + skip, take);
            done += take;
        }
    }
    return done;
}

BOOL CZelFileBlowFish::Write(const void* buffer, UINT count) {
    if (!m_encrypted) return CFile::Write(buffer, count);
    if (!IsOpen() || (buffer == nullptr && count != 0)) return FALSE;
    // The header records this first write's count, even when the write starts behind offset 0.
    if (!m_headerPresent && !WriteHeader(count)) return FALSE;
    ULONGLONG body = BodyLength();
    // A write behind the end first fills the gap with enciphered zeros; a
    // hole of raw zero bytes would decipher to noise.
    if (m_position > body && !FillZeros(body, m_position)) return FALSE;
    if (!WriteBody(m_position, static_cast<const BYTE*>(buffer), count)) return FALSE;
    m_position += count;
    // The recorded count only grows here: 10 bytes written at 30 give 40, which replaces a
    // recorded 32, while rewriting earlier bytes leaves it as it is.
    if (m_position > m_recorded) RecordCount(m_position);
    return TRUE;
}

BOOL CZelFileBlowFish::WriteBody(ULONGLONG position, const BYTE* data, UINT count) {
    while (count > 0) {
        UINT skip = static_cast<UINT>(position % kBlock);
        // Position 13 and count 30 with 8-byte blocks go in steps of 3 (finishing the block at 8),
        // 24 whole bytes from 16, then 3 more at 40 through a partial block.
        UINT step = skip == 0 && count >= kBlock ? std::min<UINT>(count / kBlock * kBlock, kChunk)
                                                 : std::min<UINT>(kBlock - skip, count);
        BOOL ok = skip == 0 && step >= kBlock ? WriteWholeBlocks(position, data, step)
                                              : WritePartialBlock(position, data, step);
        if (!ok) return FALSE;
        position += step;
        data += step;
        count -= step;
    }
    return TRUE;
}

BOOL CZelFileBlowFish::WriteWholeBlocks(ULONGLONG start, const BYTE* data, UINT count) {
    // WriteBody passes at most kChunk bytes in whole blocks; the copy leaves the caller's data
    // unenciphered.
    BYTE chunk[kChunk];
    std::memcpy(chunk, data, count);
    Cipher().Encrypt(chunk, count);
    return SeekDisk(start) && CFile::Write(chunk, count) ? TRUE : FALSE;
}

BOOL CZelFileBlowFish::WritePartialBlock(ULONGLONG position, const BYTE* data, UINT count) {
    // Merge into the stored block; where none is stored, pad with zeros.
    ULONGLONG start = position - position % kBlock;
    BYTE block[kBlock];
    // The result is ignored: a block not yet stored reads as zeros, which become its padding.
    ReadBlock(start, block);
    std::memcpy(block + (position - start), data, count);
    Cipher().Encrypt(block, kBlock);
    return SeekDisk(start) && CFile::Write(block, kBlock) ? TRUE : FALSE;
}

BOOL CZelFileBlowFish::FillZeros(ULONGLONG from, ULONGLONG to) {
    // One zero chunk fills a gap of any size, kChunk bytes at a time, enciphered like any text.
    static const BYTE zeros[kChunk] = {};
    while (from < to) {
        UINT step = static_cast<UINT>(std::min<ULONGLONG>(kChunk, to - from));
        if (!WriteBody(from, zeros, step)) return FALSE;
        from += step;
    }
    return TRUE;
}

ULONGLONG CZelFileBlowFish::Seek(LONGLONG offset, UINT from) {
    if (!m_encrypted) return CFile::Seek(offset, from);
    if (!IsOpen()) return errorPosition;
    LONGLONG base;
    switch (from) {
    case begin:
        base = 0;
        break;
    case current:
        base = static_cast<LONGLONG>(m_position);
        break;
    case end:
        // The end is the stored body, padding included, not the recorded count.
        base = static_cast<LONGLONG>(BodyLength());
        break;
    default:
        return errorPosition;
    }
    LONGLONG target;
    // A negative target or an overflowing sum fails and leaves the position unchanged.
    if (__builtin_add_overflow(base, offset, &target) || target < 0) return errorPosition;
    // Keep the disk offset (header included) representable.
    if (target > INT64_MAX - static_cast<LONGLONG>(headerSize)) return errorPosition;
    // Seeking past the end is allowed; the next Write fills the gap.
    m_position = static_cast<ULONGLONG>(target);
    return m_position;
}

ULONGLONG CZelFileBlowFish::GetPosition() const {
    // A plain or closed file reports CFile's own position.
    if (!m_encrypted || !IsOpen()) return CFile::GetPosition();
    return m_position;
}

BOOL CZelFileBlowFish::SetLength(ULONGLONG newLength) {
    if (!m_encrypted) return CFile::SetLength(newLength);
    // Keeps the disk size, header and rounding included, within a signed 64-bit offset.
    if (!IsOpen() || newLength > static_cast<ULONGLONG>(INT64_MAX) - headerSize - kBlock) return FALSE;
    ULONGLONG body = BodyLength();
    if (newLength > body) {
        // Growing appends enciphered zeros; the header, if still missing,
        // records no first write.
        if (!m_headerPresent && !WriteHeader(0)) return FALSE;
        if (!FillZeros(body, newLength)) return FALSE;
        RecordCount(newLength);
        return TRUE;
    }
    // An unchanged length only sets the recorded count to the whole body.
    if (newLength == body) {
        RecordCount(newLength);
        return TRUE;
    }
    // Shrinking keeps the block that holds the new end, zeroed behind it.
    UINT tail = static_cast<UINT>(newLength % kBlock);
    if (tail != 0) {
        BYTE zeros[kBlock] = {};
        // newLength 13 gives tail 5, so 3 zero bytes are merged at body offsets 13 to 15.
        if (!WritePartialBlock(newLength, zeros, static_cast<UINT>(kBlock) - tail)) return FALSE;
    }
    // Cuts the disk file at the header plus the body rounded to whole blocks: 13 becomes 40 + 16 =
    // 56 bytes.
    if (!CFile::SetLength(headerSize + RoundUpToBlock(newLength))) return FALSE;
    RecordCount(newLength);
    return TRUE;
}

BOOL CZelFileBlowFish::Flush() {
    // The count is patched before CFile flushes, and both steps must succeed for TRUE.
    BOOL updated = m_encrypted ? UpdateRecordedCount() : TRUE;
    return CFile::Flush() && updated ? TRUE : FALSE;
}

void CZelFileBlowFish::Close() {
    // The pending count is written while the file is still open; ResetState then clears its kind
    // for reuse.
    if (m_encrypted) UpdateRecordedCount();
    CFile::Close();
    ResetState();
}

void CZelFileBlowFish::Abort() {
    // Abort also writes the pending count, but a failure to do so is not reported.
    if (m_encrypted) UpdateRecordedCount();
    CFile::Abort();
    ResetState();
}
