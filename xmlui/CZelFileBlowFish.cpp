#include "xmlui/CZelFileBlowFish.h"

#include <algorithm>
#include <cstring>
#include <ctime>

IMPLEMENT_DYNAMIC(CZelFileBlowFish, CFile)

namespace {

// The password with its terminating zero byte: 15 key bytes.
constexpr char kPassword[] = "KVXRT$$$MWPLQZ";
static_assert(sizeof(kPassword) == 15);

constexpr ULONGLONG kBlock = CZelBlowFish::blockSize;
// Whole blocks written per system call.
constexpr UINT kChunk = 16 * 1024;

void PutLittleEndian16(BYTE* at, unsigned value) {
    at[0] = static_cast<BYTE>(value);
    at[1] = static_cast<BYTE>(value >> 8);
}

void PutLittleEndian32(BYTE* at, UINT value) {
    PutLittleEndian16(at, value & 0xFFFF);
    PutLittleEndian16(at + 2, value >> 16);
}

// The local time as the 16-byte date record of the header.
void PutLocalTime(BYTE* at) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const unsigned fields[8] = {
        static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
        static_cast<unsigned>(local.tm_wday),        static_cast<unsigned>(local.tm_mday),
        static_cast<unsigned>(local.tm_hour),        static_cast<unsigned>(local.tm_min),
        static_cast<unsigned>(std::min(local.tm_sec, 59)), 0u};
    for (int i = 0; i < 8; ++i) PutLittleEndian16(at + 2 * i, fields[i]);
}

ULONGLONG RoundUpToBlock(ULONGLONG value) { return (value + kBlock - 1) / kBlock * kBlock; }

}  // namespace

CZelFileBlowFish::CZelFileBlowFish()
    : m_cipher(reinterpret_cast<const BYTE*>(kPassword), static_cast<int>(sizeof(kPassword))) {}

BOOL CZelFileBlowFish::Open(LPCSTR fileName, UINT openFlags) {
    if (IsOpen()) return FALSE;
    if (openFlags & (modeWrite | modeReadWrite)) openFlags = (openFlags & ~UINT{modeWrite}) | modeReadWrite;
    if (!CFile::Open(fileName, openFlags)) return FALSE;
    if (!ReadHeader()) {
        Close();
        return FALSE;
    }
    return TRUE;
}

BOOL CZelFileBlowFish::ReadHeader() {
    ResetState();
    if (CFile::GetLength() == 0) {
        m_encrypted = true;
        return TRUE;
    }
    BYTE header[headerSize];
    if (CFile::Read(header, headerSize) == headerSize && std::memcmp(header, signature, sizeof(signature)) == 0) {
        m_encrypted = true;
        m_headerPresent = true;
        return TRUE;
    }
    // A plain file, or one too short to hold a header: read it from its start.
    return CFile::Seek(0, begin) == 0 ? TRUE : FALSE;
}

BOOL CZelFileBlowFish::WriteHeader(UINT firstWriteCount) {
    BYTE header[headerSize] = {};
    std::memcpy(header, signature, sizeof(signature));
    PutLittleEndian32(header + 8, 1);
    PutLittleEndian32(header + 16, firstWriteCount);
    PutLocalTime(header + 24);
    if (CFile::Seek(0, begin) != 0 || !CFile::Write(header, headerSize)) return FALSE;
    m_headerPresent = true;
    return TRUE;
}

void CZelFileBlowFish::ResetState() {
    m_encrypted = false;
    m_headerPresent = false;
    m_position = 0;
}

ULONGLONG CZelFileBlowFish::BodyLength() const {
    ULONGLONG length = CFile::GetLength();
    ULONGLONG header = m_headerPresent ? headerSize : 0;
    return length > header ? length - header : 0;
}

BOOL CZelFileBlowFish::SeekDisk(ULONGLONG bodyOffset) {
    ULONGLONG target = bodyOffset + (m_headerPresent ? headerSize : 0);
    return CFile::Seek(static_cast<LONGLONG>(target), begin) == target ? TRUE : FALSE;
}

BOOL CZelFileBlowFish::ReadBlock(ULONGLONG start, BYTE* block) {
    if (SeekDisk(start) && CFile::Read(block, kBlock) == kBlock) {
        m_cipher.Decrypt(block, kBlock);
        return TRUE;
    }
    std::memset(block, 0, kBlock);
    return FALSE;
}

