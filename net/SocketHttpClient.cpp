/*
 * Implements HttpClient over a plain socket. Open splits and checks the URL, builds the whole
 * request, resolves the host on a HostLookup helper thread, connects a bound socket, sends the
 * request and feeds the response head byte by byte to HttpResponseHead; Read then receives the
 * body, bounded by Content-Length. One mutex guards the socket, the generation, the user count,
 * the retired sockets and the pending lookup, because Close may run on another thread. Close bumps
 * the generation so a pending Open gives up, abandons the lookup, shuts the socket down, and
 * defers closesocket while Acquire users still hold it.
 */
#include "net/SocketHttpClient.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "net/HttpResponseHead.h"

namespace {

// The host name is appended right after this; optional headers and the blank line that ends the
// head follow.
constexpr char kRequestTail[] =
    " HTTP/1.0\r\nConnection: Close\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.0; Tamarin)\r\nHost: ";

// The POST body goes out as text: up to its first zero byte, never more
// than its length.
std::size_t SentBodyLength(const BYTE* body, int length) {
    // Example: the body "ab\0c" with length 4 sends 2 bytes.
    if (length <= 0) return 0;
    const void* zero = std::memchr(body, 0, static_cast<std::size_t>(length));
    return zero ? static_cast<std::size_t>(static_cast<const BYTE*>(zero) - body) : static_cast<std::size_t>(length);
}

std::string Formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

SOCKET CreateBoundSocket() {
    // SOCK_CLOEXEC keeps the socket out of processes the host starts; binding port 0 lets the
    // system choose the local port.
    SOCKET created = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (created == INVALID_SOCKET) return INVALID_SOCKET;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = 0;
    if (bind(created, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == SOCKET_ERROR) {
        closesocket(created);
        return INVALID_SOCKET;
    }
    return created;
}

// The socket's send (and, on this platform, connect) or receive time-out;
// 0 waits without limit.
void SetSocketTimeout(SOCKET socket, int option, DWORD milliseconds) {
    timeval limit{};
    // Example: 2500 ms gives 2 s and 500000 µs.
    limit.tv_sec = static_cast<time_t>(milliseconds / 1000);
    limit.tv_usec = static_cast<suseconds_t>(milliseconds % 1000) * 1000;
    setsockopt(socket, SOL_SOCKET, option, &limit, sizeof(limit));
}

// A recv interrupted by a signal is repeated, so a signal never reads as a failed receive.
ssize_t ReceiveRetrying(SOCKET socket, void* buffer, std::size_t size) {
    ssize_t received;
    do {
        received = recv(socket, buffer, size, 0);
    } while (received < 0 && errno == EINTR);
    return received;
}

}  // namespace

SocketHttpClient::~SocketHttpClient() { Close(); }

void SocketHttpClient::SetHostLookup(HostLookup::Function lookup) { m_hostLookup = std::move(lookup); }

// The values are read when a socket is set up, so they take effect from the next Open or
// OpenConnected.
void SocketHttpClient::SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs) {
    m_connectTimeout = connectMs;
    m_sendTimeout = sendMs;
    m_receiveTimeout = receiveMs;
}

BOOL SocketHttpClient::IsOpen() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_socket != INVALID_SOCKET ? TRUE : FALSE;
}

std::string SocketHttpClient::BuildRequest(const HttpUrl& url, const BYTE* body, const int* bodyLength,
                                           int* rangeStart) {
    // A POST needs both pointers; with either one null the body is ignored and a GET is sent.
    bool post = body != nullptr && bodyLength != nullptr;
    std::string request = post ? "POST " : "GET ";
    request += url.path;
    request += kRequestTail;
    request += url.host;
    std::size_t sent = post ? SentBodyLength(body, *bodyLength) : 0;
    if (post) {
        // The length of what is actually sent, so the server never waits
        // for bytes after a zero byte that cut the body short.
        request += Formatted("\r\nContent-Type: text/plain\r\nContent-Length: %d", static_cast<int>(sent));
    } else if (rangeStart != nullptr) {
        // A negative start is clamped and written back. A start of 0 sends no Range header; 1024
        // sends "Range: bytes=1024-".
        if (*rangeStart < 0) *rangeStart = 0;
        if (*rangeStart > 0) request += Formatted("\r\nRange: bytes=%d-", *rangeStart);
    }
    request += "\r\n\r\n";
    if (post) request.append(reinterpret_cast<const char*>(body), sent);
    return request;
}

