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

    // The URL can be requested: the host is present and holds only the
    // letters, digits, '.', '-' and '_' of host names (so that no client
    // reads a user name, query or fragment into it and connects elsewhere),
    // the port is usable, and the path holds no control character or space,
    // which would end the request line or start a header line of its own.
    bool IsUsable() const;
};
