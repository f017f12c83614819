#include "net/WinInetHttpClient.h"

#include "platform/WinFile.h"

static_assert(WinInetHttpClient::kRequestFlags == 0x84400100);
static_assert(WinInetHttpClient::kRelaxedSecurity == 0xF180);

namespace {

constexpr char kAgent[] = "Tamarin";
constexpr char kVersion[] = "HTTP/1.0";
constexpr char kFormHeader[] = "Content-Type: application/x-www-form-urlencoded";

LPCSTR kAcceptTypes[] = {"*/*", nullptr};

void CloseInternetHandle(HINTERNET& handle) {
    if (handle != nullptr) InternetCloseHandle(handle);
    handle = nullptr;
}

}  // namespace

WinInetHttpClient::WinInetHttpClient() { InitializeCriticalSection(&m_lock); }

WinInetHttpClient::~WinInetHttpClient() {
    Close();
    DeleteCriticalSection(&m_lock);
}

void WinInetHttpClient::SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs) {
    CCriticalSectionLock lock(&m_lock);
    m_connectTimeout = connectMs;
    m_sendTimeout = sendMs;
    m_receiveTimeout = receiveMs;
}

BOOL WinInetHttpClient::IsOpen() {
    CCriticalSectionLock lock(&m_lock);
    return m_handles.request != nullptr ? TRUE : FALSE;
}

BOOL WinInetHttpClient::Open(LPCSTR url, const BYTE* body, int* bodyLength, int* /*rangeStart*/) {
    Close();
    unsigned generation;
    {
        CCriticalSectionLock lock(&m_lock);
        generation = m_generation;
    }
    HttpUrl parts = HttpUrl::Split(url);
    Handles handles;
    if (!parts.IsUsable() || !Connect(parts, handles) || !Send(parts, body, bodyLength, handles, generation)) {
        // Those not yet published are released here, the others by Close.
        CloseHandles(handles);
        Close();
        return FALSE;
    }
    // A Close from another thread during the send leaves the client closed.
    return IsOpen();
}

void WinInetHttpClient::Close() {
    Handles handles = TakeHandles();
    CloseHandles(handles);
}

int WinInetHttpClient::Read(void* buffer, int size) {
    HINTERNET request;
    {
        CCriticalSectionLock lock(&m_lock);
        if (m_handles.root == nullptr || m_handles.connection == nullptr) return -1;
        request = m_handles.request;
    }
    if (buffer == nullptr || size < 0) return -1;
    // Outside the lock: a Close meanwhile aborts the read, which then fails.
    DWORD read = 0;
    if (!InternetReadFile(request, buffer, static_cast<DWORD>(size), &read)) return -1;
    return static_cast<int>(read);
}

BOOL WinInetHttpClient::DownloadToFile(LPCSTR url, LPCSTR path) {
    // A read-only file left by an earlier run would refuse the new copy.
    if (path != nullptr) SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    return HttpClient::DownloadToFile(url, path);
}

bool WinInetHttpClient::HasResourceBody() {
    CCriticalSectionLock lock(&m_lock);
    DWORD status = 0;
    DWORD size = sizeof(status);
    if (m_handles.request == nullptr ||
        !HttpQueryInfoA(m_handles.request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) {
        return false;
    }
    return status >= 200 && status < 300;
}

// Connects to the URL's own port: the port a URL names is the one its
// server listens on, and 80 is what HttpUrl gives when it names none.
bool WinInetHttpClient::Connect(const HttpUrl& url, Handles& handles) {
    DWORD timeouts[3];
    {
        CCriticalSectionLock lock(&m_lock);
        timeouts[0] = m_connectTimeout;
        timeouts[1] = m_sendTimeout;
        timeouts[2] = m_receiveTimeout;
    }
    handles.root = InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (handles.root == nullptr) return false;
    // Set on the root, they pass to the handles opened under it.
    const DWORD options[3] = {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                              INTERNET_OPTION_RECEIVE_TIMEOUT};
    for (int i = 0; i < 3; ++i) InternetSetOptionA(handles.root, options[i], &timeouts[i], sizeof(DWORD));
    handles.connection = InternetConnectA(handles.root, url.host.c_str(), static_cast<INTERNET_PORT>(url.port),
                                          nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    return handles.connection != nullptr;
}

// Sends the request; when that fails, once more with the certificate and
// redirect checks relaxed.
bool WinInetHttpClient::Send(const HttpUrl& url, const BYTE* body, const int* bodyLength, Handles& handles,
                             unsigned generation) {
    bool post = body != nullptr && bodyLength != nullptr;
    handles.request = HttpOpenRequestA(handles.connection, post ? "POST" : "GET", url.path.c_str(), kVersion, nullptr,
                                       kAcceptTypes, kRequestFlags, 0);
    if (handles.request == nullptr) return false;
    // Published before the send, so that Close can abort it.
    if (!Publish(handles, generation)) return false;
    HINTERNET request = handles.request;
    handles = Handles();  // Close's to release from now on
    LPCSTR headers = post ? kFormHeader : nullptr;
    DWORD headersLength = post ? kHeadersZeroTerminated : 0;
    auto* optional = post ? const_cast<BYTE*>(body) : nullptr;
    DWORD optionalLength = post && *bodyLength > 0 ? static_cast<DWORD>(*bodyLength) : 0;

    if (HttpSendRequestA(request, headers, headersLength, optional, optionalLength)) return true;
    DWORD security = kRequestFlags | kRelaxedSecurity;
    // Fails, as the send does, on a request closed meanwhile.
    InternetSetOptionA(request, INTERNET_OPTION_SECURITY_FLAGS, &security, sizeof(security));
    return HttpSendRequestA(request, headers, headersLength, optional, optionalLength) != FALSE;
}

bool WinInetHttpClient::Publish(const Handles& handles, unsigned generation) {
    CCriticalSectionLock lock(&m_lock);
    if (handles.root == nullptr) return true;  // nothing to hand over
    if (m_generation != generation) return false;
    m_handles = handles;
    return true;
}

WinInetHttpClient::Handles WinInetHttpClient::TakeHandles() {
    CCriticalSectionLock lock(&m_lock);
    Handles taken = m_handles;
    m_handles = Handles();
    ++m_generation;
    return taken;
}

// In the order request, connection, root.
void WinInetHttpClient::CloseHandles(Handles& handles) {
    CloseInternetHandle(handles.request);
    CloseInternetHandle(handles.connection);
    CloseInternetHandle(handles.root);
}
