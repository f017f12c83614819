/*
 * Serves canned HTTP replies on a loopback port so that clients can be tested against slow,
 * cut-off or stalled servers. One acceptor thread polls the listener and starts a thread per
 * connection. Each connection thread reads the request head, records its path, and sends the
 * route's reply, possibly cut short or in timed pieces. It then ends the connection as the reply
 * asks. m_mutex guards the stop flag and the recorded paths, and m_changed wakes both the waits on
 * new requests and every pause or hold when the server stops.
 */
#include "FaultyHttpServer.h"
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

// Every poll waits at most this long, so each loop sees the stop flag within about this time.
constexpr int kPollMs = 20;
constexpr auto kRequestWait = std::chrono::seconds(5);
constexpr auto kCountWait = std::chrono::seconds(10);
// A request head still unfinished beyond this many bytes is dropped.
constexpr std::size_t kMaxRequest = 65536;

bool Readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, kPollMs) > 0;
}

// False when the peer has gone.
bool SendAll(int connection, const char* data, std::size_t size) {
    for (std::size_t sent = 0; sent < size;) {
        // MSG_NOSIGNAL makes a peer that has gone give an error here instead of raising SIGPIPE in
        // the test process.
        const ssize_t count = send(connection, data + sent, size - sent, MSG_NOSIGNAL);
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

FaultyHttpServer::FaultyHttpServer(std::map<std::string, Reply> routes) : m_routes(std::move(routes)) {
    m_listener = ListenOnLoopback(64, &m_port, "faulty server");
    m_acceptor = std::thread([this] { Accept(); });
}

// The stop flag wakes held connections and ends drips. Joining the acceptor also joins every
// connection thread, so the listener is closed only after all of them have finished.
FaultyHttpServer::~FaultyHttpServer() {
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_acceptor.join();
    close(m_listener);
}

std::string FaultyHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<std::string> FaultyHttpServer::RequestedPaths() {
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_paths;
}

bool FaultyHttpServer::WaitForRequests(std::size_t count) {
    std::unique_lock<std::mutex> hold(m_mutex);
    // False after kCountWait when fewer than `count` requests have arrived.
    return m_changed.wait_for(hold, kCountWait, [&] { return m_paths.size() >= count; });
}

std::string FaultyHttpServer::Head(const std::string& statusLine, const std::string& headerLines) {
    return statusLine + "\r\n" + headerLines + "\r\n";
}

// For example, WithLength("HTTP/1.0 200 OK", "abc") gives "HTTP/1.0 200 OK\r\nContent-Length:
// 3\r\n\r\nabc".
std::string FaultyHttpServer::WithLength(const std::string& statusLine, const std::string& body) {
    return Head(statusLine, "Content-Length: " + std::to_string(body.size()) + "\r\n") + body;
}

bool FaultyHttpServer::Stopping() {
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_stop;
}

bool FaultyHttpServer::Pause(int milliseconds) {
    std::unique_lock<std::mutex> hold(m_mutex);
    // False when the server began stopping during the pause.
    return !m_changed.wait_for(hold, std::chrono::milliseconds(milliseconds), [this] { return m_stop; });
}

void FaultyHttpServer::Accept() {
    while (!Stopping()) {
        if (!Readable(m_listener)) continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        // m_connections is touched only on this thread, which is why it is used without the lock.
        if (connection >= 0) m_connections.emplace_back([this, connection] { Serve(connection); });
    }
    for (std::thread& connection : m_connections) connection.join();
}

void FaultyHttpServer::Serve(int connection) {
    const std::string path = ReadRequestPath(connection);
    // An empty path means the head was incomplete, timed out, too long or malformed, or the server
    // is stopping; such a request is not recorded.
    if (path.empty()) {
        close(connection);
        return;
    }
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_paths.push_back(path);
    }
    m_changed.notify_all();
    static const Reply notFound{Head("HTTP/1.0 404 Not Found")};
    const auto route = m_routes.find(path);
    const Reply& reply = route != m_routes.end() ? route->second : notFound;
    Send(connection, reply);
    switch (reply.end) {
        case End::kClose:
            // kClose sends the end of stream after the reply. kReset sets a zero linger, so the
            // close below resets the connection instead.
            shutdown(connection, SHUT_WR);
            break;
        case End::kReset: {
            const linger abort{1, 0};
            setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
            break;
        }
        case End::kHold: {
            std::unique_lock<std::mutex> hold(m_mutex);
            // The connection stays open and silent until the server is destroyed.
            m_changed.wait(hold, [this] { return m_stop; });
            break;
        }
    }
    close(connection);
}

std::string FaultyHttpServer::ReadRequestPath(int connection) {
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + kRequestWait;
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (Stopping() || std::chrono::steady_clock::now() >= deadline || request.size() > kMaxRequest) return "";
        if (!Readable(connection)) continue;
        char buffer[4096];
        const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) return "";
        request.append(buffer, static_cast<std::size_t>(count));
    }
    // "GET /path HTTP/1.0"
    const std::size_t start = request.find(' ');
    // For "GET /a HTTP/1.0", start is 3 and end is 6, so substr(4, 2) gives "/a".
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    return end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
}

void FaultyHttpServer::Send(int connection, const Reply& reply) {
    // For example, 100 bytes with a sendLimit of 40 and dripBytes of 16 go out as 16, 16 and 8
    // bytes, each followed by a pause.
    const std::size_t total = std::min(reply.sendLimit, reply.bytes.size());
    const std::size_t piece = reply.dripBytes > 0 ? reply.dripBytes : total;
    for (std::size_t sent = 0; sent < total; sent += piece) {
        if (!SendAll(connection, reply.bytes.data() + sent, std::min(piece, total - sent))) return;
        if (reply.dripBytes > 0 && !Pause(reply.dripPauseMs)) return;
    }
}
