/*
 * Implements CFile over POSIX descriptors. File-local helpers translate open flags and seek
 * origins into open and lseek arguments, and each member checks IsOpen before using m_hFile. Open,
 * Read, Write and SetLength retry calls interrupted by a signal. Close sets the descriptor back to
 * -1 and empties the path, so the object can be opened again.
 */
#include "platform/CFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

int AccessFlags(UINT openFlags) {
    // modeReadWrite is checked first, so flags carrying both write bits give O_RDWR.
    if (openFlags & CFile::modeReadWrite) return O_RDWR;
    if (openFlags & CFile::modeWrite) return O_WRONLY;
    return O_RDONLY;
}

int PosixFlags(UINT openFlags) {
    // O_CLOEXEC is always set, so modeNoInherit changes nothing.
    int flags = AccessFlags(openFlags) | O_CLOEXEC;
    if (openFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        // modeCreate | modeWrite gives O_WRONLY | O_CREAT | O_TRUNC; adding modeNoTruncate drops
        // O_TRUNC.
        if (!(openFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
    }
    return flags;
}

int Whence(UINT from) {
    switch (from) {
    case CFile::begin:
        return SEEK_SET;
    case CFile::current:
        return SEEK_CUR;
    case CFile::end:
        return SEEK_END;
    default:
        // An unknown origin gives -1, which Seek turns into errorPosition.
        return -1;
    }
}

}  // namespace

CFile::~CFile() { Abort(); }

BOOL CFile::Open(LPCSTR fileName, UINT openFlags) {
    if (IsOpen() || fileName == nullptr || *fileName == '\0') return FALSE;
    // Refuse a directory before opening it: O_TRUNC or write access on one
    // fails anyway, and a read-only descriptor would only fail later.
    struct stat info {};
    if (::stat(fileName, &info) == 0 && S_ISDIR(info.st_mode)) return FALSE;
    int fd;
    do {
        // New files are created with mode 0666, narrowed by the process umask.
        fd = ::open(fileName, PosixFlags(openFlags), 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return FALSE;
    m_hFile = fd;
    m_strFileName = fileName;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
    if (!IsOpen() || (buffer == nullptr && count != 0)) return 0;
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t got = ::read(m_hFile, out + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        // A zero result is end of file, and any other error also stops the loop; the bytes read so
        // far are returned.
        if (got <= 0) break;
        done += static_cast<UINT>(got);
    }
    return done;
}

BOOL CFile::Write(const void* buffer, UINT count) {
    if (!IsOpen() || (buffer == nullptr && count != 0)) return FALSE;
    const auto* in = static_cast<const BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t put = ::write(m_hFile, in + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, so the loop cannot spin. Bytes already written
        // stay in the file.
        if (put <= 0) return FALSE;
        done += static_cast<UINT>(put);
    }
    return TRUE;
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    int whence = Whence(from);
    if (!IsOpen() || whence < 0) return errorPosition;
    off_t position = ::lseek(m_hFile, static_cast<off_t>(offset), whence);
    if (position < 0) return errorPosition;
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    struct stat info {};
    if (!IsOpen() || ::fstat(m_hFile, &info) != 0) return 0;
    return static_cast<ULONGLONG>(info.st_size);
}

ULONGLONG CFile::GetPosition() const {
    if (!IsOpen()) return 0;
    off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
    return position < 0 ? 0 : static_cast<ULONGLONG>(position);
}

BOOL CFile::SetLength(ULONGLONG newLength) {
    // Lengths above INT64_MAX are refused, since the signed off_t would turn negative.
    if (!IsOpen() || newLength > static_cast<ULONGLONG>(INT64_MAX)) return FALSE;
    int result;
    do {
        result = ::ftruncate(m_hFile, static_cast<off_t>(newLength));
    } while (result != 0 && errno == EINTR);
    return result == 0 ? TRUE : FALSE;
}

BOOL CFile::Flush() {
    if (!IsOpen()) return FALSE;
    return ::fsync(m_hFile) == 0 ? TRUE : FALSE;
}

void CFile::Close() {
    if (!IsOpen()) return;
    // The descriptor is released even when close reports an error; retrying
    // after EINTR could close a descriptor reused by another thread.
    ::close(m_hFile);
    m_hFile = -1;
    m_strFileName.Empty();
}

// Abort is the same as Close, which never reports an error.
void CFile::Abort() { Close(); }
