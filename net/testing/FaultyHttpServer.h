// An HTTP server on 127.0.0.1 for tests of how the clients meet a server
// that misbehaves. Each request path has its reply: raw bytes (so a head may
// be as malformed as a case needs), of which only the first `sendLimit` go
// out, at once or in small pieces with a pause after each, after which the
// connection is closed, reset, or held open until the server ends. A path
// without a reply gets a 404.
//
// Each connection is served on a thread of its own, so a held or dripping
// connection holds up no other. Every wait is bounded; the destructor ends
// held connections and joins every thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FaultyHttpServer {
public:
    // How a connection ends once its bytes are out.
    enum class End {
        kClose,  // an orderly close
        kReset,  // an abort (the peer sees a reset)
        kHold,   // kept open, silent, until the server ends
    };

    struct Reply {
        std::string bytes;  // the raw response: head, blank line, body
        std::size_t sendLimit = std::string::npos;
        End end = End::kClose;
        std::size_t dripBytes = 0;  // 0: everything at once
        int dripPauseMs = 0;
    };

    explicit FaultyHttpServer(std::map<std::string, Reply> routes);
    ~FaultyHttpServer();
    FaultyHttpServer(const FaultyHttpServer&) = delete;
    FaultyHttpServer& operator=(const FaultyHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // The paths of the requests read whole so far, in order.
    std::vector<std::string> RequestedPaths();
    // Waits a few seconds at most for `count` requests; false if they did
    // not come.
    bool WaitForRequests(std::size_t count);

    // Building blocks of replies.
    static std::string Head(const std::string& statusLine, const std::string& headerLines = "");
    static std::string WithLength(const std::string& statusLine, const std::string& body);

private:
    void Accept();
    void Serve(int connection);
    // The request line's path; "" when no whole head came.
    std::string ReadRequestPath(int connection);
    void Send(int connection, const Reply& reply);
    // Waits `milliseconds` unless the server ends first; false when it ends.
    bool Pause(int milliseconds);
    bool Stopping();

    std::map<std::string, Reply> m_routes;
    int m_listener = -1;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    std::vector<std::string> m_paths;
    std::vector<std::thread> m_connections;  // started and joined by the accepting thread
    std::thread m_acceptor;
};
