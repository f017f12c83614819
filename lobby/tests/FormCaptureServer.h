// A small HTTP server on 127.0.0.1 for tests that post forms: it listens on a
// port of the system's choice, answers every request with an empty 200 and
// keeps the body of each request. It runs one thread that waits in bounded
// steps, so stopping it (the destructor) is always quick.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lobby_test {

class FormCaptureServer {
public:
    FormCaptureServer() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 8) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FormCaptureServer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_listener >= 0) close(m_listener);
    }
    FormCaptureServer(const FormCaptureServer&) = delete;
    FormCaptureServer& operator=(const FormCaptureServer&) = delete;

    // 0 when the server could not start.
    int Port() const { return m_port; }
    std::string Url(const char* path = "/stat") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // The bodies received so far, in order.
    std::vector<std::string> Bodies() {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_bodies;
    }
    // The request lines ("POST /stat HTTP/1.0") received so far.
    std::vector<std::string> RequestLines() {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_requestLines;
    }

private:
    static bool WaitReadable(int fd, int milliseconds) {
        pollfd entry{fd, POLLIN, 0};
        return poll(&entry, 1, milliseconds) > 0;
    }

    void Serve() {
        while (!m_stop) {
            if (!WaitReadable(m_listener, 50)) continue;
            int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            Handle(connection);
            close(connection);
        }
    }

    // Reads one request (head and Content-Length bytes of body, each read
    // waiting at most two seconds) and answers it.
    void Handle(int connection) {
        std::string data;
        size_t headEnd = std::string::npos;
        size_t wanted = 0;
        char buffer[4096];
        while (data.size() < (1u << 20) && WaitReadable(connection, 2000)) {
            ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            data.append(buffer, static_cast<size_t>(count));
            if (headEnd == std::string::npos) {
                headEnd = data.find("\r\n\r\n");
                if (headEnd != std::string::npos) wanted = headEnd + 4 + ContentLength(data.substr(0, headEnd));
            }
            if (headEnd != std::string::npos && data.size() >= wanted) break;
        }
        if (headEnd == std::string::npos) return;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_requestLines.push_back(data.substr(0, data.find("\r\n")));
            m_bodies.push_back(data.substr(headEnd + 4));
        }
        static const char kAnswer[] = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        send(connection, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
    }

    static size_t ContentLength(const std::string& head) {
        std::string lower;
        for (char c : head) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        size_t at = lower.find("\r\ncontent-length:");
        if (at == std::string::npos) return 0;
        return static_cast<size_t>(std::strtoul(head.c_str() + at + 17, nullptr, 10));
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_bodies;
    std::vector<std::string> m_requestLines;
};

}  // namespace lobby_test
