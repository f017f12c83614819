#include "platform/WinInet.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/InternetRequestUrl.h"
#include "platform/InternetTransfer.h"

namespace {

enum class Kind { Root, Connection, Request };

struct InternetHandle {
    InternetHandle(Kind kind, std::shared_ptr<InternetHandle> parent) : kind(kind), parent(std::move(parent)) {
        const InternetHandle* from = this->parent.get();
        connectTimeout = from != nullptr ? from->connectTimeout.load() : kDefaultConnectTimeout;
        sendTimeout = from != nullptr ? from->sendTimeout.load() : kDefaultSendTimeout;
        receiveTimeout = from != nullptr ? from->receiveTimeout.load() : kDefaultReceiveTimeout;
    }
    virtual ~InternetHandle() = default;
    // Ends whatever runs on the handle in another thread.
    virtual void Abort() {}
    InternetTimeouts Timeouts() const { return {connectTimeout, sendTimeout, receiveTimeout}; }

    const Kind kind;
    // Kept alive by its children, so a running call can reach it.
    const std::shared_ptr<InternetHandle> parent;
    std::atomic<DWORD> connectTimeout;
    std::atomic<DWORD> sendTimeout;
    std::atomic<DWORD> receiveTimeout;
};

struct RootHandle : InternetHandle {
    RootHandle() : InternetHandle(Kind::Root, nullptr) {}
    std::string agent;
    bool direct = false;
};

struct ConnectionHandle : InternetHandle {
    explicit ConnectionHandle(std::shared_ptr<InternetHandle> root) : InternetHandle(Kind::Connection, std::move(root)) {}
    std::string host;
    INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT;
};

struct RequestHandle : InternetHandle {
    explicit RequestHandle(std::shared_ptr<InternetHandle> connection)
        : InternetHandle(Kind::Request, std::move(connection)) {}

    void Abort() override {
        std::lock_guard<std::mutex> hold(guard);
        closed = true;
        if (transfer) transfer->Abort();
    }
    // Makes `next` the request's transfer unless the handle was closed.
    bool Install(std::unique_ptr<InternetTransfer> next) {
        std::lock_guard<std::mutex> hold(guard);
        if (closed) return false;
        transfer = std::move(next);
        return true;
    }

    std::string verb;
    std::string path;
    bool http10 = false;
    std::string referrer;
    std::string accept;
    DWORD flags = 0;
    std::atomic<DWORD> securityFlags{0};
    // One send or read at a time; Close does not wait for it.
    std::mutex busy;
    // Guards `closed` and the swap of `transfer` against Abort.
    std::mutex guard;
    bool closed = false;
    std::unique_ptr<InternetTransfer> transfer;
};

// Every open handle, so that a stale or foreign handle is refused. Handle
// values are never reused, so a stale one cannot name a newer handle.
class HandleTable {
public:
    HINTERNET Add(std::shared_ptr<InternetHandle> handle) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::uintptr_t key = m_next++;
        m_handles.emplace(key, std::move(handle));
        return reinterpret_cast<HINTERNET>(key);
    }

    std::shared_ptr<InternetHandle> Find(HINTERNET key, Kind kind) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_handles.find(reinterpret_cast<std::uintptr_t>(key));
        return found != m_handles.end() && found->second->kind == kind ? found->second : nullptr;
    }

    // Closes the handle and every handle opened under it, aborting what runs
    // on them; a running call keeps its handle alive until it returns.
    bool Close(HINTERNET key) {
        std::vector<std::shared_ptr<InternetHandle>> closed;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto found = m_handles.find(reinterpret_cast<std::uintptr_t>(key));
            if (found == m_handles.end()) return false;
            closed.push_back(found->second);
            m_handles.erase(found);
            // Children were added after their parents; one pass per level.
            for (std::size_t level = 0; level < closed.size(); ++level) {
                for (auto it = m_handles.begin(); it != m_handles.end();) {
                    if (it->second->parent == closed[level]) {
                        closed.push_back(it->second);
                        it = m_handles.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
        }
        for (const auto& handle : closed) handle->Abort();
        return true;
    }

private:
    std::mutex m_mutex;
    std::uintptr_t m_next = 0x10;
    std::unordered_map<std::uintptr_t, std::shared_ptr<InternetHandle>> m_handles;
};

// A static object: it goes with its binary, so a module's handles are freed
// when the module unloads.
HandleTable& Handles() {
    static HandleTable table;
    return table;
}

template <class T>
std::shared_ptr<T> Find(HINTERNET key, Kind kind) {
    return std::static_pointer_cast<T>(Handles().Find(key, kind));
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

void ApplyRequest(CURL* easy, const RequestHandle& request, const RootHandle& root,
                  const ConnectionHandle& connection) {
    std::string url = InternetRequestUrl(connection.host, connection.port, request.path);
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
}

// The body is copied: the transfer may outlive the caller's buffer.
void ApplyBody(CURL* easy, const std::string& verb, const void* body, DWORD length) {
    if (verb == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (verb == "POST" || body != nullptr) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body != nullptr ? length : 0));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body != nullptr ? body : "");
    }
    if (verb != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, verb.c_str());
}

// The DWORD option `option` of `handle`; null for an option it lacks.
std::atomic<DWORD>* DwordOption(InternetHandle& handle, DWORD option) {
    switch (option) {
        case INTERNET_OPTION_CONNECT_TIMEOUT:
            return &handle.connectTimeout;
        case INTERNET_OPTION_SEND_TIMEOUT:
            return &handle.sendTimeout;
        case INTERNET_OPTION_RECEIVE_TIMEOUT:
            return &handle.receiveTimeout;
        case INTERNET_OPTION_SECURITY_FLAGS:
            return handle.kind == Kind::Request ? &static_cast<RequestHandle&>(handle).securityFlags : nullptr;
        default:
            return nullptr;
    }
}

