// The internet library's stand-in at its own interface: time-out options,
// bounded waits on silent servers, Close from another thread, and bodies
// handed out as they arrive.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <utility>
#include <thread>

#include "net/testing/FullListener.h"
#include "net/testing/TestHttpServer.h"
#include "platform/WinInet.h"

namespace {

using Stall = TestHttpServer::Stall;
using namespace std::chrono_literals;

constexpr DWORD kShort = 300;  // ms: the time-out of a test that waits for one

DWORD Query(HINTERNET handle, DWORD option) {
    DWORD value = 0xDEADBEEF;
    DWORD length = sizeof(value);
    EXPECT_TRUE(InternetQueryOptionA(handle, option, &value, &length)) << option;
    EXPECT_EQ(length, sizeof(DWORD));
    return value;
}

bool Set(HINTERNET handle, DWORD option, DWORD value) {
    return InternetSetOptionA(handle, option, &value, sizeof(value)) != FALSE;
}

// A root, a connection to 127.0.0.1:port and one request; closing the root
// closes the rest.
struct Session {
    Session(int port, const char* verb, DWORD receiveTimeout = kDefaultReceiveTimeout,
            DWORD sendTimeout = kDefaultSendTimeout, DWORD connectTimeout = kDefaultConnectTimeout) {
        root = InternetOpenA("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
        Set(root, INTERNET_OPTION_RECEIVE_TIMEOUT, receiveTimeout);
        Set(root, INTERNET_OPTION_SEND_TIMEOUT, sendTimeout);
        Set(root, INTERNET_OPTION_CONNECT_TIMEOUT, connectTimeout);
        connection = InternetConnectA(root, "127.0.0.1", static_cast<INTERNET_PORT>(port), nullptr, nullptr,
                                      INTERNET_SERVICE_HTTP, 0, 0);
        request = HttpOpenRequestA(connection, verb, "/t", "HTTP/1.0", nullptr, nullptr, 0, 0);
    }
    ~Session() { InternetCloseHandle(root); }

    BOOL Send(std::string* body = nullptr) {
        if (body == nullptr) return HttpSendRequestA(request, nullptr, 0, nullptr, 0);
        return HttpSendRequestA(request, nullptr, 0, body->data(), static_cast<DWORD>(body->size()));
    }
    // Reads until the end or a failure: TRUE at the end, FALSE on a failure.
    BOOL ReadAll(std::string* body) {
        char buffer[8192];
        for (;;) {
            DWORD read = 0;
            if (!InternetReadFile(request, buffer, sizeof(buffer), &read)) return FALSE;
            if (read == 0) return TRUE;
            body->append(buffer, read);
        }
    }

    HINTERNET root = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;
};

// Waits a bounded time for `call`; one still blocked then is aborted by
// closing the session, so that a failing test never hangs.
template <class Call>
bool ReturnsWithin(Session& session, std::chrono::milliseconds limit, Call call) {
    auto running = std::async(std::launch::async, call);
    if (running.wait_for(limit) == std::future_status::ready) return true;
    InternetCloseHandle(session.root);
    running.wait();
    return false;
}

TEST(WinInetTest, TimeOutOptionsStartAtThePlatformDefaultsAndPassToNewHandles) {
    HINTERNET root = InternetOpenA("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Query(root, INTERNET_OPTION_CONNECT_TIMEOUT), 60000u);
    EXPECT_EQ(Query(root, INTERNET_OPTION_SEND_TIMEOUT), 30000u);
    EXPECT_EQ(Query(root, INTERNET_OPTION_RECEIVE_TIMEOUT), 30000u);

    EXPECT_TRUE(Set(root, INTERNET_OPTION_RECEIVE_TIMEOUT, 1234));
    HINTERNET connection = InternetConnectA(root, "127.0.0.1", 80, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    EXPECT_EQ(Query(connection, INTERNET_OPTION_RECEIVE_TIMEOUT), 1234u);
    EXPECT_TRUE(Set(connection, INTERNET_OPTION_SEND_TIMEOUT, 77));
    HINTERNET request = HttpOpenRequestA(connection, "GET", "/", nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(Query(request, INTERNET_OPTION_SEND_TIMEOUT), 77u);
    EXPECT_EQ(Query(request, INTERNET_OPTION_RECEIVE_TIMEOUT), 1234u);
    EXPECT_EQ(Query(request, INTERNET_OPTION_CONNECT_TIMEOUT), 60000u);
    EXPECT_EQ(Query(root, INTERNET_OPTION_SEND_TIMEOUT), 30000u);  // a child's value stays its own

    DWORD value = 0;
    DWORD length = 2;
    EXPECT_FALSE(InternetQueryOptionA(root, INTERNET_OPTION_SEND_TIMEOUT, &value, &length));
    EXPECT_EQ(length, sizeof(DWORD));  // the size needed
    EXPECT_FALSE(InternetQueryOptionA(root, INTERNET_OPTION_SEND_TIMEOUT, &value, nullptr));
    EXPECT_FALSE(InternetSetOptionA(root, INTERNET_OPTION_SEND_TIMEOUT, &value, 2));
    EXPECT_FALSE(Set(root, 9999, 1));
    EXPECT_FALSE(Set(root, INTERNET_OPTION_SECURITY_FLAGS, 0x100));  // a request's option
    EXPECT_TRUE(Set(request, INTERNET_OPTION_SECURITY_FLAGS, 0x100));
    EXPECT_EQ(Query(request, INTERNET_OPTION_SECURITY_FLAGS), 0x100u);

    EXPECT_TRUE(InternetCloseHandle(root));
    length = sizeof(value);
    EXPECT_FALSE(InternetQueryOptionA(request, INTERNET_OPTION_SEND_TIMEOUT, &value, &length));
    EXPECT_FALSE(Set(connection, INTERNET_OPTION_SEND_TIMEOUT, 1));
}

// A server that answers nothing, stops in the body, or never reads a large
// form fails the transfer once it has been silent for the time-out.
TEST(WinInetTest, SilentServerFailsTheTransferAfterItsTimeOut) {
    const std::string half = "HTTP/1.0 200 OK\r\nContent-Length: 40000\r\n\r\n" + std::string(40000, 'h');
    TestHttpServer server({{TestHttpServer::Ok("never sent"), Stall::kBeforeHead},
                           {half, Stall::kInBody},
                           {TestHttpServer::Ok("never read"), Stall::kUnread}});
    {
        SCOPED_TRACE("no answer");
        Session session(server.Port(), "GET", kShort);
        BOOL sent = TRUE;
        EXPECT_TRUE(ReturnsWithin(session, 5s, [&] { sent = session.Send(); }));
        EXPECT_FALSE(sent);
    }
    {
        SCOPED_TRACE("stalled body");
        Session session(server.Port(), "GET", kShort);
        ASSERT_TRUE(session.Send());
        std::string body;
        BOOL ended = TRUE;
        EXPECT_TRUE(ReturnsWithin(session, 5s, [&] { ended = session.ReadAll(&body); }));
        EXPECT_FALSE(ended);
        EXPECT_FALSE(body.empty());
        EXPECT_LT(body.size(), 40000u);
    }
    {
        SCOPED_TRACE("form never read");
        Session session(server.Port(), "POST", kDefaultReceiveTimeout, kShort);
        std::string form(32u << 20, 'f');  // beyond what the sockets buffer
        BOOL sent = TRUE;
        EXPECT_TRUE(ReturnsWithin(session, 10s, [&] { sent = session.Send(&form); }));
        EXPECT_FALSE(sent);
    }
}

// A server that never lets the connection complete: the connect time-out
// ends the wait.
TEST(WinInetTest, ConnectTimeOutEndsAWaitForTheServer) {
    FullListener listener;
    Session session(listener.Port(), "GET", kDefaultReceiveTimeout, kDefaultSendTimeout, kShort);
    BOOL sent = TRUE;
    EXPECT_TRUE(ReturnsWithin(session, 5s, [&] { sent = session.Send(); }));
    EXPECT_FALSE(sent);
}

// Closing the request, or a handle it was opened under, from another thread
// ends a send waiting for the head and a read waiting for the body long
// before any time-out: the blocked call fails as cancelled, and the request
// handle is gone.
TEST(WinInetTest, CloseFromAnotherThreadAbortsSendAndRead) {
    const std::string half = "HTTP/1.0 200 OK\r\nContent-Length: 40000\r\n\r\n" + std::string(40000, 'h');
    TestHttpServer silent({TestHttpServer::Ok("never sent"), Stall::kBeforeHead}, TestHttpServer::Gate::kOpen);
    TestHttpServer stalling({half, Stall::kInBody}, TestHttpServer::Gate::kOpen);
    struct Case {
        bool inBody;
        HINTERNET Session::*closed;
    };
    const Case cases[] = {{false, &Session::request}, {false, &Session::connection}, {false, &Session::root},
                          {true, &Session::request},  {true, &Session::connection},  {true, &Session::root}};
    int requests[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inBody ? "read" : "send") + ", closing the " +
                     (c.closed == &Session::request ? "request" : c.closed == &Session::connection ? "connection" : "root"));
        TestHttpServer& server = c.inBody ? stalling : silent;
        Session session(server.Port(), "GET");
        std::promise<void> started;
        auto running = std::async(std::launch::async, [&]() -> std::pair<BOOL, DWORD> {
            if (c.inBody && !session.Send()) return {TRUE, 0};
            started.set_value();
            std::string body;
            const BOOL result = c.inBody ? session.ReadAll(&body) : session.Send();
            return {result, GetLastError()};
        });
        ASSERT_EQ(started.get_future().wait_for(5s), std::future_status::ready);
        ASSERT_TRUE(server.WaitForRequests(++requests[c.inBody]));
        std::this_thread::sleep_for(100ms);  // let it block
        auto closing = std::async(std::launch::async, [&] { return InternetCloseHandle(session.*c.closed); });
        ASSERT_EQ(closing.wait_for(2s), std::future_status::ready);
        EXPECT_TRUE(closing.get());
        ASSERT_EQ(running.wait_for(2s), std::future_status::ready);
        const auto [result, error] = running.get();
        EXPECT_FALSE(result);
        EXPECT_EQ(error, ERROR_INTERNET_OPERATION_CANCELLED);
        DWORD read = 0;
        char byte;
        EXPECT_FALSE(InternetReadFile(session.request, &byte, 1, &read));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
}

// A send that runs out of time fails as timed out; one to a port nothing
// listens on as unable to connect.
TEST(WinInetTest, FailedSendTellsWhy) {
    TestHttpServer server({TestHttpServer::Ok("never sent"), Stall::kBeforeHead}, TestHttpServer::Gate::kOpen);
    {
        Session session(server.Port(), "GET", kShort);
        EXPECT_FALSE(session.Send());
        EXPECT_EQ(GetLastError(), ERROR_INTERNET_TIMEOUT);
    }
    {
        Session session(TestHttpServer::UnusedPort(), "GET");
        EXPECT_FALSE(session.Send());
        EXPECT_EQ(GetLastError(), ERROR_INTERNET_CANNOT_CONNECT);
    }
}

// The send returns with the head; the body is handed out while the rest is
// still to come.
TEST(WinInetTest, BodyIsHandedOutAsItArrives) {
    const std::string body(40000, 'a');
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 80000\r\n\r\n" + body + body, Stall::kInBody}});
    Session session(server.Port(), "GET");
    BOOL sent = FALSE;
    ASSERT_TRUE(ReturnsWithin(session, 5s, [&] { sent = session.Send(); }));
    ASSERT_TRUE(sent);
    char buffer[1000];
    DWORD read = 0;
    ASSERT_TRUE(InternetReadFile(session.request, buffer, sizeof(buffer), &read));
    EXPECT_GT(read, 0u);
    EXPECT_EQ(std::string(buffer, read), std::string(read, 'a'));
}

// A body far larger than any buffer of the stand-in comes through whole.
TEST(WinInetTest, LargeBodyStreamsThroughWhole) {
    constexpr std::size_t kSize = 80u << 20;
    std::string body(kSize, '\0');
    for (std::size_t i = 0; i < kSize; i += 4096) body[i] = static_cast<char>(i / 4096);
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(kSize) + "\r\n\r\n" + body}});
    Session session(server.Port(), "GET");
    ASSERT_TRUE(session.Send());
    std::string received;
    received.reserve(kSize);
    EXPECT_TRUE(session.ReadAll(&received));
    EXPECT_EQ(received.size(), kSize);
    EXPECT_TRUE(received == body);
}

}  // namespace

