/*
 * Builds the platform's internet calls on libcurl. The open, connect and request calls each create
 * a handle object that holds settings, is chained to its parent and is registered in
 * InternetHandle's table. HttpSendRequestA walks a request up to its connection and root and
 * builds one libcurl transfer from all three. It then installs that transfer on the request and
 * starts it, and InternetReadFile and HttpQueryInfoA work on the installed transfer. A request's
 * `busy` mutex serialises send, read and query, while `guard` covers only swapping the transfer
 * against Abort, which a close may run from any thread. The option calls reach each handle's
 * atomic DWORDs through DwordOption.
 */
#include "platform/WinInet.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "platform/InternetHandle.h"
#include "platform/InternetRequestUrl.h"
#include "platform/InternetTransfer.h"

namespace {

using Kind = InternetHandle::Kind;

struct RootHandle : InternetHandle {
    RootHandle() : InternetHandle(Kind::Root, nullptr) {}
    // An empty agent leaves libcurl's own User-Agent in place.
    std::string agent;
    bool direct = false;
};

struct ConnectionHandle : InternetHandle {
    // The root is passed as the parent, and HttpSendRequestA reads it back through Parent().
    explicit ConnectionHandle(std::shared_ptr<InternetHandle> root) : InternetHandle(Kind::Connection, std::move(root)) {}
    std::string host;
    // InternetConnectA replaces a port of 0 with this default.
    INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT;
};

struct RequestHandle : InternetHandle {
    explicit RequestHandle(std::shared_ptr<InternetHandle> connection)
        : InternetHandle(Kind::Request, std::move(connection)) {}

    // Makes `next` the request's transfer unless the handle was closed.
    bool Install(std::unique_ptr<InternetTransfer> next) {
        std::lock_guard<std::mutex> hold(guard);
        if (IsClosed()) return false;
        transfer = std::move(next);
        return true;
    }

