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

BOOL WinInetHttpClient::IsOpen() {
    CCriticalSectionLock lock(&m_lock);
    return m_request != nullptr ? TRUE : FALSE;
}

BOOL WinInetHttpClient::Open(LPCSTR url, const BYTE* body, int* bodyLength, int* /*rangeStart*/) {
    CCriticalSectionLock lock(&m_lock);
    CloseHandles();
    HttpUrl parts = HttpUrl::Split(url);
    if (!parts.IsUsable() || !Connect(parts) || !Send(parts, body, bodyLength)) {
        CloseHandles();
        return FALSE;
    }
    return TRUE;
}

void WinInetHttpClient::Close() {
    CCriticalSectionLock lock(&m_lock);
    CloseHandles();
}

int WinInetHttpClient::Read(void* buffer, int size) {
    CCriticalSectionLock lock(&m_lock);
    if (m_root == nullptr || m_connection == nullptr || buffer == nullptr || size < 0) return -1;
    DWORD read = 0;
    if (!InternetReadFile(m_request, buffer, static_cast<DWORD>(size), &read)) return -1;
    return static_cast<int>(read);
}

BOOL WinInetHttpClient::DownloadToFile(LPCSTR url, LPCSTR path) {
    // A read-only file left by an earlier run would refuse the new copy.
    if (path != nullptr) SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    return HttpClient::DownloadToFile(url, path);
}

// Connects to the URL's own port: the port a URL names is the one its
// server listens on, and 80 is what HttpUrl gives when it names none.
bool WinInetHttpClient::Connect(const HttpUrl& url) {
    m_root = InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (m_root == nullptr) return false;
    m_connection = InternetConnectA(m_root, url.host.c_str(), static_cast<INTERNET_PORT>(url.port), nullptr, nullptr,
                                    INTERNET_SERVICE_HTTP, 0, 0);
    return m_connection != nullptr;
}

// Sends the request; when that fails, once more with the certificate and
// redirect checks relaxed.
bool WinInetHttpClient::Send(const HttpUrl& url, const BYTE* body, const int* bodyLength) {
    bool post = body != nullptr && bodyLength != nullptr;
    m_request = HttpOpenRequestA(m_connection, post ? "POST" : "GET", url.path.c_str(), kVersion, nullptr,
                                 kAcceptTypes, kRequestFlags, 0);
    if (m_request == nullptr) return false;
    LPCSTR headers = post ? kFormHeader : nullptr;
    DWORD headersLength = post ? kHeadersZeroTerminated : 0;
    auto* optional = post ? const_cast<BYTE*>(body) : nullptr;
    DWORD optionalLength = post && *bodyLength > 0 ? static_cast<DWORD>(*bodyLength) : 0;

    if (HttpSendRequestA(m_request, headers, headersLength, optional, optionalLength)) return true;
    DWORD security = kRequestFlags | kRelaxedSecurity;
    InternetSetOptionA(m_request, INTERNET_OPTION_SECURITY_FLAGS, &security, sizeof(security));
    return HttpSendRequestA(m_request, headers, headersLength, optional, optionalLength) != FALSE;
}

void WinInetHttpClient::CloseHandles() {
    CloseInternetHandle(m_request);
    CloseInternetHandle(m_connection);
    CloseInternetHandle(m_root);
}
