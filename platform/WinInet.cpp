#include "platform/WinInet.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

enum class Kind { Root, Connection, Request };

struct InternetHandle {
    explicit InternetHandle(Kind kind, InternetHandle* parent) : kind(kind), parent(parent) {}
    virtual ~InternetHandle() = default;
    Kind kind;
    InternetHandle* parent;
};

struct RootHandle : InternetHandle {
    RootHandle() : InternetHandle(Kind::Root, nullptr) {}
    std::string agent;
    bool direct = false;
};

// One libcurl easy handle per connection, so that requests on it can reuse
// the server connection when they ask to keep it.
struct ConnectionHandle : InternetHandle {
    explicit ConnectionHandle(RootHandle* root) : InternetHandle(Kind::Connection, root) {}
    ~ConnectionHandle() override {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
    std::string host;
    INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT;
    CURL* easy = nullptr;
    std::mutex transfer;
};

struct RequestHandle : InternetHandle {
    explicit RequestHandle(ConnectionHandle* connection) : InternetHandle(Kind::Request, connection) {}
    std::string verb;
    std::string path;
    bool http10 = false;
    std::string referrer;
    std::string accept;
    DWORD flags = 0;
    DWORD securityFlags = 0;
    std::string body;  // of the response
    std::size_t readOffset = 0;
};

// Every open handle, so that a stale or foreign handle is refused.
class HandleTable {
public:
    HINTERNET Add(std::unique_ptr<InternetHandle> handle) {
        std::lock_guard<std::mutex> lock(m_mutex);
        HINTERNET key = handle.get();
        m_handles.emplace(key, std::move(handle));
        return key;
    }

    InternetHandle* Find(HINTERNET key, Kind kind) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_handles.find(key);
        return found != m_handles.end() && found->second->kind == kind ? found->second.get() : nullptr;
    }

    // Closes the handle and, first, every handle opened under it.
    bool Close(HINTERNET key) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_handles.find(key) == m_handles.end()) return false;
        CloseLocked(static_cast<InternetHandle*>(key));
        return true;
    }

private:
    void CloseLocked(InternetHandle* handle) {
        for (bool found = true; found;) {
            found = false;
            for (auto& [key, child] : m_handles) {
                if (child->parent != handle) continue;
                CloseLocked(child.get());
                found = true;
                break;
            }
        }
        m_handles.erase(handle);
    }

    std::mutex m_mutex;
    std::unordered_map<HINTERNET, std::unique_ptr<InternetHandle>> m_handles;
};

// A static object: it goes with its binary, so a module's handles are freed
// when the module unloads.
HandleTable& Handles() {
    static HandleTable table;
    return table;
}

template <class T>
T* Find(HINTERNET key, Kind kind) {
    return static_cast<T*>(Handles().Find(key, kind));
}

bool StartCurl() {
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
    curl_slist* list = nullptr;
    if (!request.accept.empty()) list = curl_slist_append(list, ("Accept: " + request.accept).c_str());
    if (request.flags & (INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_RELOAD)) {
        list = curl_slist_append(list, "Pragma: no-cache");
    }
    if (request.flags & INTERNET_FLAG_KEEP_CONNECTION) list = curl_slist_append(list, "Connection: Keep-Alive");
    list = curl_slist_append(list, "Expect:");  // no 100-continue round trip
    return AppendHeaderLines(list, extra);
}

size_t KeepBody(char* data, size_t size, size_t count, void* context) {
    auto* body = static_cast<std::string*>(context);
    std::size_t bytes = size * count;
    if (bytes > kMaxResponseBody - body->size()) return 0;  // aborts the transfer
    body->append(data, bytes);
    return bytes;
}

// The request's certificate and redirect policy. Without the flag that
// allows it, a redirect to HTTPS fails the send, which is what makes the
// caller's retry with relaxed flags meaningful.
void ApplySecurity(CURL* easy, DWORD flags) {
    bool trustAny = flags & (SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, trustAny ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, flags & SECURITY_FLAG_IGNORE_CERT_CN_INVALID ? 0L : 2L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     flags & SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTPS ? "http,https" : "http");
}

void ApplyRequest(CURL* easy, RequestHandle& request, const RootHandle& root, const ConnectionHandle& connection) {
    std::string url = "http://" + connection.host + ":" + std::to_string(connection.port) + request.path;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!root.agent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, root.agent.c_str());
    if (root.direct) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    } else if (std::getenv("no_proxy") == nullptr && std::getenv("NO_PROXY") == nullptr) {
        // The machine's proxy settings, but the machine itself is reached
        // directly, as the platform's own proxy settings do by default.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }
    if (request.http10) curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    if (!request.referrer.empty()) curl_easy_setopt(easy, CURLOPT_REFERER, request.referrer.c_str());
    if (!(request.flags & INTERNET_FLAG_NO_AUTO_REDIRECT)) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    }
    ApplySecurity(easy, request.securityFlags);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request.body);
}

