// Unbuffered binary file over a POSIX file descriptor, with the interface of
// the platform's file class that the code above uses.
//
// Failures never throw: operations returning BOOL return FALSE, Read returns
// the count of bytes it could read (0 on failure), and Seek returns
// CFile::errorPosition, as the platform's own file pointer functions do.
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)

public:
    // Open flags. One access mode (modeRead, modeWrite, modeReadWrite) plus
    // any of the others. Share modes are accepted and have no effect: POSIX
    // files have no share locks. There is no text mode; typeBinary is the
    // only behaviour.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };

    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    // What Seek returns when it fails; the position is then unchanged.
    static constexpr ULONGLONG errorPosition = ~0ULL;

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes the file if it is still open.
    ~CFile() override;

    // Opens fileName. Without modeCreate the file must exist; with it the file
    // is created and, unless modeNoTruncate is given, emptied. Directories
    // are refused. FALSE when the file is already open or cannot be opened.
    virtual BOOL Open(LPCSTR fileName, UINT openFlags);

    // Reads up to count bytes; fewer only at the end of the file or on error.
    virtual UINT Read(void* buffer, UINT count);
    // Writes all count bytes; FALSE if any could not be written.
    virtual BOOL Write(const void* buffer, UINT count);

    // Moves the position by offset from begin, current or end. A resulting
    // position before the start of the file fails.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

    // Size of the file in bytes (0 when not open).
    virtual ULONGLONG GetLength() const;
    // Current position (0 when not open).
    virtual ULONGLONG GetPosition() const;
    // Truncates or extends (with zero bytes) the file; the position stays.
    virtual BOOL SetLength(ULONGLONG newLength);
    // Commits written data to the storage device.
    virtual BOOL Flush();
    // Closes the file; closing a closed file does nothing.
    virtual void Close();
    // Closes the file, ignoring any error.
    virtual void Abort();

    BOOL IsOpen() const { return m_hFile >= 0 ? TRUE : FALSE; }
    const CString& GetFilePath() const { return m_strFileName; }

private:
    int m_hFile = -1;
    CString m_strFileName;
};
