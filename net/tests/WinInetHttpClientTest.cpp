/*
 * Drives WinInetHttpClient against TestHttpServer and checks both sides. The checked behaviour
 * covers the exact request bytes sent for POST and GET, one resend after a failed send, failure on
 * unusable URLs, downloads that replace a read-only file or leave no file when cut short, Close
 * from another thread, and time-outs. One test calls the handle functions directly to check handle
 * kinds, option sizes and that closing a parent closes its children. Server side, the helpers pick
 * apart the raw text returned by server.Request.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "net/testing/TestHttpServer.h"
#include "net/WinInetHttpClient.h"
#include "platform/WinFile.h"

namespace {

std::string ReadAll(HttpClient& client) {
    std::string body;
    char buffer[5];
    // The 5-byte buffer forces several Read calls, so "result=ok" comes back as 5 bytes, then 4,
    // then an end result that stops the loop.
    for (int count; (count = client.Read(buffer, sizeof(buffer))) > 0;) body.append(buffer, count);
    return body;
}

// The value of a header line of a raw request ("" when absent).
std::string Header(const std::string& request, const std::string& name) {
    // The match is exact and case-sensitive: it needs "\r\n" before the name and ": " after it, so
    // the request line never matches.
    std::size_t at = request.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "";
    // Skips the name plus the four characters of "\r\n" and ": ", e.g. 10 characters for "Accept".
    at += name.size() + 4;
    return request.substr(at, request.find("\r\n", at) - at);
}

std::string Body(const std::string& request) {
    std::size_t blank = request.find("\r\n\r\n");
    return blank == std::string::npos ? "" : request.substr(blank + 4);
}

TEST(WinInetHttpClientTest, PostSendsFormAndReadsAnswer) {
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nresult=ok"}});
    WinInetHttpClient client;
    const std::string form = "id=abc&clicks=12";
    // Passed by pointer; the check below expects Open to leave it unchanged.
    int length = static_cast<int>(form.size());
    ASSERT_TRUE(client.Open(server.Url("/stat/upload.php").c_str(), reinterpret_cast<const BYTE*>(form.data()),
                            &length, nullptr));
    EXPECT_TRUE(client.IsOpen());
    EXPECT_EQ(ReadAll(client), "result=ok");
    // Once the body is used up, Read answers -1, even with a null buffer.
    EXPECT_EQ(client.Read(nullptr, 4), -1);

    std::string request = server.Request(0);
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /stat/upload.php HTTP/1.0");
    EXPECT_EQ(Header(request, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(Header(request, "Content-Length"), std::to_string(form.size()));
    EXPECT_EQ(Header(request, "User-Agent"), "Tamarin");
    EXPECT_EQ(Header(request, "Accept"), "*/*");
    EXPECT_EQ(Header(request, "Pragma"), "no-cache");
    EXPECT_EQ(Body(request), form);
    EXPECT_EQ(length, static_cast<int>(form.size()));  // this client leaves the slot alone

    client.Close();
    EXPECT_FALSE(client.IsOpen());
    char buffer[4];
    // After Close, Read answers -1.
    EXPECT_EQ(client.Read(buffer, sizeof(buffer)), -1);
}

TEST(WinInetHttpClientTest, GetHasNoFormHeaderOrBody) {
    TestHttpServer server({{"HTTP/1.0 200 OK\r\n\r\nplain answer"}});
    WinInetHttpClient client;
    // Passed where a range would go; the request must still carry no Range header.
    int ignoredRange = 77;
    ASSERT_TRUE(client.Open(server.Url("/notice.txt").c_str(), nullptr, nullptr, &ignoredRange));
    EXPECT_EQ(ReadAll(client), "plain answer");
    std::string request = server.Request(0);
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /notice.txt HTTP/1.0");
    EXPECT_EQ(Header(request, "Content-Type"), "");
    EXPECT_EQ(Header(request, "Range"), "");
    EXPECT_EQ(Body(request), "");
}

