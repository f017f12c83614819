/*
 * A single serving thread runs Serve, which polls the listener in short steps so that it keeps
 * checking m_stop and the deadline. It reads each request, records it under m_mutex and signals
 * m_changed, then answers through ServeOne, which either closes the connection or adds it to
 * m_held. m_changed also wakes WaitForGate when OpenGate or the destructor changes state. The
 * destructor sets m_stop, wakes waiters, joins the thread and only then closes the listener.
 */
#include "TestHttpServer.h"
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// The serving thread gives up this long after construction even if the test never ends the server;
// the gate wait uses the same deadline.
constexpr auto kLifetime = std::chrono::seconds(30);
constexpr auto kRequestWait = std::chrono::seconds(5);
constexpr auto kCountWait = std::chrono::seconds(10);
// Each poll and idle sleep lasts at most this long, so the serving thread notices m_stop within
// about that time.
constexpr int kPollMs = 20;
constexpr std::size_t kMaxRequest = 1 << 20;
constexpr char kHeadEnd[] = "\r\n\r\n";

bool Readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, kPollMs) > 0;
}

void SendAll(int connection, const std::string& data) {
    for (std::size_t sent = 0; sent < data.size();) {
        const ssize_t count = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        // On an error or a zero count the rest is dropped. MSG_NOSIGNAL keeps a peer that has gone
        // from raising SIGPIPE.
        if (count <= 0) return;
        sent += static_cast<std::size_t>(count);
    }
}

void CloseConnection(int connection) {
    shutdown(connection, SHUT_WR);
    close(connection);
}

// Closes with a reset instead of an orderly end.
void ResetConnection(int connection) {
    // Lingering on with a zero time-out makes close discard unsent data and send a reset.
    const linger abort{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    close(connection);
}

// The Content-Length of a request head; 0 without one.
std::size_t AnnouncedBody(const std::string& head) {
    // The leading newline makes the name match only at the start of a header line. strtoul skips
    // the blank after the colon, and a value that is not a number gives 0.
    constexpr char name[] = "\ncontent-length:";
    for (std::size_t at = head.find('\n'); at != std::string::npos; at = head.find('\n', at + 1)) {
        if (strncasecmp(head.c_str() + at, name, sizeof(name) - 1) == 0) {
            return std::strtoul(head.c_str() + at + sizeof(name) - 1, nullptr, 10);
        }
    }
    return 0;
}

}  // namespace

TestHttpServer::TestHttpServer(std::vector<Exchange> script) : TestHttpServer(std::move(script), false, Gate::kOpen) {}

TestHttpServer::TestHttpServer(Exchange every, Gate gate) : TestHttpServer({std::move(every)}, true, gate) {}

