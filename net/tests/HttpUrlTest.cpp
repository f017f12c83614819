#include <gtest/gtest.h>

#include <string>

#include "net/HttpUrl.h"

namespace {

struct SplitCase {
    const char* url;
    const char* host;
    int port;
    const char* path;
};

const SplitCase kSplitCases[] = {
    {"http://example.org/a/b.png", "example.org", 80, "/a/b.png"},
    {"HTTP://example.org/x", "example.org", 80, "/x"},
    {"HtTp://example.org", "example.org", 80, "/"},
    {"http://host:8080", "host", 8080, "/"},
    {"http://host:8080/dir/file?q=1", "host", 8080, "/dir/file?q=1"},
    {"IMG.Example.ORG/Path", "IMG.Example.ORG", 80, "/Path"},
    {"10.0.0.1:81/p", "10.0.0.1", 81, "/p"},
    {"http://host:80abc/p", "host", 80, "/p"},  // the port ends at its first non-digit
    {"http://host/a:b", "host", 80, "/a:b"},    // a ':' in the path is no port
    {"https://host/p", "https", 0, "//host/p"},  // only "http://" is a scheme here
    {"http://", "", 80, "/"},
    {"", "", 80, "/"},
    // Ports that are not a number 1..65535 are unusable, never wrapped.
    {"http://host:65535/", "host", 65535, "/"},
    {"http://host:65536/", "host", 0, "/"},
    {"http://host:99999999999999999999/", "host", 0, "/"},
    {"http://host:0/", "host", 0, "/"},
    {"http://host:/", "host", 0, "/"},
    {"http://host:-1/", "host", 0, "/"},
};

TEST(HttpUrlTest, SplitsHostPortAndPath) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.url);
        HttpUrl parts = HttpUrl::Split(c.url);
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.port, c.port);
        EXPECT_EQ(parts.path, c.path);
    }
}

TEST(HttpUrlTest, UsableOnlyWithHostAndPort) {
    EXPECT_TRUE(HttpUrl::Split("host:8080").IsUsable());
    EXPECT_FALSE(HttpUrl::Split("http:///path").IsUsable());
    EXPECT_FALSE(HttpUrl::Split("host:70000/").IsUsable());
    EXPECT_FALSE(HttpUrl::Split(nullptr).IsUsable());
}

// A host that another reader would split differently (a user name, a query
// or a fragment in it) or a path that would break the request line is
// refused, so neither client sends a request the URL did not mean.
TEST(HttpUrlTest, UnsafeHostsAndPathsAreUnusable) {
    const char* const refused[] = {
        "http://user@evil.example.org/x", "http://host?q=1",   "http://host#frag/x",
        "http://ho st/x",                 "http://host%41/x",  "http://host/a\r\nX-Injected: 1",
        "http://host/a\nb",               "http://host/a b",   "http://host/a\tb",
        "http://host/\x7F",
    };
    for (const char* url : refused) EXPECT_FALSE(HttpUrl::Split(url).IsUsable()) << url;
    const char* const taken[] = {
        "http://my_host-1.Example.org:8080/p?q=1&r=%20#top",
        "http://10.0.0.1/avatar/\xC7\xD1\xB1\xDB.png",  // a path in the system code page
    };
    for (const char* url : taken) EXPECT_TRUE(HttpUrl::Split(url).IsUsable()) << url;
}

TEST(HttpUrlTest, KeepsAtMostTheHostLimit) {
    std::string longHost(HttpUrl::kMaxHost + 10, 'h');
    HttpUrl parts = HttpUrl::Split(("http://" + longHost + ":81/p").c_str());
    EXPECT_EQ(parts.host, longHost.substr(0, HttpUrl::kMaxHost));
    EXPECT_EQ(parts.port, 81);
    EXPECT_EQ(parts.path, "/p");
}

}  // namespace
