/*
 * Serves the test cache from one thread: it accepts a connection, reads the request up to its
 * blank line, counts it, then either holds it open without a full answer or sends the response
 * once the gate is open and closes it. m_mutex and m_changed guard the gate flag, the connection
 * count and the waits on them. m_stop is set by the destructor and checked between short polls, so
 * every loop ends soon after. A lifetime deadline also ends serving and gate waits if the test
 * never stops the server.
 */
#include "GatedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// After this long the serve loop stops accepting and pending gate waits give up.
constexpr auto kLifetime = std::chrono::seconds(30);
constexpr auto kWaitLimit = std::chrono::seconds(10);
// Each poll waits at most this long, so the stop flag and deadline are checked several times a
// second.
constexpr int kPollMs = 20;

// True when poll reports any event within kPollMs; a closed peer also counts, and the following
// recv then returns 0.
bool Readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, kPollMs) > 0;
}

// MSG_NOSIGNAL keeps a write to a closed peer from raising SIGPIPE; the first failed or empty send
// ends the loop silently.
void SendAll(int connection, const std::string& data) {
    for (std::size_t sent = 0; sent < data.size();) {
        const ssize_t count = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return;
        sent += static_cast<std::size_t>(count);
    }
}

}  // namespace

// An ungated server starts with the gate open.
GatedHttpServer::GatedHttpServer(std::string response, Mode mode, bool gated)
    : m_response(std::move(response)),
      m_mode(mode),
      m_deadline(std::chrono::steady_clock::now() + kLifetime),
      m_gateOpen(!gated) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Binding port 0 lets the system pick a free port, which getsockname then reads back.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, 64) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("gated test server: cannot listen on 127.0.0.1");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

// Setting m_stop and waking the gate wait lets Serve return before the join; held connections are
// closed only afterwards, so clients see them end only at destruction.
GatedHttpServer::~GatedHttpServer() {
    m_stop = true;
    m_changed.notify_all();
    m_thread.join();
    for (int connection : m_held) close(connection);
    close(m_listener);
}

std::string GatedHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string GatedHttpServer::Ok(const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string GatedHttpServer::NotFound() { return "HTTP/1.0 404 Not Found\r\n\r\n"; }

void GatedHttpServer::OpenGate() {
    std::lock_guard<std::mutex> hold(m_mutex);
    m_gateOpen = true;
    m_changed.notify_all();
}

int GatedHttpServer::Connections() {
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_connections;
}

bool GatedHttpServer::WaitForConnections(int count) {
    std::unique_lock<std::mutex> hold(m_mutex);
    return m_changed.wait_for(hold, kWaitLimit, [&] { return m_connections >= count; });
}

// Connections are served one at a time: a gated or held connection keeps the loop busy, and later
// ones wait in the listen backlog of 64.
void GatedHttpServer::Serve() {
    while (!m_stop && std::chrono::steady_clock::now() < m_deadline) {
        if (!Readable(m_listener)) continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) ServeOne(connection);
    }
}

// A connection is counted only once its whole request head has been read; one that closes or times
// out earlier is dropped uncounted.
void GatedHttpServer::ServeOne(int connection) {
    if (!ReadHead(connection)) {
        close(connection);
        return;
    }
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        ++m_connections;
        m_changed.notify_all();
    }
    if (m_mode != Mode::kRespond) {
        // The first half of the full response, head included for short bodies, is sent before the
        // connection is held.
        if (m_mode == Mode::kStallInBody) SendAll(connection, m_response.substr(0, m_response.size() / 2));
        m_held.push_back(connection);  // closed by the destructor
        return;
    }
    // If the wait ends through stop or the deadline, the connection is closed with nothing sent.
    if (WaitForGate()) SendAll(connection, m_response);
    close(connection);
}

// Reads until the blank line ending the head; any bytes after it are ignored. Stop, the deadline,
// a closed peer or a read error all give false.
bool GatedHttpServer::ReadHead(int connection) {
    std::string head;
    char buffer[512];
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (m_stop || std::chrono::steady_clock::now() >= m_deadline) return false;
        if (!Readable(connection)) continue;
        const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) return false;
        head.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

// True only when the gate opened before the deadline and the server is not stopping.
bool GatedHttpServer::WaitForGate() {
    std::unique_lock<std::mutex> hold(m_mutex);
    return m_changed.wait_until(hold, m_deadline, [&] { return m_gateOpen || m_stop.load(); }) && !m_stop;
}