TestHttpServer::TestHttpServer(std::vector<Exchange> script, bool repeatLast, Gate gate)
    : m_script(std::move(script)),
      m_repeatLast(repeatLast),
      m_deadline(std::chrono::steady_clock::now() + kLifetime),
      m_gateOpen(gate == Gate::kOpen) {
    // The listener must exist before the thread starts, because Serve polls it at once.
    m_listener = ListenOnLoopback(64, &m_port, "test server");
    m_thread = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        // Setting m_stop under the mutex keeps a WaitForGate that has just checked its predicate
        // from missing the notification.
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
    close(m_listener);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void TestHttpServer::OpenGate() {
    std::lock_guard<std::mutex> hold(m_mutex);
    m_gateOpen = true;
    m_changed.notify_all();
}

std::string TestHttpServer::Request(std::size_t index) {
    std::unique_lock<std::mutex> hold(m_mutex);
    // The wait ends after kRequestWait even if the request never came; the index check then
    // answers "".
    m_changed.wait_for(hold, kRequestWait, [&] { return m_requests.size() > index; });
    return index < m_requests.size() ? m_requests[index] : std::string();
}

int TestHttpServer::RequestCount() {
    std::lock_guard<std::mutex> hold(m_mutex);
    return static_cast<int>(m_requests.size());
}

bool TestHttpServer::WaitForRequests(int count) {
    std::unique_lock<std::mutex> hold(m_mutex);
    return m_changed.wait_for(hold, kCountWait, [&] { return static_cast<int>(m_requests.size()) >= count; });
}

std::vector<std::string> TestHttpServer::RequestLines() { return RecordedParts(false); }

std::vector<std::string> TestHttpServer::Bodies() { return RecordedParts(true); }

std::vector<std::string> TestHttpServer::RecordedParts(bool body) {
    std::lock_guard<std::mutex> hold(m_mutex);
    std::vector<std::string> parts;
    for (const std::string& request : m_requests) {
        const std::size_t headEnd = request.find(kHeadEnd);
        // Only requests whose head ended in a blank line are recorded, so headEnd + 4 stays in
        // range. The body is everything after the head, including any bytes beyond Content-Length
        // that arrived in the same read.
        parts.push_back(body ? request.substr(headEnd + 4) : request.substr(0, request.find("\r\n")));
    }
    return parts;
}

std::string TestHttpServer::Ok(const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string TestHttpServer::NotFound() { return "HTTP/1.0 404 Not Found\r\n\r\n"; }

int TestHttpServer::UnusedPort() {
    int port = 0;
    close(ListenOnLoopback(64, &port, "test server"));
    return port;
}

// m_stop is atomic, so this is read without the mutex.
bool TestHttpServer::TimeUp() const { return m_stop || std::chrono::steady_clock::now() >= m_deadline; }

void TestHttpServer::Serve() {
    std::size_t next = 0;
    while (!TimeUp()) {
        // The script is done unless the last exchange repeats. With repeatLast and a nonempty
        // script, next may pass the end and the index below clamps it: with one exchange and next
        // 3, index 0 is used.
        if (next >= m_script.size() && !(m_repeatLast && !m_script.empty())) {
            // The script is done: no more connections, but held ones stay
            // open until the server ends.
            if (m_held.empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        const int connection = Accept();
        // The answer is -1 when nothing arrived within one poll or accept failed; the loop then
        // checks the time again.
        if (connection < 0) continue;
        const Exchange& exchange = m_script[next < m_script.size() ? next : m_script.size() - 1];
        // An unread exchange uses up its script slot even though no request is recorded.
        if (exchange.stall == Stall::kUnread) {
            ++next;
            m_held.push_back(connection);
            continue;
        }
        std::string request;
        // A failed read leaves next unchanged, so the same exchange waits for the next connection.
        if (!ReadRequest(connection, &request)) {
            // Closed (or given up on) before a whole request: not an exchange.
            close(connection);
            continue;
        }
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_requests.push_back(std::move(request));
        }
        m_changed.notify_all();
        ++next;
        // ServeOne runs on the serving thread itself, so a closed gate also delays accepting any
        // later connection.
        ServeOne(connection, exchange);
    }
    for (int connection : m_held) CloseConnection(connection);
    m_held.clear();
}

int TestHttpServer::Accept() {
    if (!Readable(m_listener)) return -1;
    return accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
}

void TestHttpServer::ServeOne(int connection, const Exchange& exchange) {
    // The gate wait fails on stop or at the deadline; the connection is then closed with no
    // response.
    if (!WaitForGate()) {
        close(connection);
        return;
    }
    switch (exchange.stall) {
        case Stall::kNone:
            SendAll(connection, exchange.response);
            CloseConnection(connection);
            return;
        case Stall::kBeforeHead:
            break;
        case Stall::kInBody:
            // Integer halving: a 41-byte response sends 20 bytes.
            SendAll(connection, exchange.response.substr(0, exchange.response.size() / 2));
            break;
        case Stall::kAfterResponse:
            SendAll(connection, exchange.response);
            break;
        case Stall::kReset:
            SendAll(connection, exchange.response.substr(0, exchange.response.size() / 2));
            ResetConnection(connection);
            return;
        case Stall::kUnread:
            break;
    }
    m_held.push_back(connection);
}

// Reads the head and the announced body; false when the head did not come
// whole (the peer closed, or the server is ending).
bool TestHttpServer::ReadRequest(int connection, std::string* request) {
    std::size_t headEnd = std::string::npos;
    while (!TimeUp() && request->size() < kMaxRequest) {
        // The check is repeated each round once the head is known. With a 60-byte head announcing
        // 10 body bytes, reading stops at 70 bytes.
        if (headEnd != std::string::npos && request->size() >= headEnd + AnnouncedBody(request->substr(0, headEnd)))
            break;
        if (!Readable(connection)) continue;
        char buffer[4096];
        const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        // A peer close or an error ends reading. The answer depends only on the head, so a short
        // body still counts as a request.
        if (count <= 0) break;
        request->append(buffer, static_cast<std::size_t>(count));
        if (headEnd == std::string::npos) {
            const std::size_t blank = request->find(kHeadEnd);
            if (blank != std::string::npos) headEnd = blank + 4;
        }
    }
    return headEnd != std::string::npos;
}

bool TestHttpServer::WaitForGate() {
    std::unique_lock<std::mutex> hold(m_mutex);
    // wait_until gives the predicate's value at the deadline; "&& !m_stop" makes stopping win over
    // an open gate.
    return m_changed.wait_until(hold, m_deadline, [&] { return m_gateOpen || m_stop.load(); }) && !m_stop;
}
