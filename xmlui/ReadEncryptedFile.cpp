#include "xmlui/ReadEncryptedFile.h"

#include <cerrno>
#include <climits>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "xmlui/CZelFileBlowFish.h"

namespace {

// Zero bytes kept behind the text for the parser.
constexpr ULONGLONG kZeroPadding = 100;

}  // namespace

BOOL ReadEncryptedFile(LPCSTR path, char** buffer, LONG* length) {
    if (buffer != nullptr) *buffer = nullptr;
    if (length != nullptr) *length = -1;
    if (path == nullptr || buffer == nullptr || length == nullptr) return FALSE;

    CZelFileBlowFish file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) return FALSE;
    // The size on disk bounds the text: the header and any block fragment
    // are not delivered, so reading that many bytes takes everything.
    ULONGLONG size = file.GetLength();
    if (size > static_cast<ULONGLONG>(LONG_MAX) - kZeroPadding) return FALSE;
    char* data = new (std::nothrow) char[size + kZeroPadding]();
    if (data == nullptr) return FALSE;
    UINT got = file.Read(data, static_cast<UINT>(size));
    *buffer = data;
    *length = static_cast<LONG>(got);
    return TRUE;
}

void FreeEncryptedBuffer(char* buffer) { delete[] buffer; }

BOOL WriteEncryptedFile(LPCSTR path, const void* data, UINT size) {
    if (path == nullptr || (data == nullptr && size != 0)) return FALSE;
    // Only a file this call creates is removed again on failure: the path
    // may name a device or a file that someone else owns.
    struct stat before;
    bool created = ::lstat(path, &before) != 0 && errno == ENOENT;
    CZelFileBlowFish file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return FALSE;
    BOOL ok = file.IsEncrypted() && file.Write(data, size);
    file.Close();
    if (!ok && created) ::unlink(path);
    return ok;
}
