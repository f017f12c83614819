// HTTP client over the platform's internet library, used for form posts
// (the click statistics upload). Open, Read and Close are serialised by one
// critical section so Close from another thread aborts a transfer cleanly.
//
// A POST (body and length given) goes out as a form
// ("application/x-www-form-urlencoded") with exactly `*bodyLength` bytes; a
// GET without headers or body. The range start is not used. The client
// connects to the URL's port (80 when the URL names none), so a URL with an
// explicit port reaches the server it names.
#pragma once

#include "net/HttpClient.h"
#include "net/HttpUrl.h"
#include "platform/CriticalSection.h"
#include "platform/WinInet.h"

class WinInetHttpClient : public HttpClient {
public:
    WinInetHttpClient();
    ~WinInetHttpClient() override;
    WinInetHttpClient(const WinInetHttpClient&) = delete;
    WinInetHttpClient& operator=(const WinInetHttpClient&) = delete;

    BOOL IsOpen() override;
    BOOL Open(LPCSTR url, const BYTE* body, int* bodyLength, int* rangeStart) override;
    void Close() override;
    int Read(void* buffer, int size) override;
    // Also makes an existing read-only file at `path` writable first.
    BOOL DownloadToFile(LPCSTR url, LPCSTR path) override;

    static constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                           INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_PRAGMA_NOCACHE;
    static constexpr DWORD kRelaxedSecurity =
        SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_REVOCATION | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID |
        SECURITY_FLAG_IGNORE_CERT_CN_INVALID | SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTP |
        SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTPS;

private:
    bool Connect(const HttpUrl& url);
    bool Send(const HttpUrl& url, const BYTE* body, const int* bodyLength);
    void CloseHandles();

    HINTERNET m_root = nullptr;
    HINTERNET m_connection = nullptr;
    HINTERNET m_request = nullptr;
    CRITICAL_SECTION m_lock;
};
