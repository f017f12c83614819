/*
 * Tests the socket HTTP client against a local TestHttpServer whose canned responses answer
 * successive requests in order. They cover the exact request text that BuildRequest produces,
 * Open's use of its length and range slots and the statuses it refuses, Read's end and error
 * results, and DownloadToFile. They also test Close called from another thread while a Read or a
 * download is blocked, and the connect, send and receive time-outs set by SetTimeouts. Helpers
 * read a body in small pieces, read a file back byte for byte, and bound a blocking call by
 * closing the client so that no test hangs.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "net/testing/FullListener.h"
#include "net/testing/TestHttpServer.h"
#include "net/SocketHttpClient.h"

namespace {

using Exchange = TestHttpServer::Exchange;

// This is the fixed head text between the path and the Host value; every expected request is the
// method and path, then this text, then the host and the remaining lines.
constexpr char kHeadTail[] =
    " HTTP/1.0\r\nConnection: Close\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.0; Tamarin)\r\nHost: ";

// The loop stops on 0 (end of body) and on -1 (error) alike, so tests that must tell these apart
// call Read themselves.
std::string ReadAll(HttpClient& client) {
    std::string body;
    char buffer[7];  // small, so that reads take several turns
    for (int count; (count = client.Read(buffer, sizeof(buffer))) > 0;) body.append(buffer, count);
    return body;
}

// The bytes are read unchanged in binary mode; a missing file yields an empty string, which the
// polling loop in DownloadCutShortByCloseFails relies on.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The process id suffix keeps the paths of test processes running at the same time apart.
std::string TempPath(const char* name) {
    return testing::TempDir() + name + std::to_string(getpid());
}

TEST(SocketHttpClientTest, RequestTextForGetPostAndRange) {
    HttpUrl url = HttpUrl::Split("http://img.example.org:8080/a/b.png");
    // Host carries only the host name; the :8080 port from the URL appears nowhere in the request.
    EXPECT_EQ(SocketHttpClient::BuildRequest(url, nullptr, nullptr, nullptr),
              std::string("GET /a/b.png") + kHeadTail + "img.example.org\r\n\r\n");

    int range = 4096;
    EXPECT_EQ(SocketHttpClient::BuildRequest(url, nullptr, nullptr, &range),
              std::string("GET /a/b.png") + kHeadTail + "img.example.org\r\nRange: bytes=4096-\r\n\r\n");

    int negative = -5;
    // A negative range start sends no Range line and is written back as 0 through the pointer.
    EXPECT_EQ(SocketHttpClient::BuildRequest(url, nullptr, nullptr, &negative),
              std::string("GET /a/b.png") + kHeadTail + "img.example.org\r\n\r\n");
    EXPECT_EQ(negative, 0);

    const BYTE body[] = "a=1&b=2";
    int length = 7;
    // A non-null body turns the request into a POST, with a text/plain type and a Content-Length
    // taken from the length slot.
    EXPECT_EQ(SocketHttpClient::BuildRequest(url, body, &length, nullptr),
              std::string("POST /a/b.png") + kHeadTail +
                  "img.example.org\r\nContent-Type: text/plain\r\nContent-Length: 7\r\n\r\na=1&b=2");
}

TEST(SocketHttpClientTest, PostBodyEndsAtZeroByteAndLengthSaysSo) {
    const BYTE body[] = {'a', 'b', 0, 'c', 'd'};
    int length = 5;
    // The body ends at its first zero byte: with 5 bytes given, 'a', 'b', 0 leaves 2, so only "ab"
    // follows the head.
    std::string request = SocketHttpClient::BuildRequest(HttpUrl::Split("h/p"), body, &length, nullptr);
    EXPECT_EQ(request.substr(request.find("Content-Type")),
              "Content-Type: text/plain\r\nContent-Length: 2\r\n\r\nab");

    int negative = -3;
    // A negative body length sends an empty body with Content-Length 0.
    request = SocketHttpClient::BuildRequest(HttpUrl::Split("h/p"), body, &negative, nullptr);
    EXPECT_EQ(request.substr(request.find("Content-Length")), "Content-Length: 0\r\n\r\n");
}

TEST(SocketHttpClientTest, GetReadsBodyAndReportsLength) {
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length:   11\r\n\r\nhello world"}});
    SocketHttpClient client;
    // The 1234 is overwritten; spaces after the colon of Content-Length are skipped when the 11 is
    // read.
    int length = 1234;
    ASSERT_TRUE(client.Open(server.Url("/file.bin").c_str(), nullptr, &length, nullptr));
    EXPECT_TRUE(client.IsOpen());
    EXPECT_EQ(length, 11);
    EXPECT_EQ(ReadAll(client), "hello world");
    // A null buffer gives -1 without ending the response: the next Read still reports the end as
    // 0.
    EXPECT_EQ(client.Read(nullptr, 4), -1);
    char buffer[4];
    EXPECT_EQ(client.Read(buffer, sizeof(buffer)), 0);  // still the end
    // The Host value is the bare address, even though the server's URL carries a port.
    EXPECT_EQ(server.Request(0), std::string("GET /file.bin") + kHeadTail + "127.0.0.1\r\n\r\n");
    client.Close();
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(client.Read(buffer, sizeof(buffer)), -1);
}

TEST(SocketHttpClientTest, PostSendsBodyUpToZeroByte) {
    TestHttpServer server({{"HTTP/1.0 200 OK\r\n\r\nthanks"}});
    SocketHttpClient client;
    const BYTE body[] = {'x', '=', '1', 0, 'y'};
    int length = 5;
    ASSERT_TRUE(client.Open(server.Url("/stat").c_str(), body, &length, nullptr));
    // After a POST whose response has no Content-Length, the length slot holds -1.
    EXPECT_EQ(length, -1);  // the slot now says: no response length given
    EXPECT_EQ(ReadAll(client), "thanks");
    std::string request = server.Request(0);
    EXPECT_EQ(request.substr(0, 10), "POST /stat");
    EXPECT_EQ(request.substr(request.find("Content-Length")), "Content-Length: 3\r\n\r\nx=1");
}

TEST(SocketHttpClientTest, PartialResponseNeedsRangePointer) {
    const std::string partial = "HTTP/1.1 206 Partial\r\nContent-Range: bytes 100-104/105\r\n\r\nvwxyz";
    TestHttpServer server({{partial}, {partial}, {"HTTP/1.0 200 OK\r\n\r\nall"}});

    SocketHttpClient client;
    // Without a range pointer, a 206 answer is refused and the client stays closed.
    EXPECT_FALSE(client.Open(server.Url("/f").c_str(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(client.IsOpen());

    int range = 100;
    // With range 100 and a Content-Range starting at 100, the start stays 100 and a Range line for
    // bytes=100- is sent.
    ASSERT_TRUE(client.Open(server.Url("/f").c_str(), nullptr, nullptr, &range));
    EXPECT_EQ(range, 100);
    EXPECT_EQ(ReadAll(client), "vwxyz");
    EXPECT_NE(server.Request(1).find("\r\nRange: bytes=100-\r\n"), std::string::npos);

    // A server that ignores the range answers the whole file: start 0.
    range = 50;
    ASSERT_TRUE(client.Open(server.Url("/f").c_str(), nullptr, nullptr, &range));
    EXPECT_EQ(range, 0);
    EXPECT_EQ(ReadAll(client), "all");
}

TEST(SocketHttpClientTest, FailedResponsesLeaveClientClosed) {
    const std::string overLong = "HTTP/1.0 200 OK\r\nX-Pad: " + std::string(5000, 'p') + "\r\n\r\nbody";
    // The four failing responses are a 404 status, a head of over 5000 bytes, a Content-Length too
    // large for an int, and a head cut off before its blank line. Each must fail Open, leave the
    // client closed and set the length slot to -1.
    TestHttpServer server({{"HTTP/1.0 404 Not Found\r\nContent-Length: 5\r\n\r\nnope!"},
                           {overLong},
                           {"HTTP/1.0 200 OK\r\nContent-Length: 99999999999\r\n\r\n"},
                           {"HTTP/1.0 200 OK\r\nContent-Le"}});
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        SocketHttpClient client;
        int length = 0;
        EXPECT_FALSE(client.Open(server.Url("/").c_str(), nullptr, &length, nullptr));
        EXPECT_FALSE(client.IsOpen());
        EXPECT_EQ(length, -1);
        char buffer[8];
        EXPECT_EQ(client.Read(buffer, sizeof(buffer)), -1);
    }
}

TEST(SocketHttpClientTest, UnreachableOrUnusableUrlFails) {
    SocketHttpClient client;
    const std::string refused = "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/";
    // These URLs cover a refused connection on an unused port, a port above 65535, an empty host
    // and a null URL.
    const char* urls[] = {refused.c_str(), "http://127.0.0.1:70000/", "http:///nohost", nullptr};
    for (const char* url : urls) {
        SCOPED_TRACE(url ? url : "(null)");
        EXPECT_FALSE(client.Open(url, nullptr, nullptr, nullptr));
        EXPECT_FALSE(client.IsOpen());
    }
}

TEST(SocketHttpClientTest, CloseFromAnotherThreadEndsBlockedRead) {
    // The server sends 5 of the 100 announced bytes and then stalls, so the second Read blocks
    // until Close on the test thread makes it return -1.
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nfirst", TestHttpServer::Stall::kAfterResponse}});
    SocketHttpClient client;
    ASSERT_TRUE(client.Open(server.Url("/slow").c_str(), nullptr, nullptr, nullptr));
    char buffer[64];
    ASSERT_EQ(client.Read(buffer, sizeof(buffer)), 5);
    auto blocked = std::async(std::launch::async, [&] { return client.Read(buffer, sizeof(buffer)); });
    EXPECT_EQ(blocked.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    client.Close();
    ASSERT_EQ(blocked.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(blocked.get(), -1);  // an abort, not the end of the body
    EXPECT_FALSE(client.IsOpen());
}

TEST(SocketHttpClientTest, DownloadToFileWritesBody) {
    std::string body(10000, '\0');
    // Multiplying by 7 gives every byte value, zero included, so the file must match byte for
    // byte; equal sizes show that the older 20000-byte file was truncated.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    TestHttpServer server({{"HTTP/1.0 200 OK\r\n\r\n" + body}});
    const std::string path = TempPath("download");
    {
        std::ofstream old(path);
        old << std::string(20000, 'o');  // an older, longer file is replaced
    }
    SocketHttpClient client;
    EXPECT_TRUE(client.DownloadToFile(server.Url("/big").c_str(), path.c_str()));
    std::string written = FileText(path);
    EXPECT_EQ(written.size(), body.size());
    EXPECT_TRUE(written == body);
    EXPECT_FALSE(client.IsOpen());
    std::remove(path.c_str());
}

TEST(SocketHttpClientTest, DownloadToFileFailures) {
    TestHttpServer server({{"HTTP/1.0 404 Not Found\r\n\r\n"}, {"HTTP/1.0 200 OK\r\n\r\nbody"}});
    const std::string path = TempPath("missing");
    SocketHttpClient client;
    // The 404 answers /gone and the 200 answers /x; a failed request must not create the file.
    EXPECT_FALSE(client.DownloadToFile(server.Url("/gone").c_str(), path.c_str()));
    EXPECT_NE(access(path.c_str(), F_OK), 0);  // no file for a failed request

    const std::string unwritable = testing::TempDir() + "no-such-dir/sub/file";
    // Here the request succeeds but the file cannot be opened, so the download fails and the
    // client still ends closed.
    EXPECT_FALSE(client.DownloadToFile(server.Url("/x").c_str(), unwritable.c_str()));
    EXPECT_FALSE(client.IsOpen());
}

TEST(SocketHttpClientTest, DownloadCutShortByCloseFails) {
    TestHttpServer server({{"HTTP/1.0 200 OK\r\n\r\npart", TestHttpServer::Stall::kAfterResponse}});
    const std::string path = TempPath("cut");
    SocketHttpClient client;
    auto download = std::async(std::launch::async, [&] {
        return client.DownloadToFile(server.Url("/stall").c_str(), path.c_str());
    });
    // Wait for the download to be under way, then abort it.
    for (int i = 0; i < 200 && FileText(path) != "part"; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    client.Close();
    ASSERT_EQ(download.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(download.get());
    std::remove(path.c_str());
}



// Runs `call` on another thread and waits a bounded time for it; a call that
// is still blocked then is ended by closing the client, so that a failing
// test never hangs. True when it returned by itself.
template <class Call>
bool ReturnsWithin(SocketHttpClient& client, std::chrono::milliseconds limit, Call call) {
    auto running = std::async(std::launch::async, call);
    if (running.wait_for(limit) == std::future_status::ready) return true;
    client.Close();
    // Waiting after Close keeps the references captured by `call` alive until the blocked call has
    // returned.
    running.wait();
    return false;
}

TEST(SocketHttpClientTest, BodyEndsAtContentLengthWhileTheServerKeepsTheConnection) {
    // The first server keeps the connection open after 11 bytes, so only stopping at
    // Content-Length lets ReadAll return within 3 s.
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 11\r\n\r\nhello world", TestHttpServer::Stall::kAfterResponse},
                           {"HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nfour and more", TestHttpServer::Stall::kNone}});
    SocketHttpClient client;
    ASSERT_TRUE(client.Open(server.Url("/kept").c_str(), nullptr, nullptr, nullptr));
    std::string body;
    EXPECT_TRUE(ReturnsWithin(client, std::chrono::seconds(3), [&] { body = ReadAll(client); }));
    EXPECT_EQ(body, "hello world");

    // Bytes beyond the announced length are not part of the body.
    ASSERT_TRUE(client.Open(server.Url("/more").c_str(), nullptr, nullptr, nullptr));
    // The server sends "four and more", but only the 4 announced bytes are returned.
    EXPECT_EQ(ReadAll(client), "four");
}

TEST(SocketHttpClientTest, SilentServerTimesOut) {
    using Stall = TestHttpServer::Stall;
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 20\r\n\r\n0123456789abcdefghij", Stall::kBeforeHead},
                           {"HTTP/1.0 200 OK\r\n\r\n0123456789abcdefghij", Stall::kInBody}});
    SocketHttpClient client;
    // The arguments are connect, send and receive limits in milliseconds; the 300 ms receive limit
    // must end both stalls well within the 3 s bound.
    client.SetTimeouts(2000, 2000, 300);
    BOOL opened = TRUE;
    EXPECT_TRUE(ReturnsWithin(client, std::chrono::seconds(3),
                              [&] { opened = client.Open(server.Url("/mute").c_str(), nullptr, nullptr, nullptr); }));
    // The first response stalls before its head, so Open fails by time-out. The second stalls
    // mid-body without a length, so Read must fail instead of waiting.
    EXPECT_FALSE(opened);
    EXPECT_FALSE(client.IsOpen());

    ASSERT_TRUE(client.Open(server.Url("/half").c_str(), nullptr, nullptr, nullptr));
    int last = 1;
    EXPECT_TRUE(ReturnsWithin(client, std::chrono::seconds(3), [&] {
        char buffer[64];
        while ((last = client.Read(buffer, sizeof(buffer))) > 0) {
        }
    }));
    EXPECT_EQ(last, -1);  // a time-out is an error, not the end of the body
}

TEST(SocketHttpClientTest, ConnectTimesOut) {
    FullListener listener;
    SocketHttpClient client;
    // Only the 300 ms connect limit can make Open fail within 3 s here; the 2000 ms send and
    // receive limits are too long for that.
    client.SetTimeouts(300, 2000, 2000);
    const std::string url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/";
    BOOL opened = TRUE;
    EXPECT_TRUE(ReturnsWithin(client, std::chrono::seconds(3),
                              [&] { opened = client.Open(url.c_str(), nullptr, nullptr, nullptr); }));
    EXPECT_FALSE(opened);
}

TEST(SocketHttpClientTest, BodyCutShortOfItsLengthIsAnError) {
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nonly part"}});
    SocketHttpClient client;
    ASSERT_TRUE(client.Open(server.Url("/cut").c_str(), nullptr, nullptr, nullptr));
    char buffer[64];
    int count = client.Read(buffer, sizeof(buffer));
    while (count > 0) count = client.Read(buffer, sizeof(buffer));
    // The connection ends after 9 of the 100 announced bytes, so the last Read is -1, not 0.
    EXPECT_EQ(count, -1);
}

// A body cut short of its length or ended by a reset fails the download and
// leaves no file behind; an older file at the path is gone as well (it was
// truncated for the new copy).
TEST(SocketHttpClientTest, DownloadCutShortFailsAndLeavesNoFile) {
    using Stall = TestHttpServer::Stall;
    const std::string body(40000, 'b');
    // The three cases are a body short of its Content-Length, a reset with no length, and a reset
    // with the full length announced.
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nonly part"},
                           {"HTTP/1.0 200 OK\r\n\r\n" + body, Stall::kReset},
                           {"HTTP/1.0 200 OK\r\nContent-Length: 40000\r\n\r\n" + body, Stall::kReset}});
    const std::string path = TempPath("short");
    SocketHttpClient client;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // An older copy is written before each try, so the check after it shows the failed
        // download removed the file rather than never creating one.
        std::ofstream(path) << "an older copy";
        EXPECT_FALSE(client.DownloadToFile(server.Url("/short").c_str(), path.c_str()));
        EXPECT_NE(access(path.c_str(), F_OK), 0);
    }
}

}  // namespace