// The generation is taken after Close, so any later Close makes Resolve and Connect give up
// instead of installing a socket after it.
BOOL SocketHttpClient::Open(LPCSTR url, const BYTE* body, int* bodyLength, int* rangeStart) {
    Close();
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        generation = m_generation;
    }
    HttpUrl parts = HttpUrl::Split(url);
    if (!parts.IsUsable()) return FALSE;
    std::string request = BuildRequest(parts, body, bodyLength, rangeStart);
    if (!Connect(parts, generation)) {
        Close();
        return FALSE;
    }
    return Exchange(request, bodyLength, rangeStart);
}

// Takes ownership of an already connected socket: it is closed on an unusable URL, otherwise it
// becomes m_socket, so Close and the destructor dispose of it. No connect time-out applies.
BOOL SocketHttpClient::OpenConnected(SOCKET connected, LPCSTR url, const BYTE* body, int* bodyLength,
                                     int* rangeStart) {
    Close();
    if (connected == INVALID_SOCKET) return FALSE;
    HttpUrl parts = HttpUrl::Split(url);
    if (!parts.IsUsable()) {
        closesocket(connected);
        return FALSE;
    }
    std::string request = BuildRequest(parts, body, bodyLength, rangeStart);
    SetSocketTimeout(connected, SO_SNDTIMEO, m_sendTimeout);
    SetSocketTimeout(connected, SO_RCVTIMEO, m_receiveTimeout);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_socket = connected;
    }
    return Exchange(request, bodyLength, rangeStart);
}

BOOL SocketHttpClient::Exchange(const std::string& request, int* bodyLength, int* rangeStart) {
    // Counted as a user, so a Close from another thread only shuts the socket down; closing waits
    // for Release.
    SOCKET socket = Acquire();
    if (socket == INVALID_SOCKET) return FALSE;  // closed by another thread
    // Stays -1 on every failure path below.
    if (bodyLength != nullptr) *bodyLength = -1;
    HttpResponseHead head;
    bool ok = SendAll(socket, request) && ReadHead(socket, head);
    Release();

    // A 206 to a request that gave no range start is refused, because its body would not begin at
    // byte 0.
    if (ok && rangeStart == nullptr && head.IsPartial()) ok = false;
    if (!ok) {
        Close();
        return FALSE;
    }
    // A length of -1 (no Content-Length) makes Read go on until the connection ends.
    m_bodyLength = head.ContentLength();
    m_bodyRead = 0;
    if (bodyLength != nullptr) *bodyLength = head.ContentLength();
    if (rangeStart != nullptr) *rangeStart = head.RangeStart();
    return TRUE;
}

void SocketHttpClient::Close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A thread still in Resolve or Connect sees the changed generation and fails.
    ++m_generation;
    if (m_lookup != nullptr) {
        m_lookup->Abandon();  // its helper's answer is dropped
        m_lookup = nullptr;
    }
    SOCKET socket = m_socket;
    if (socket == INVALID_SOCKET) return;
    m_socket = INVALID_SOCKET;
    // Ends any send or recv blocked on it in another thread.
    shutdown(socket, SHUT_RDWR);
    // The last Release closes a parked socket, so its descriptor stays valid until every blocked
    // send or recv has returned.
    if (m_users > 0) {
        m_retired.push_back(socket);
    } else {
        closesocket(socket);
    }
}

int SocketHttpClient::Read(void* buffer, int size) {
    if (buffer == nullptr || size < 0) return -1;
    SOCKET socket = Acquire();
    if (socket == INVALID_SOCKET) return -1;
    int received = ReceiveBody(socket, buffer, size);
    // A shut-down socket reads as a normal end; tell an abort from the end
    // of the body so that a cut-off transfer is never taken as complete.
    bool aborted = received <= 0 && !IsCurrent(socket);
    Release();
    return aborted ? -1 : received;
}

