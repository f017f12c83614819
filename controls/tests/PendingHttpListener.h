// A listening socket on 127.0.0.1 that answers only when the test says so:
// a client's connection waits in the backlog (its request unanswered, so the
// download stays pending) until ServeOne accepts it, reads the request and
// sends a 200 response with the given body. Every wait is bounded.
#pragma once

#include <string>

class PendingHttpListener {
public:
    PendingHttpListener();
    ~PendingHttpListener();
    PendingHttpListener(const PendingHttpListener&) = delete;
    PendingHttpListener& operator=(const PendingHttpListener&) = delete;

    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    // Answers the next connection; false when none came within a few seconds.
    bool ServeOne(const std::string& body);

private:
    int m_listener = -1;
    int m_port = 0;
};