    std::string verb;
    std::string path;
    bool http10 = false;
    std::string referrer;
    std::string accept;
    DWORD flags = 0;
    // Atomic because InternetSetOptionA may write it from any thread. Each send reads it once when
    // setting up its transfer.
    std::atomic<DWORD> securityFlags{0};
    // One send or read at a time; Close does not wait for it.
    std::mutex busy;
    // Guards the swap of `transfer` against Abort.
    std::mutex guard;
    // Null until the first send installs a transfer, which InternetReadFile and HttpQueryInfoA use
    // while holding `busy`.
    std::unique_ptr<InternetTransfer> transfer;

protected:
    void Abort() override {
        std::lock_guard<std::mutex> hold(guard);
        if (transfer) transfer->Abort();
    }
};

template <class T>
std::shared_ptr<T> Find(HINTERNET value, Kind kind) {
    // The static cast relies on Find returning only a handle of `kind`.
    return std::static_pointer_cast<T>(InternetHandle::Find(value, kind));
}

// FALSE with `error` as the last error.
BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// A call on `request` failed with `error`; a close meanwhile is the reason
// whatever the transfer saw.
BOOL FailRequest(const RequestHandle& request, DWORD error) {
    return Fail(request.IsClosed() ? ERROR_INTERNET_OPERATION_CANCELLED : error);
}

bool StartCurl() {
    // The function-local static runs curl_global_init once, even with several threads, and a
    // failure is remembered for every later call.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

std::string Text(LPCSTR text) { return text != nullptr ? text : ""; }

std::string AcceptHeader(LPCSTR* acceptTypes) {
    std::string accept;
    for (; acceptTypes != nullptr && *acceptTypes != nullptr; ++acceptTypes) {
        if (!accept.empty()) accept += ", ";
        accept += *acceptTypes;
    }
    return accept;
}

// Adds each non-empty line of the caller's extra headers.
curl_slist* AppendHeaderLines(curl_slist* list, const std::string& headers) {
    // Both '\r' and '\n' end a line, and the empty piece between them is skipped. For example, "A:
    // 1\r\nB: 2\r\n" adds "A: 1" and "B: 2".
    std::size_t start = 0;
    while (start < headers.size()) {
        std::size_t end = headers.find_first_of("\r\n", start);
        if (end == std::string::npos) end = headers.size();
        if (end > start) list = curl_slist_append(list, headers.substr(start, end - start).c_str());
        start = end + 1;
    }
    return list;
}

curl_slist* RequestHeaders(const RequestHandle& request, const std::string& extra) {
    // The caller's extra lines come last. The transfer takes ownership of the list, because
    // libcurl uses it in place for the whole transfer.
    curl_slist* list = nullptr;
    if (!request.accept.empty()) list = curl_slist_append(list, ("Accept: " + request.accept).c_str());
    if (request.flags & (INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_RELOAD)) {
        list = curl_slist_append(list, "Pragma: no-cache");
    }
    if (request.flags & INTERNET_FLAG_KEEP_CONNECTION) list = curl_slist_append(list, "Connection: Keep-Alive");
    list = curl_slist_append(list, "Expect:");  // no 100-continue round trip
    return AppendHeaderLines(list, extra);
}

// The request's certificate and redirect policy. Without the flag that
// allows it, a redirect to HTTPS fails the send, which is what makes the
// caller's retry with relaxed flags meaningful.
void ApplySecurity(CURL* easy, DWORD flags) {
    // Either ignore flag turns off peer verification as a whole, not just that one check. A
    // VERIFYHOST value of 2 keeps the host-name check.
    bool trustAny = flags & (SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, trustAny ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, flags & SECURITY_FLAG_IGNORE_CERT_CN_INVALID ? 0L : 2L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     flags & SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTPS ? "http,https" : "http");
}

void ApplyRequest(CURL* easy, const RequestHandle& request, const RootHandle& root,
                  const ConnectionHandle& connection) {
    // libcurl copies string options, so the local `url` may be destroyed once this returns.
    std::string url = InternetRequestUrl(connection.host, connection.port, request.path);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl then uses no signals, which transfers running on several threads need.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!root.agent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, root.agent.c_str());
    // An empty proxy string makes libcurl use no proxy at all, even one named in the environment.
    // A no_proxy set in the environment is left for libcurl to honour.
    if (root.direct) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    } else if (std::getenv("no_proxy") == nullptr && std::getenv("NO_PROXY") == nullptr) {
        // The machine's proxy settings, but the machine itself is reached
        // directly, as the platform's own proxy settings do by default.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }
    if (request.http10) curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    if (!request.referrer.empty()) curl_easy_setopt(easy, CURLOPT_REFERER, request.referrer.c_str());
    // Unless the flag forbids it, redirects are followed, at most 10 of them.
    if (!(request.flags & INTERNET_FLAG_NO_AUTO_REDIRECT)) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    }
    ApplySecurity(easy, request.securityFlags);
}

// The body is copied: the transfer may outlive the caller's buffer.
void ApplyBody(CURL* easy, const std::string& verb, const void* body, DWORD length) {
    // A GET never sends the body, even when one is given.
    if (verb == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (verb == "POST" || body != nullptr) {
        // The size is set first, because COPYPOSTFIELDS copies that many bytes. A POST without a
        // body sends an empty one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body != nullptr ? length : 0));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body != nullptr ? body : "");
    }
    // Any other verb replaces the method name but keeps a body set above. For example, "PUT" with
    // a body sends it, and "HEAD" without one sends none.
    if (verb != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, verb.c_str());
}

// The DWORD option `option` of `handle`; null (with the last error set)
// for an option it lacks.
std::atomic<DWORD>* DwordOption(InternetHandle& handle, DWORD option) {
    // The three time-outs exist on every kind of handle. The security flags exist only on
    // requests.
    switch (option) {
        case INTERNET_OPTION_CONNECT_TIMEOUT:
            return &handle.connectTimeout;
        case INTERNET_OPTION_SEND_TIMEOUT:
            return &handle.sendTimeout;
        case INTERNET_OPTION_RECEIVE_TIMEOUT:
            return &handle.receiveTimeout;
        case INTERNET_OPTION_SECURITY_FLAGS:
            if (handle.GetKind() == Kind::Request) return &static_cast<RequestHandle&>(handle).securityFlags;
            SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
            return nullptr;
        default:
            SetLastError(ERROR_INTERNET_INVALID_OPTION);
            return nullptr;
    }
}

}  // namespace