int SocketHttpClient::ReceiveBody(SOCKET socket, void* buffer, int size) {
    long long wanted = size;
    // Example: with Content-Length 10000, 8192 already read and size 4096, only 1808 bytes are
    // asked for; the next call answers 0 without touching the socket.
    if (m_bodyLength >= 0) {
        const long long left = m_bodyLength - m_bodyRead;
        if (left <= 0) return 0;  // the whole body came, whatever the server does next
        if (wanted > left) wanted = left;
    }
    if (wanted == 0) return 0;
    ssize_t received = ReceiveRetrying(socket, buffer, static_cast<std::size_t>(wanted));
    if (received < 0) return -1;  // an error or a time-out
    // The connection ended before the announced length: a cut-off body.
    if (received == 0 && m_bodyLength >= 0) return -1;
    m_bodyRead += received;
    return static_cast<int>(received);
}

SOCKET SocketHttpClient::Acquire() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_socket == INVALID_SOCKET) return INVALID_SOCKET;
    ++m_users;
    return m_socket;
}

void SocketHttpClient::Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Retired sockets are closed only when no user is left.
    if (--m_users > 0) return;
    for (SOCKET retired : m_retired) closesocket(retired);
    m_retired.clear();
}

bool SocketHttpClient::IsCurrent(SOCKET socket) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_socket == socket;
}

bool SocketHttpClient::Resolve(const std::string& host, unsigned generation, in_addr* address) {
    // A dotted literal address skips the helper thread entirely.
    in_addr_t literal = inet_addr(host.c_str());
    if (literal != INADDR_NONE) {
        address->s_addr = literal;
        return true;
    }
    std::shared_ptr<HostLookup> lookup = HostLookup::Start(m_hostLookup, host);
    // Start answers null for an empty lookup function or when no thread starts; either fails the
    // resolve.
    if (lookup == nullptr) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A Close after the generation was taken: the lookup is dropped at once and never stored
        // for Close.
        if (m_generation != generation) {
            lookup->Abandon();
            return false;
        }
        m_lookup = lookup;  // for Close to abandon
    }
    // Bounded by the connect time-out (0: no limit); Close ends it early through Abandon.
    bool found = lookup->Wait(m_connectTimeout, address);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared only when it is still this lookup, since Close may already have reset it.
    if (m_lookup == lookup) m_lookup = nullptr;
    // A Close during the wait fails the resolve even when an address was found.
    return found && m_generation == generation;
}

bool SocketHttpClient::Connect(const HttpUrl& url, unsigned generation) {
    in_addr address{};
    if (!Resolve(url.host, generation, &address)) return false;
    SOCKET created = CreateBoundSocket();
    if (created == INVALID_SOCKET) return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_generation != generation) {
            closesocket(created);
            return false;
        }
        // Published under the lock, so from here on a Close shuts the socket down and ends a
        // blocked connect.
        m_socket = created;
    }
    SOCKET socket = Acquire();
    // Fails when a Close ran right after publishing; that Close has already disposed of the
    // socket.
    if (socket == INVALID_SOCKET) return false;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr = address;
    remote.sin_port = htons(static_cast<uint16_t>(url.port));
    // The send time-out bounds connect here; once connected it is the send
    // time-out proper.
    SetSocketTimeout(socket, SO_SNDTIMEO, m_connectTimeout);
    bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&remote), sizeof(remote)) == 0;
    SetSocketTimeout(socket, SO_SNDTIMEO, m_sendTimeout);
    SetSocketTimeout(socket, SO_RCVTIMEO, m_receiveTimeout);
    Release();
    return connected;
}

bool SocketHttpClient::SendAll(SOCKET socket, const std::string& data) {
    std::size_t offset = 0;
    while (offset < data.size()) {
        // MSG_NOSIGNAL: a peer that has gone away fails the send instead of
        // raising SIGPIPE in the host process.
        ssize_t sent = send(socket, data.data() + offset, data.size() - offset, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // A send of 0 bytes counts as failure, so the loop cannot spin without progress.
        if (sent <= 0) return false;
        offset += static_cast<std::size_t>(sent);
    }
    return true;
}

bool SocketHttpClient::ReadHead(SOCKET socket, HttpResponseHead& head) {
    while (!head.IsDone()) {
        char byte;
        // One byte per recv, so no byte of the body is taken into the head; the body stays in the
        // socket for Read. A time-out or a closed connection fails the head.
        if (ReceiveRetrying(socket, &byte, 1) != 1) return false;
        head.Feed(byte);
    }
    // A Failed head (a bad status, an oversized line or head, or an overflowing number) ends here
    // as false.
    return head.GetState() == HttpResponseHead::State::Complete;
}
