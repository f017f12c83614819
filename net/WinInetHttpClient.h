// HTTP client over the platform's internet library, used for form posts
// (the click statistics upload). A critical section guards the handles; it
// is never held while a transfer waits, so Close from another thread does
// not wait for a running Open or Read: it closes the handles, which aborts
// the transfer, and the blocked call fails.
//
// Each Open gives the library the client's connect, send and receive
// time-outs (SetTimeouts; the platform's defaults unless set), so a silent
// server fails the transfer instead of holding its caller for ever.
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

    // Time-outs in milliseconds for later Opens; 0 waits without limit.
    void SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs);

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

protected:
    // A 2xx status: the internet library's send succeeds for any response.
    bool HasResourceBody() override;

private:
    struct Handles {
        HINTERNET root = nullptr;
        HINTERNET connection = nullptr;
        HINTERNET request = nullptr;
    };

    // Opens the root and connection handles into `handles`.
    bool Connect(const HttpUrl& url, Handles& handles);
    // Opens the request into `handles`, publishes them and sends the
    // request, outside the lock.
    bool Send(const HttpUrl& url, const BYTE* body, const int* bodyLength, Handles& handles, unsigned generation);
    // Makes `handles` the client's unless Close ran since `generation`.
    bool Publish(const Handles& handles, unsigned generation);
    // Takes the published handles (the client is closed after it).
    Handles TakeHandles();
    static void CloseHandles(Handles& handles);

    DWORD m_connectTimeout = kDefaultConnectTimeout;
    DWORD m_sendTimeout = kDefaultSendTimeout;
    DWORD m_receiveTimeout = kDefaultReceiveTimeout;
    Handles m_handles;         // under m_lock
    unsigned m_generation = 0;  // under m_lock; counts Close calls
    CRITICAL_SECTION m_lock;
};