// The proxy arguments and flags are ignored, and only the preconfigured and direct access types
// are accepted.
HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR /*proxy*/, LPCSTR /*proxyBypass*/, DWORD /*flags*/) {
    if (!StartCurl()) {
        SetLastError(ERROR_INTERNET_INTERNAL_ERROR);
        return nullptr;
    }
    if (accessType != INTERNET_OPEN_TYPE_PRECONFIG && accessType != INTERNET_OPEN_TYPE_DIRECT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto root = std::make_shared<RootHandle>();
    root->agent = Text(agent);
    root->direct = accessType == INTERNET_OPEN_TYPE_DIRECT;
    return InternetHandle::Open(std::move(root));
}

HINTERNET InternetConnectA(HINTERNET internet, LPCSTR serverName, INTERNET_PORT serverPort, LPCSTR /*userName*/,
                           LPCSTR /*password*/, DWORD service, DWORD /*flags*/, DWORD_PTR /*context*/) {
    auto root = Find<RootHandle>(internet, Kind::Root);
    if (root == nullptr) return nullptr;
    // Only the HTTP service with a non-empty server name is accepted.
    if (service != INTERNET_SERVICE_HTTP || serverName == nullptr || *serverName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto connection = std::make_shared<ConnectionHandle>(root);
    connection->host = serverName;
    connection->port = serverPort != 0 ? serverPort : INTERNET_DEFAULT_HTTP_PORT;
    return InternetHandle::Open(std::move(connection));
}

HINTERNET HttpOpenRequestA(HINTERNET connect, LPCSTR verb, LPCSTR objectName, LPCSTR version, LPCSTR referrer,
                           LPCSTR* acceptTypes, DWORD flags, DWORD_PTR /*context*/) {
    auto connection = Find<ConnectionHandle>(connect, Kind::Connection);
    if (connection == nullptr) return nullptr;
    auto request = std::make_shared<RequestHandle>(connection);
    // A null or empty verb becomes "GET" and an empty object name becomes "/". A name without a
    // leading slash gets one, so "index.html" becomes "/index.html".
    request->verb = verb != nullptr && *verb != '\0' ? verb : "GET";
    request->path = objectName != nullptr && *objectName != '\0' ? objectName : "/";
    if (request->path[0] != '/') request->path.insert(0, 1, '/');
    // Only the exact text "HTTP/1.0" selects HTTP 1.0. Anything else leaves libcurl's default.
    request->http10 = version != nullptr && std::strcmp(version, "HTTP/1.0") == 0;
    request->referrer = Text(referrer);
    request->accept = AcceptHeader(acceptTypes);
    request->flags = flags;
    return InternetHandle::Open(std::move(request));
}

BOOL HttpSendRequestA(HINTERNET requestHandle, LPCSTR headers, DWORD headersLength, LPVOID optional,
                      DWORD optionalLength) {
    auto request = Find<RequestHandle>(requestHandle, Kind::Request);
    if (request == nullptr) return FALSE;
    const auto& connection = static_cast<const ConnectionHandle&>(*request->Parent());
    const auto& root = static_cast<const RootHandle&>(*connection.Parent());
    std::string extra;
    if (headers != nullptr) {
        // The extra headers are copied before `busy` is taken.
        extra = headersLength == kHeadersZeroTerminated ? std::string(headers) : std::string(headers, headersLength);
    }

    // `busy` is held through Start, which waits for the response head, so a read or query on
    // another thread waits until then.
    std::lock_guard<std::mutex> lock(request->busy);
    auto transfer = std::make_unique<InternetTransfer>();
    if (!transfer->IsValid()) return Fail(ERROR_INTERNET_INTERNAL_ERROR);
    CURL* easy = transfer->Easy();
    ApplyRequest(easy, *request, root, connection);
    ApplyBody(easy, request->verb, optional, optionalLength);
    curl_slist* list = RequestHeaders(*request, extra);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    transfer->AdoptHeaders(list);
    // The raw pointer stays valid after the move, because only a send replaces the transfer and
    // this send holds `busy`.
    InternetTransfer* running = transfer.get();
    // A close that happened while the transfer was being built fails the send as cancelled, and
    // the new transfer is destroyed.
    if (!request->Install(std::move(transfer))) return Fail(ERROR_INTERNET_OPERATION_CANCELLED);
    const curl_off_t upload = request->verb == "GET" || optional == nullptr ? 0 : optionalLength;
    const bool follows = !(request->flags & INTERNET_FLAG_NO_AUTO_REDIRECT);
    // A start failure is reported as cancelled if the handle was closed meanwhile, whatever error
    // the transfer itself saw.
    if (!running->Start(request->Timeouts(), upload, follows)) return FailRequest(*request, running->Error());
    return TRUE;
}

namespace {

// Hands a DWORD answer out through the caller's buffer; FALSE with the size
// needed when the buffer is missing or too small.
BOOL CopyDword(DWORD value, LPVOID buffer, LPDWORD bufferLength) {
    // Needs a non-null `bufferLength`, which both callers check first.
    if (buffer == nullptr || *bufferLength < sizeof(DWORD)) {
        *bufferLength = sizeof(DWORD);
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::memcpy(buffer, &value, sizeof(DWORD));
    *bufferLength = sizeof(DWORD);
    return TRUE;
}

}  // namespace

BOOL InternetSetOptionA(HINTERNET internet, DWORD option, LPVOID buffer, DWORD bufferLength) {
    // Checks run in this order: the handle, then the option, then the buffer and its length. Only
    // the first four bytes of the buffer are read.
    auto handle = InternetHandle::FindAny(internet);
    if (handle == nullptr) return FALSE;
    std::atomic<DWORD>* value = DwordOption(*handle, option);
    if (value == nullptr) return FALSE;
    if (buffer == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    if (bufferLength < sizeof(DWORD)) return Fail(ERROR_INTERNET_BAD_OPTION_LENGTH);
    DWORD given = 0;
    std::memcpy(&given, buffer, sizeof(DWORD));
    *value = given;
    return TRUE;
}

BOOL InternetQueryOptionA(HINTERNET internet, DWORD option, LPVOID buffer, LPDWORD bufferLength) {
    auto handle = InternetHandle::FindAny(internet);
    if (handle == nullptr) return FALSE;
    std::atomic<DWORD>* value = DwordOption(*handle, option);
    if (value == nullptr) return FALSE;
    if (bufferLength == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    return CopyDword(value->load(), buffer, bufferLength);
}

BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead) {
    auto request = Find<RequestHandle>(file, Kind::Request);
    if (request == nullptr) return FALSE;
    // A null buffer is allowed only when zero bytes are asked for.
    if (bytesRead == nullptr || (buffer == nullptr && bytesToRead > 0)) return Fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(request->busy);
    *bytesRead = 0;
    // Closed while this call waited for another one on the same request.
    if (request->IsClosed()) return Fail(ERROR_INTERNET_OPERATION_CANCELLED);
    // Only the sending thread swaps the transfer, and it holds `busy`.
    InternetTransfer* transfer = request->transfer.get();
    if (transfer == nullptr) return TRUE;  // nothing sent: an empty body
    const long count = transfer->Read(buffer, bytesToRead);
    // A negative count is a failed read.
    if (count < 0) return FailRequest(*request, transfer->Error());
    *bytesRead = static_cast<DWORD>(count);
    return TRUE;
}

BOOL HttpQueryInfoA(HINTERNET requestHandle, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength, LPDWORD) {
    auto request = Find<RequestHandle>(requestHandle, Kind::Request);
    if (request == nullptr) return FALSE;
    if (bufferLength == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(request->busy);
    const InternetTransfer* transfer = request->transfer.get();
    const long status = transfer != nullptr ? transfer->StatusCode() : 0;
    // Only the status code can be queried. A status of 0 means no transfer or no response yet, so
    // it fails the same way as an unknown level.
    if ((infoLevel & ~HTTP_QUERY_FLAG_NUMBER) != HTTP_QUERY_STATUS_CODE || status == 0) {
        return Fail(ERROR_HTTP_HEADER_NOT_FOUND);
    }
    if (infoLevel & HTTP_QUERY_FLAG_NUMBER) return CopyDword(static_cast<DWORD>(status), buffer, bufferLength);
    const std::string text = std::to_string(status);
    // For example, status 200 needs a 4-byte buffer for the text and its zero. On success
    // *bufferLength is then 3, without the zero.
    if (buffer == nullptr || *bufferLength < text.size() + 1) {
        *bufferLength = static_cast<DWORD>(text.size() + 1);
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *bufferLength = static_cast<DWORD>(text.size());
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET internet) { return InternetHandle::Close(internet) ? TRUE : FALSE; }
