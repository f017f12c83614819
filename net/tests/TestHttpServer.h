// A scripted HTTP server for the client tests, on 127.0.0.1 and a port of
// the system's choosing. It serves one connection per scripted exchange, in
// order: reads the request (head, and as many body bytes as its
// Content-Length announces), records the raw bytes, sends the scripted
// response and closes; or, for a stalling exchange, sends the response and
// then holds the connection open until the server is destroyed. Every wait
// is bounded, and the destructor joins the serving thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    struct Exchange {
        std::string response;
        bool stall = false;
    };

    explicit TestHttpServer(std::vector<Exchange> script);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // The raw bytes of the index-th request; waits for it a few seconds at
    // most and answers "" if it did not come.
    std::string Request(std::size_t index);

    // A port on 127.0.0.1 that nothing listens on (just released).
    static int UnusedPort();

private:
    void Serve();
    void ServeOne(int connection, const Exchange& exchange);
    std::string ReadRequest(int connection);
    bool WaitReadable(int fd, int milliseconds) const;
    bool TimeUp() const;

    int m_listener = -1;
    int m_port = 0;
    std::vector<Exchange> m_script;
    std::atomic<bool> m_stop{false};
    std::chrono::steady_clock::time_point m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_recorded;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
