// An HTTP server on 127.0.0.1 for the file cache tests that answers every
// connection alike: with the given response once its gate is open (open from
// the start unless gated), or by stalling - holding the connection without a
// response head, or after the head and part of the body - until the server
// is destroyed. Connections are served one after the other. Every wait is
// bounded, and the destructor joins the serving thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class GatedHttpServer {
public:
    enum class Mode { kRespond, kStallBeforeHead, kStallInBody };

    GatedHttpServer(std::string response, Mode mode = Mode::kRespond, bool gated = false);
    ~GatedHttpServer();
    GatedHttpServer(const GatedHttpServer&) = delete;
    GatedHttpServer& operator=(const GatedHttpServer&) = delete;

    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // Lets held connections (and later ones) have the response.
    void OpenGate();
    // Connections whose request was read so far.
    int Connections();
    // Waits up to a few seconds for `count` connections; false if they did
    // not come.
    bool WaitForConnections(int count);

    static std::string Ok(const std::string& body);
    static std::string NotFound();

private:
    void Serve();
    void ServeOne(int connection);
    bool ReadHead(int connection);
    bool WaitForGate();

    std::string m_response;
    Mode m_mode;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::chrono::steady_clock::time_point m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_gateOpen = false;
    int m_connections = 0;
    std::vector<int> m_held;
    std::thread m_thread;
};