UINT CZelFileBlowFish::Read(void* buffer, UINT count) {
    if (!m_encrypted) return CFile::Read(buffer, count);
    if (!IsOpen() || (buffer == nullptr && count != 0)) return 0;
    UINT done = ReadBody(static_cast<BYTE*>(buffer), count);
    m_position += done;
    return done;
}

UINT CZelFileBlowFish::ReadBody(BYTE* out, UINT count) {
    // Only whole blocks can be deciphered.
    ULONGLONG readable = BodyLength() / kBlock * kBlock;
    if (m_position >= readable) return 0;
    UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(count, readable - m_position));
    UINT done = 0;
    while (done < wanted) {
        ULONGLONG position = m_position + done;
        UINT skip = static_cast<UINT>(position % kBlock);
        UINT left = wanted - done;
        if (skip == 0 && left >= kBlock) {
            UINT whole = left / kBlock * kBlock;
            UINT got = SeekDisk(position) ? CFile::Read(out + done, whole) : 0;
            UINT usable = got / kBlock * kBlock;
            m_cipher.Decrypt(out + done, usable);
            // Never hand back enciphered bytes of a block cut short.
            std::memset(out + done + usable, 0, got - usable);
            done += usable;
            if (usable < whole) break;
        } else {
            BYTE block[kBlock];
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
    if (!m_headerPresent && !WriteHeader(count)) return FALSE;
    ULONGLONG body = BodyLength();
    // A write behind the end first fills the gap with enciphered zeros; a
    // hole of raw zero bytes would decipher to noise.
    if (m_position > body && !FillZeros(body, m_position)) return FALSE;
    if (!WriteBody(m_position, static_cast<const BYTE*>(buffer), count)) return FALSE;
    m_position += count;
    return TRUE;
}

BOOL CZelFileBlowFish::WriteBody(ULONGLONG position, const BYTE* data, UINT count) {
    while (count > 0) {
        UINT skip = static_cast<UINT>(position % kBlock);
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
    BYTE chunk[kChunk];
    std::memcpy(chunk, data, count);
    m_cipher.Encrypt(chunk, count);
    return SeekDisk(start) && CFile::Write(chunk, count) ? TRUE : FALSE;
}

BOOL CZelFileBlowFish::WritePartialBlock(ULONGLONG position, const BYTE* data, UINT count) {
    // Merge into the stored block; where none is stored, pad with zeros.
    ULONGLONG start = position - position % kBlock;
    BYTE block[kBlock];
    ReadBlock(start, block);
    std::memcpy(block + (position - start), data, count);
    m_cipher.Encrypt(block, kBlock);
    return SeekDisk(start) && CFile::Write(block, kBlock) ? TRUE : FALSE;
}

BOOL CZelFileBlowFish::FillZeros(ULONGLONG from, ULONGLONG to) {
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
        base = static_cast<LONGLONG>(BodyLength());
        break;
    default:
        return errorPosition;
    }
    LONGLONG target;
    if (__builtin_add_overflow(base, offset, &target) || target < 0) return errorPosition;
    // Keep the disk offset (header included) representable.
    if (target > INT64_MAX - static_cast<LONGLONG>(headerSize)) return errorPosition;
    m_position = static_cast<ULONGLONG>(target);
    return m_position;
}

ULONGLONG CZelFileBlowFish::GetPosition() const {
    if (!m_encrypted || !IsOpen()) return CFile::GetPosition();
    return m_position;
}

BOOL CZelFileBlowFish::SetLength(ULONGLONG newLength) {
    if (!m_encrypted) return CFile::SetLength(newLength);
    if (!IsOpen() || newLength > static_cast<ULONGLONG>(INT64_MAX) - headerSize - kBlock) return FALSE;
    ULONGLONG body = BodyLength();
    if (newLength > body) {
        // Growing appends enciphered zeros; the header, if still missing,
        // records no first write.
        if (!m_headerPresent && !WriteHeader(0)) return FALSE;
        return FillZeros(body, newLength);
    }
    if (newLength == body) return TRUE;
    // Shrinking keeps the block that holds the new end, zeroed behind it.
    UINT tail = static_cast<UINT>(newLength % kBlock);
    if (tail != 0) {
        BYTE zeros[kBlock] = {};
        if (!WritePartialBlock(newLength, zeros, static_cast<UINT>(kBlock) - tail)) return FALSE;
    }
    return CFile::SetLength(headerSize + RoundUpToBlock(newLength));
}

void CZelFileBlowFish::Close() {
    CFile::Close();
    ResetState();
}

void CZelFileBlowFish::Abort() {
    CFile::Abort();
    ResetState();
}
