// An HTTP server for the tests, on 127.0.0.1 and a port of the system's
// choosing. Connections are served one after the other: the server reads the
// request (head, and as many body bytes as its Content-Length announces),
// records it, and answers it. It either follows a script - one connection per
// exchange, in order, then no more - or answers every connection alike. A
// closed gate holds each answer until the test opens it; a stalling exchange
// keeps its connection open after sending nothing, half of the response or
// all of it; a resetting exchange sends half of the response and then aborts
// the connection; an unread exchange holds its connection without reading
// the request (which is then not recorded). Every wait is bounded, held connections are closed when the
// server ends, and the destructor joins the serving thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    // What happens to a connection once its response is due.
    enum class Stall {
        kNone,           // the whole response, then the connection is closed
        kBeforeHead,     // nothing is sent; the connection is held open
        kInBody,         // the first half of the response, then held open
        kAfterResponse,  // the whole response, then held open
        kReset,          // the first half of the response, then reset
        kUnread,         // the request is never read; the connection is held
    };
    enum class Gate { kOpen, kClosed };

    struct Exchange {
        std::string response;
        Stall stall = Stall::kNone;
    };

    // Serves one connection per exchange, in order, and then no more.
    explicit TestHttpServer(std::vector<Exchange> script);
    // Serves every connection with `every`; a closed gate holds each response
    // until OpenGate.
    TestHttpServer(Exchange every, Gate gate);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // Lets held responses (and later ones) go out.
    void OpenGate();

    // The raw bytes of the index-th request; waits for it a few seconds at
    // most and answers "" if it did not come.
    std::string Request(std::size_t index);
    // Requests read so far.
    int RequestCount();
    // Waits up to a few seconds for `count` requests; false if they did not
    // come.
    bool WaitForRequests(int count);
    // The request lines ("POST /stat HTTP/1.0") and the bodies of the
    // requests read so far, in order.
    std::vector<std::string> RequestLines();
    std::vector<std::string> Bodies();

    // "HTTP/1.0 200 OK" with a Content-Length and `body`.
    static std::string Ok(const std::string& body);
    static std::string NotFound();
    // A port on 127.0.0.1 that nothing listens on (just released).
    static int UnusedPort();

private:
    TestHttpServer(std::vector<Exchange> script, bool repeatLast, Gate gate);

    void Serve();
    int Accept();
    void ServeOne(int connection, const Exchange& exchange);
    bool ReadRequest(int connection, std::string* request);
    bool WaitForGate();
    bool TimeUp() const;
    std::vector<std::string> RecordedParts(bool body);

    std::vector<Exchange> m_script;
    bool m_repeatLast = false;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::chrono::steady_clock::time_point m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_gateOpen = true;
    std::vector<std::string> m_requests;
    std::vector<int> m_held;  // touched only by the serving thread
    std::thread m_thread;
};