std::shared_ptr<InternetHandle> FindAny(HINTERNET key) {
    for (Kind kind : {Kind::Root, Kind::Connection, Kind::Request}) {
        if (auto handle = Handles().Find(key, kind)) return handle;
    }
    return nullptr;
}

}  // namespace

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR /*proxy*/, LPCSTR /*proxyBypass*/, DWORD /*flags*/) {
    if (!StartCurl()) return nullptr;
    if (accessType != INTERNET_OPEN_TYPE_PRECONFIG && accessType != INTERNET_OPEN_TYPE_DIRECT) return nullptr;
    auto root = std::make_shared<RootHandle>();
    root->agent = Text(agent);
    root->direct = accessType == INTERNET_OPEN_TYPE_DIRECT;
    return Handles().Add(std::move(root));
}

HINTERNET InternetConnectA(HINTERNET internet, LPCSTR serverName, INTERNET_PORT serverPort, LPCSTR /*userName*/,
                           LPCSTR /*password*/, DWORD service, DWORD /*flags*/, DWORD_PTR /*context*/) {
    auto root = Find<RootHandle>(internet, Kind::Root);
    if (root == nullptr || service != INTERNET_SERVICE_HTTP || serverName == nullptr || *serverName == '\0') {
        return nullptr;
    }
    auto connection = std::make_shared<ConnectionHandle>(root);
    connection->host = serverName;
    connection->port = serverPort != 0 ? serverPort : INTERNET_DEFAULT_HTTP_PORT;
    return Handles().Add(std::move(connection));
}

HINTERNET HttpOpenRequestA(HINTERNET connect, LPCSTR verb, LPCSTR objectName, LPCSTR version, LPCSTR referrer,
                           LPCSTR* acceptTypes, DWORD flags, DWORD_PTR /*context*/) {
    auto connection = Find<ConnectionHandle>(connect, Kind::Connection);
    if (connection == nullptr) return nullptr;
    auto request = std::make_shared<RequestHandle>(connection);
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
    auto request = Find<RequestHandle>(requestHandle, Kind::Request);
    if (request == nullptr) return FALSE;
    const auto& connection = static_cast<const ConnectionHandle&>(*request->parent);
    const auto& root = static_cast<const RootHandle&>(*connection.parent);
    std::string extra;
    if (headers != nullptr) {
        extra = headersLength == kHeadersZeroTerminated ? std::string(headers) : std::string(headers, headersLength);
    }

    std::lock_guard<std::mutex> lock(request->busy);
    auto transfer = std::make_unique<InternetTransfer>();
    if (!transfer->IsValid()) return FALSE;
    CURL* easy = transfer->Easy();
    ApplyRequest(easy, *request, root, connection);
    ApplyBody(easy, request->verb, optional, optionalLength);
    curl_slist* list = RequestHeaders(*request, extra);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    transfer->AdoptHeaders(list);
    InternetTransfer* running = transfer.get();
    if (!request->Install(std::move(transfer))) return FALSE;  // closed meanwhile
    const curl_off_t upload = request->verb == "GET" || optional == nullptr ? 0 : optionalLength;
    const bool follows = !(request->flags & INTERNET_FLAG_NO_AUTO_REDIRECT);
    return running->Start(request->Timeouts(), upload, follows) ? TRUE : FALSE;
}

BOOL InternetSetOptionA(HINTERNET internet, DWORD option, LPVOID buffer, DWORD bufferLength) {
    if (buffer == nullptr || bufferLength < sizeof(DWORD)) return FALSE;
    auto handle = FindAny(internet);
    std::atomic<DWORD>* value = handle != nullptr ? DwordOption(*handle, option) : nullptr;
    if (value == nullptr) return FALSE;
    DWORD given = 0;
    std::memcpy(&given, buffer, sizeof(DWORD));
    *value = given;
    return TRUE;
}

BOOL InternetQueryOptionA(HINTERNET internet, DWORD option, LPVOID buffer, LPDWORD bufferLength) {
    if (bufferLength == nullptr) return FALSE;
    auto handle = FindAny(internet);
    std::atomic<DWORD>* value = handle != nullptr ? DwordOption(*handle, option) : nullptr;
    if (value == nullptr) return FALSE;
    if (buffer == nullptr || *bufferLength < sizeof(DWORD)) {
        *bufferLength = sizeof(DWORD);
        return FALSE;
    }
    const DWORD current = value->load();
    std::memcpy(buffer, &current, sizeof(DWORD));
    *bufferLength = sizeof(DWORD);
    return TRUE;
}

BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead) {
    auto request = Find<RequestHandle>(file, Kind::Request);
    if (request == nullptr || bytesRead == nullptr || (buffer == nullptr && bytesToRead > 0)) return FALSE;
    std::lock_guard<std::mutex> lock(request->busy);
    *bytesRead = 0;
    // Only the sending thread swaps the transfer, and it holds `busy`.
    InternetTransfer* transfer = request->transfer.get();
    if (transfer == nullptr) return TRUE;  // nothing sent: an empty body
    const long count = transfer->Read(buffer, bytesToRead);
    if (count < 0) return FALSE;
    *bytesRead = static_cast<DWORD>(count);
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET internet) { return Handles().Close(internet) ? TRUE : FALSE; }