void ApplyBody(CURL* easy, const std::string& verb, const void* body, DWORD length) {
    if (verb == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (verb == "POST" || body != nullptr) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body != nullptr ? length : 0));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body != nullptr ? body : "");
    }
    if (verb != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, verb.c_str());
}

}  // namespace

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR /*proxy*/, LPCSTR /*proxyBypass*/, DWORD /*flags*/) {
    if (!StartCurl()) return nullptr;
    if (accessType != INTERNET_OPEN_TYPE_PRECONFIG && accessType != INTERNET_OPEN_TYPE_DIRECT) return nullptr;
    auto root = std::make_unique<RootHandle>();
    root->agent = Text(agent);
    root->direct = accessType == INTERNET_OPEN_TYPE_DIRECT;
    return Handles().Add(std::move(root));
}

HINTERNET InternetConnectA(HINTERNET internet, LPCSTR serverName, INTERNET_PORT serverPort, LPCSTR /*userName*/,
                           LPCSTR /*password*/, DWORD service, DWORD /*flags*/, DWORD_PTR /*context*/) {
    auto* root = Find<RootHandle>(internet, Kind::Root);
    if (root == nullptr || service != INTERNET_SERVICE_HTTP || serverName == nullptr || *serverName == '\0') {
        return nullptr;
    }
    auto connection = std::make_unique<ConnectionHandle>(root);
    connection->host = serverName;
    connection->port = serverPort != 0 ? serverPort : INTERNET_DEFAULT_HTTP_PORT;
    connection->easy = curl_easy_init();
    if (connection->easy == nullptr) return nullptr;
    return Handles().Add(std::move(connection));
}

HINTERNET HttpOpenRequestA(HINTERNET connect, LPCSTR verb, LPCSTR objectName, LPCSTR version, LPCSTR referrer,
                           LPCSTR* acceptTypes, DWORD flags, DWORD_PTR /*context*/) {
    auto* connection = Find<ConnectionHandle>(connect, Kind::Connection);
    if (connection == nullptr) return nullptr;
    auto request = std::make_unique<RequestHandle>(connection);
    request->verb = verb != nullptr && *verb != '\0' ? verb : "GET";
    request->path = objectName != nullptr && *objectName != '\0' ? objectName : "/";
    if (request->path[0] != '/') request->path.insert(0, 1, '/');
    request->http10 = version != nullptr && std::strcmp(version, "HTTP/1.0") == 0;
    request->referrer = Text(referrer);
    request->accept = AcceptHeader(acceptTypes);
    request->flags = flags;
    return Handles().Add(std::move(request));
}

BOOL HttpSendRequestA(HINTERNET requestHandle, LPCSTR headers, DWORD headersLength, LPVOID optional,
                      DWORD optionalLength) {
    auto* request = Find<RequestHandle>(requestHandle, Kind::Request);
    if (request == nullptr) return FALSE;
    auto* connection = static_cast<ConnectionHandle*>(request->parent);
    auto* root = static_cast<RootHandle*>(connection->parent);
    std::string extra;
    if (headers != nullptr) {
        extra = headersLength == kHeadersZeroTerminated ? std::string(headers) : std::string(headers, headersLength);
    }

    std::lock_guard<std::mutex> lock(connection->transfer);
    CURL* easy = connection->easy;
    curl_easy_reset(easy);  // keeps the connection cache
    request->body.clear();
    request->readOffset = 0;
    ApplyRequest(easy, *request, *root, *connection);
    ApplyBody(easy, request->verb, optional, optionalLength);
    curl_slist* list = RequestHeaders(*request, extra);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    CURLcode result = curl_easy_perform(easy);
    curl_slist_free_all(list);
    if (result != CURLE_OK) request->body.clear();
    return result == CURLE_OK ? TRUE : FALSE;
}

BOOL InternetSetOptionA(HINTERNET internet, DWORD option, LPVOID buffer, DWORD bufferLength) {
    if (option != INTERNET_OPTION_SECURITY_FLAGS || buffer == nullptr || bufferLength < sizeof(DWORD)) return FALSE;
    auto* request = Find<RequestHandle>(internet, Kind::Request);
    if (request == nullptr) return FALSE;
    std::memcpy(&request->securityFlags, buffer, sizeof(DWORD));
    return TRUE;
}

BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead) {
    auto* request = Find<RequestHandle>(file, Kind::Request);
    if (request == nullptr || bytesRead == nullptr || (buffer == nullptr && bytesToRead > 0)) return FALSE;
    std::size_t left = request->body.size() - request->readOffset;
    std::size_t count = std::min<std::size_t>(left, bytesToRead);
    if (count > 0) std::memcpy(buffer, request->body.data() + request->readOffset, count);
    request->readOffset += count;
    *bytesRead = static_cast<DWORD>(count);
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET internet) { return Handles().Close(internet) ? TRUE : FALSE; }
