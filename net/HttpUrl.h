// A URL split the way both HTTP clients need it: "http://" skipped without
// regard to case, the host up to the first ':' or '/', an optional decimal
// port (default 80), and the path from the next '/' (default "/").
#pragma once

#include <string>

struct HttpUrl {
    static constexpr std::size_t kMaxHost = 4095;
    static constexpr int kDefaultPort = 80;

    std::string host;  // at most kMaxHost characters of the URL's host
    // 1..65535; 0 when the URL names a port that is not a number in that
    // range (empty, out of range, too long), so that no request is made to
    // a port the URL did not ask for.
    int port = kDefaultPort;
    std::string path = "/";

    // A null URL gives an empty host.
    static HttpUrl Split(const char* url);

    // Host present and port usable: the URL can be requested.
    bool IsUsable() const { return !host.empty() && port != 0; }
};
