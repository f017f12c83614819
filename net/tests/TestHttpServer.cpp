#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Counted from construction, so serving ends after 20 s even while the server object still lives.
constexpr auto kLifetime = std::chrono::seconds(20);
// Each blocking wait is split into slices of this length, so m_stop is noticed within about one
// slice.
constexpr int kPollMs = 20;
// Reading a request stops at 1 MiB, whatever its Content-Length says.
constexpr std::size_t kMaxRequest = 1 << 20;

int ListenOnLoopback(int* port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test server: socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The address has port 0, so the system picks a free port and getsockname reads it back into
    // the same struct.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    }
    *port = ntohs(address.sin_port);
    return fd;
}

// The Content-Length of a request head; 0 without one.
std::size_t AnnouncedBody(const std::string& head) {
    // The leading newline matches the name only at the start of a line, never on the request line,
    // and strncasecmp ignores case; strtoul skips the space, so "\r\nContent-Length: 16\r\n" gives
    // 16, and a value that is not a number gives 0.
    constexpr char name[] = "\ncontent-length:";
    for (std::size_t at = head.find('\n'); at != std::string::npos; at = head.find('\n', at + 1)) {
        if (strncasecmp(head.c_str() + at, name, sizeof(name) - 1) == 0) {
            return std::strtoul(head.c_str() + at + sizeof(name) - 1, nullptr, 10);
        }
    }
    return 0;
}

}  // namespace

TestHttpServer::TestHttpServer(std::vector<Exchange> script)
    : m_script(std::move(script)), m_deadline(std::chrono::steady_clock::now() + kLifetime) {
    // The listener exists before the thread starts, so Port and Url are valid as soon as the
    // constructor returns; if it throws, no thread was started.
    m_listener = ListenOnLoopback(&m_port);
    m_thread = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    // Once m_stop is set, every TimeUp check in the serving thread fails within one poll slice, so
    // the join returns promptly.
    m_stop = true;
    m_thread.join();
    close(m_listener);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string TestHttpServer::Request(std::size_t index) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested before waiting, so a request already recorded returns at once; after
    // 5 s without it the answer is "".
    m_recorded.wait_for(lock, std::chrono::seconds(5), [&] { return m_requests.size() > index; });
    return index < m_requests.size() ? m_requests[index] : std::string();
}

int TestHttpServer::UnusedPort() {
    int port = 0;
    close(ListenOnLoopback(&port));
    return port;
}

bool TestHttpServer::TimeUp() const { return m_stop || std::chrono::steady_clock::now() > m_deadline; }

bool TestHttpServer::WaitReadable(int fd, int milliseconds) const {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, milliseconds) > 0;
}

void TestHttpServer::Serve() {
    for (const Exchange& exchange : m_script) {
        int connection = -1;
        // accept is called only after poll reports the listener readable, so a stop is never stuck
        // inside accept.
        while (connection < 0 && !TimeUp()) {
            if (WaitReadable(m_listener, kPollMs)) connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        }
        // Running out of time ends the whole script, and later exchanges are never served.
        if (connection < 0) return;
        ServeOne(connection, exchange);
        close(connection);
    }
}

void TestHttpServer::ServeOne(int connection, const Exchange& exchange) {
    std::string request = ReadRequest(connection);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The request is recorded even when it is empty or cut short.
        m_requests.push_back(request);
    }
    m_recorded.notify_all();
    std::size_t sent = 0;
    while (sent < exchange.response.size() && !TimeUp()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the test process.
        ssize_t count = send(connection, exchange.response.data() + sent, exchange.response.size() - sent,
                             MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
    while (exchange.stall && !TimeUp()) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    // The FIN lets a client that reads until end of stream finish a response that has no
    // Content-Length.
    shutdown(connection, SHUT_WR);
}

std::string TestHttpServer::ReadRequest(int connection) {
    std::string request;
    std::size_t headEnd = std::string::npos;
    while (!TimeUp() && request.size() < kMaxRequest) {
        // Checked before the next wait, so reading stops as soon as the head plus the announced
        // body are in: a head ending at byte 60 with Content-Length 16 stops at 76 bytes.
        if (headEnd != std::string::npos && request.size() >= headEnd + AnnouncedBody(request.substr(0, headEnd))) {
            break;
        }
        if (!WaitReadable(connection, kPollMs)) continue;
        char buffer[4096];
        ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        // Zero means the peer closed and negative means an error; in both cases the bytes received
        // so far are returned.
        if (count <= 0) break;
        request.append(buffer, static_cast<std::size_t>(count));
        std::size_t blank = request.find("\r\n\r\n");
        if (blank != std::string::npos) headEnd = blank + 4;
    }
    return request;
}