// The status code of a sent request, as a number and as text; nothing before
// the send, and the size needed when the buffer is too small.
TEST(WinInetTest, StatusCodeIsQueriedAsNumberOrText) {
    TestHttpServer server({{"HTTP/1.0 404 Not Found\r\nContent-Length: 4\r\n\r\ngone"}});
    Session session(server.Port(), "GET");
    DWORD number = 0;
    DWORD size = sizeof(number);
    EXPECT_FALSE(HttpQueryInfoA(session.request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &number, &size,
                                nullptr));
    EXPECT_EQ(GetLastError(), ERROR_HTTP_HEADER_NOT_FOUND);
    BOOL sent = FALSE;
    ASSERT_TRUE(ReturnsWithin(session, 5s, [&] { sent = session.Send(); }));
    ASSERT_TRUE(sent);

    ASSERT_TRUE(HttpQueryInfoA(session.request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &number, &size,
                               nullptr));
    EXPECT_EQ(number, 404u);
    EXPECT_EQ(size, sizeof(DWORD));

    char text[3];
    size = sizeof(text);
    EXPECT_FALSE(HttpQueryInfoA(session.request, HTTP_QUERY_STATUS_CODE, text, &size, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(size, 4u);
    char roomy[8];
    size = sizeof(roomy);
    ASSERT_TRUE(HttpQueryInfoA(session.request, HTTP_QUERY_STATUS_CODE, roomy, &size, nullptr));
    EXPECT_STREQ(roomy, "404");
    EXPECT_EQ(size, 3u);
    EXPECT_FALSE(HttpQueryInfoA(session.connection, HTTP_QUERY_STATUS_CODE, roomy, &size, nullptr));
}
