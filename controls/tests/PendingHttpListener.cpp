/*
 * Implements the test listener. The constructor binds a loopback socket with port zero, so the
 * system picks a free port, and reads that port back with getsockname. ServeOne waits, bounded by
 * poll, for one queued connection, reads the request head, replies with a sized HTTP/1.0 response
 * and closes the connection.
 */
#include "PendingHttpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Each poll waits at most this long, so ServeOne can wait once for the connection and again for
// each chunk of the request.
constexpr int kWaitMs = 5000;

bool WaitReadable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, kWaitMs) > 0;
}

}  // namespace

PendingHttpListener::PendingHttpListener() {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("test listener: cannot listen on 127.0.0.1");
    m_port = ntohs(address.sin_port);
}

PendingHttpListener::~PendingHttpListener() { close(m_listener); }

std::string PendingHttpListener::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

bool PendingHttpListener::ServeOne(const std::string& body) {
    if (!WaitReadable(m_listener)) return false;
    const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return false;
    std::string head;
    char buffer[512];
    // Reads until the head's blank line arrives, the peer closes or a wait times out; bytes past
    // the head are kept but never used.
    while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
        const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) break;
        head.append(buffer, static_cast<std::size_t>(count));
    }
    const std::string response =
        "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    // MSG_NOSIGNAL turns a peer that already closed into a failed send instead of SIGPIPE; a short
    // send also counts as failure.
    const bool sent = send(connection, response.data(), response.size(), MSG_NOSIGNAL) ==
                      static_cast<ssize_t>(response.size());
    close(connection);
    // True only when the whole response went out and a complete head came in.
    return sent && head.find("\r\n\r\n") != std::string::npos;
}
