// A file of the framework's enciphered resource format: a 40-byte header
// followed by the body, Blowfish-enciphered in 8-byte blocks. Plain files go
// through unchanged, so a reader need not know which kind a file is.
//
// Header: bytes 0-7 the signature "VELDT" 0x02 0x04 0x09; 8-11 the value 1;
// 16-19 the byte count of the text; 24-39 the local time of the first write as 16-bit year, month, day of week, day, hour, minute,
// second, milliseconds (always 0); the rest zero; all little-endian.
//
// Open reads the header. A file that holds the signature is enciphered; an
// empty file is treated as enciphered too, so that what is written into it
// is enciphered, and gets its header before the first block. Any other file
// (also one shorter than a header) is plain and is read and written as is.
//
// For an enciphered file, positions, Seek and SetLength count in plain bytes
// from the end of the header, while GetLength reports the whole size on disk.
// Reads and writes may start and end anywhere: partial blocks are read back,
// deciphered and merged, so the body always holds whole enciphered blocks
// (the last one zero-padded). A trailing fragment shorter than a block, as in
// a damaged file, cannot be deciphered and reads as the end of the file.
//
// The first write records its own count in the header; later writes that
// end behind it, and SetLength, move the count along, so that it covers
// every byte written. The header is brought up to date by Flush, Close and
// Abort (and so by the destructor).
#pragma once

#include "platform/CFile.h"
#include "xmlui/EncipheredFormat.h"

class CZelFileBlowFish : public CFile {
    DECLARE_DYNAMIC(CZelFileBlowFish)

public:
    static constexpr UINT headerSize = EncipheredFormat::headerSize;
    static constexpr const auto& signature = EncipheredFormat::signature;

    CZelFileBlowFish() = default;
    ~CZelFileBlowFish() override;

    // Opens the file and reads its header. Write access implies read access,
    // which merging partial blocks needs.
    BOOL Open(LPCSTR fileName, UINT openFlags) override;
    UINT Read(void* buffer, UINT count) override;
    BOOL Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    BOOL SetLength(ULONGLONG newLength) override;
    BOOL Flush() override;
    void Close() override;
    void Abort() override;

    // TRUE while the open file is of the enciphered kind.
    BOOL IsEncrypted() const { return IsOpen() && m_encrypted ? TRUE : FALSE; }

private:
    BOOL ReadHeader();
    BOOL WriteHeader(UINT firstWriteCount);
    // Records a text of `count` bytes, written to disk on the next update.
    void RecordCount(ULONGLONG count);
    BOOL UpdateRecordedCount();
    void ResetState();
    // Plain length of the body: the bytes behind the header.
    ULONGLONG BodyLength() const;
    // Deciphers the block at body offset start into block; FALSE, with the
    // block zeroed, where no whole block is stored.
    BOOL ReadBlock(ULONGLONG start, BYTE* block);
    UINT ReadBody(BYTE* out, UINT count);
    BOOL WriteBody(ULONGLONG position, const BYTE* data, UINT count);
    BOOL WriteWholeBlocks(ULONGLONG start, const BYTE* data, UINT count);
    BOOL WritePartialBlock(ULONGLONG position, const BYTE* data, UINT count);
    BOOL FillZeros(ULONGLONG from, ULONGLONG to);
    BOOL SeekDisk(ULONGLONG bodyOffset);

    bool m_encrypted = false;
    bool m_headerPresent = false;
    UINT m_recorded = 0;          // the count the header should hold
    bool m_recordedDirty = false;  // differs from the count on disk
    ULONGLONG m_position = 0;  // body offset, when enciphered
};
