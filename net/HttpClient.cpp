#include "net/HttpClient.h"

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

}  // namespace

BOOL HttpClient::DownloadToFile(LPCSTR url, LPCSTR path) {
    Close();
    if (!Open(url, nullptr, nullptr, nullptr)) return FALSE;
    CFile file;
    bool ok = file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary) && CopyBody(*this, file);
    Close();
    return ok ? TRUE : FALSE;
}