// A redirect to HTTPS fails the first send; the client sends once more with
// that check relaxed (the HTTPS port here refuses, so that fails too).
TEST(WinInetHttpClientTest, FailedSendIsRetriedOnce) {
    // The redirect points at a released port, so the HTTPS connection is refused and the retry
    // fails as well.
    const std::string moved = "HTTP/1.0 302 Found\r\nLocation: https://127.0.0.1:" +
                              std::to_string(TestHttpServer::UnusedPort()) + "/secure\r\nContent-Length: 0\r\n\r\n";
    // Two exchanges, because the client sends the same request twice and both must reach the
    // server.
    TestHttpServer server({{moved}, {moved}});
    WinInetHttpClient client;
    EXPECT_FALSE(client.Open(server.Url("/moved").c_str(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(server.Request(0).substr(0, 11), "GET /moved ");
    EXPECT_EQ(server.Request(1).substr(0, 11), "GET /moved ");
}

TEST(WinInetHttpClientTest, HandlesAreCheckedAndClosedWithTheirParent) {
    HINTERNET root = InternetOpenA("agent", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    ASSERT_NE(root, nullptr);
    HINTERNET connection = InternetConnectA(root, "127.0.0.1", 80, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    ASSERT_NE(connection, nullptr);
    HINTERNET request = HttpOpenRequestA(connection, "GET", "/", "HTTP/1.0", nullptr, nullptr, 0, 0);
    ASSERT_NE(request, nullptr);
    // A root handle where a connection handle is expected gives null.
    EXPECT_EQ(HttpOpenRequestA(root, "GET", "/", nullptr, nullptr, nullptr, 0, 0), nullptr);  // wrong kind

    DWORD flags = 0x3100;
    // A DWORD-sized value is accepted on a request handle; the same call with a 2-byte size is
    // refused.
    EXPECT_TRUE(InternetSetOptionA(request, INTERNET_OPTION_SECURITY_FLAGS, &flags, sizeof(flags)));
    EXPECT_FALSE(InternetSetOptionA(request, INTERNET_OPTION_SECURITY_FLAGS, &flags, 2));
    char buffer[4];
    DWORD read = 99;
    // Reading a request that was never sent succeeds with 0 bytes.
    EXPECT_TRUE(InternetReadFile(request, buffer, sizeof(buffer), &read));  // nothing sent: empty
    EXPECT_EQ(read, 0u);

    // Closing the root also closes its children, so using or closing any of them afterwards fails,
    // and a second close of the root fails too.
    EXPECT_TRUE(InternetCloseHandle(root));
    EXPECT_FALSE(InternetReadFile(request, buffer, sizeof(buffer), &read));
    EXPECT_FALSE(InternetCloseHandle(request));
    EXPECT_FALSE(InternetCloseHandle(connection));
    EXPECT_FALSE(InternetCloseHandle(root));
}

TEST(WinInetHttpClientTest, UnreachableOrUnusableUrlFails) {
    WinInetHttpClient client;
    const std::string refused = "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/form";
    // A refused port, port 0, an empty host, an empty string and null all go through one client;
    // each attempt must fail and leave it closed.
    const char* urls[] = {refused.c_str(), "http://127.0.0.1:0/", "http:///nohost", "", nullptr};
    for (const char* url : urls) {
        SCOPED_TRACE(url ? url : "(null)");
        EXPECT_FALSE(client.Open(url, nullptr, nullptr, nullptr));
        EXPECT_FALSE(client.IsOpen());
    }
}

TEST(WinInetHttpClientTest, DownloadToFileReplacesReadOnlyFile) {
    // A second exchange is scripted for the download into a missing directory at the end.
    TestHttpServer server({{"HTTP/1.0 200 OK\r\n\r\nfresh copy"}, {"HTTP/1.0 200 OK\r\n\r\nx"}});
    // The process id keeps the file apart from parallel runs.
    const std::string path = testing::TempDir() + "wininet-download" + std::to_string(getpid());
    {
        std::ofstream old(path);
        old << "an old and longer copy";
    }
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(GetFileAttributesA(path.c_str()), FILE_ATTRIBUTE_READONLY);

    WinInetHttpClient client;
    EXPECT_TRUE(client.DownloadToFile(server.Url("/file").c_str(), path.c_str()));
    EXPECT_EQ(GetFileAttributesA(path.c_str()), FILE_ATTRIBUTE_NORMAL);
    std::ifstream in(path, std::ios::binary);
    // The new content is shorter than the old, so this also shows the file was replaced, not
    // overwritten in place.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "fresh copy");
    std::remove(path.c_str());

    EXPECT_FALSE(client.DownloadToFile(server.Url("/file").c_str(), (path + "-dir/missing/file").c_str()));
}

// Close from another thread ends an Open waiting for the head and a Read
// waiting for the body at once, and does not wait for them itself.
TEST(WinInetHttpClientTest, CloseFromAnotherThreadAbortsOpenAndRead) {
    using Stall = TestHttpServer::Stall;
    const std::string half = "HTTP/1.0 200 OK\r\nContent-Length: 40000\r\n\r\n" + std::string(40000, 'h');
    TestHttpServer server({{TestHttpServer::Ok("late"), Stall::kBeforeHead}, {half, Stall::kInBody}});
    for (bool inBody : {false, true}) {
        SCOPED_TRACE(inBody ? "read" : "open");
        WinInetHttpClient client;
        std::promise<void> opened;
        // Returns Open's result as 0 or 1 in the open case, -2 if Open fails in the read case, and
        // otherwise the last Read result.
        auto running = std::async(std::launch::async, [&] {
            const std::string url = server.Url("/slow");
            if (!inBody) return static_cast<int>(client.Open(url.c_str(), nullptr, nullptr, nullptr));
            if (!client.Open(url.c_str(), nullptr, nullptr, nullptr)) return -2;
            opened.set_value();
            char buffer[4096];
            int count;
            while ((count = client.Read(buffer, sizeof(buffer))) > 0) {
            }
            return count;
        });
        // Waits until the server has the request, so the client is blocked on the server; the read
        // case needs 2 because the open case used the first exchange.
        ASSERT_TRUE(server.WaitForRequests(inBody ? 2 : 1));
        if (inBody) ASSERT_EQ(opened.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let it block
        auto closing = std::async(std::launch::async, [&] { client.Close(); });
        // Close itself must come back within 2 s, not only unblock the other call.
        EXPECT_EQ(closing.wait_for(std::chrono::seconds(2)), std::future_status::ready);
        ASSERT_EQ(running.wait_for(std::chrono::seconds(2)), std::future_status::ready);
        // An aborted Open gives 0 (false) and an aborted Read gives -1.
        EXPECT_EQ(running.get(), inBody ? -1 : 0);
        EXPECT_FALSE(client.IsOpen());
    }
}

TEST(WinInetHttpClientTest, TimeOutsBoundASilentServer) {
    TestHttpServer server({{TestHttpServer::Ok("late"), TestHttpServer::Stall::kBeforeHead}});
    WinInetHttpClient client;
    // Only the third value, 300 ms, matters here: the server accepts and then says nothing.
    client.SetTimeouts(1000, 1000, 300);
    const std::string url = server.Url("/mute");
    auto running = std::async(std::launch::async, [&] { return client.Open(url.c_str(), nullptr, nullptr, nullptr); });
    // If the time-out does not work, Close aborts the open so the test fails without hanging.
    if (running.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        client.Close();
        FAIL() << "the open did not time out";
    }
    EXPECT_FALSE(running.get());
    EXPECT_FALSE(client.IsOpen());
}

// A body cut short of its length, or by a reset, fails the download and
// leaves no file.
TEST(WinInetHttpClientTest, DownloadCutShortFailsAndLeavesNoFile) {
    using Stall = TestHttpServer::Stall;
    const std::string body(40000, 'b');
    // The first answer announces 100 bytes but sends 9; the second is cut off by a reset.
    TestHttpServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nonly part"},
                           {"HTTP/1.0 200 OK\r\nContent-Length: 40000\r\n\r\n" + body, Stall::kReset}});
    const std::string path = testing::TempDir() + "wininet-short" + std::to_string(getpid());
    WinInetHttpClient client;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // An older copy is written before each try, and after the failure no file may remain at
        // all.
        std::ofstream(path) << "an older copy";
        EXPECT_FALSE(client.DownloadToFile(server.Url("/short").c_str(), path.c_str()));
        EXPECT_NE(access(path.c_str(), F_OK), 0);
    }
}

}  // namespace
