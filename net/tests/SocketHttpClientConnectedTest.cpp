// The socket client over a socket it is handed already connected: the same
// request and response handling as Open after connecting, here through a
// socket pair whose other end plays the server.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "net/SocketHttpClient.h"

namespace {

class ConnectedPair : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_ends), 0); }
    void TearDown() override {
        if (m_ends[1] >= 0) close(m_ends[1]);
    }

    // The server's whole answer, sent before the client asks; the server
    // then stops writing.
    void Answer(const std::string& response) {
        ASSERT_EQ(send(m_ends[1], response.data(), response.size(), 0), static_cast<ssize_t>(response.size()));
        shutdown(m_ends[1], SHUT_WR);
    }

    // What the client sent, up to the end of its side.
    std::string Received() {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = recv(m_ends[1], buffer, sizeof(buffer), 0)) > 0;) text.append(buffer, n);
        return text;
    }

    int m_ends[2] = {-1, -1};
};

TEST_F(ConnectedPair, SendsTheRequestAndReadsTheResponse) {
    Answer("HTTP/1.0 206 Partial\r\nContent-Range: bytes 3-5/6\r\nContent-Length: 3\r\n\r\ndefgh");
    SocketHttpClient client;
    int length = 0;
    int range = 3;
    ASSERT_TRUE(client.OpenConnected(m_ends[0], "http://files.example.org/a.png", nullptr, &length, &range));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(range, 3);
    char body[8];
    ASSERT_EQ(client.Read(body, sizeof(body)), 3);
    EXPECT_EQ(std::string(body, 3), "def");  // no byte past the announced length
    EXPECT_EQ(client.Read(body, sizeof(body)), 0);
    client.Close();
    const std::string request = Received();
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /a.png HTTP/1.0");
    EXPECT_NE(request.find("\r\nHost: files.example.org\r\nRange: bytes=3-\r\n\r\n"), std::string::npos);
}

TEST(SocketHttpClientConnectedTest, FailuresCloseTheHandedSocket) {
    struct Case {
        const char* name;
        const char* url;
        const char* response;
    };
    const Case cases[] = {
        {"not found", "http://host/x", "HTTP/1.0 404 Not Found\r\n\r\n"},
        {"partial without range", "http://host/x", "HTTP/1.0 206 Partial\r\n\r\n"},
        {"head cut short", "http://host/x", "HTTP/1.0 200 OK\r\nContent-Len"},
        {"unusable URL", "http://host:0/x", "HTTP/1.0 200 OK\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        const std::string response = c.response;
        ASSERT_EQ(send(ends[1], response.data(), response.size(), 0), static_cast<ssize_t>(response.size()));
        shutdown(ends[1], SHUT_WR);
        SocketHttpClient client;
        EXPECT_FALSE(client.OpenConnected(ends[0], c.url, nullptr, nullptr, nullptr));
        EXPECT_FALSE(client.IsOpen());
        // The client's end is closed: the server side reads to its end, or
        // is told the unread response was dropped, instead of timing out.
        timeval limit{5, 0};
        setsockopt(ends[1], SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        char buffer[512];
        ssize_t n;
        while ((n = recv(ends[1], buffer, sizeof(buffer), 0)) > 0) {
        }
        EXPECT_TRUE(n == 0 || errno == ECONNRESET) << std::strerror(errno);
        close(ends[1]);
    }
    SocketHttpClient client;
    EXPECT_FALSE(client.OpenConnected(INVALID_SOCKET, "http://host/x", nullptr, nullptr, nullptr));
}

}  // namespace
