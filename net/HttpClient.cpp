#include "net/HttpClient.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/CFile.h"

namespace {

constexpr int kChunk = 4096;

// Copies the body of the open client into the file; true when the body
// ended normally and every byte was written.
bool CopyBody(HttpClient& client, CFile& file) {
    BYTE buffer[kChunk];
    for (;;) {
        int count = client.Read(buffer, kChunk);
        if (count == 0) return true;
        if (count < 0 || !file.Write(buffer, static_cast<UINT>(count))) return false;
    }
}

// Whether a failed download may remove what it wrote at `path`: a path that
// names nothing yet or a regular file. A link, a device or a pipe is written
// through and never removed.
bool IsRemovableTarget(LPCSTR path) {
    struct stat info {};
    if (lstat(path, &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

}  // namespace

BOOL HttpClient::DownloadToFile(LPCSTR url, LPCSTR path) {
    Close();
    if (path == nullptr || !Open(url, nullptr, nullptr, nullptr)) return FALSE;
    if (!HasResourceBody()) {
        Close();
        return FALSE;
    }
    const bool removable = IsRemovableTarget(path);
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        Close();
        return FALSE;
    }
    bool ok = CopyBody(*this, file);
    file.Close();
    Close();
    // A body cut short is no copy of the file: leave nothing that could be
    // taken for one.
    if (!ok && removable) std::remove(path);
    return ok ? TRUE : FALSE;
}
