// Host-name lookups of the socket client: the answer of the lookup is the
// address it connects to, and a lookup that never answers is abandoned by
// Close from another thread and by the connect time-out, with the helper's
// late answer dropped.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/HostLookup.h"
#include "net/SocketHttpClient.h"
#include "net/testing/TestHttpServer.h"

namespace {

using namespace std::chrono_literals;

in_addr Loopback() {
    in_addr address{};
    address.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A resolver that holds every lookup until the test releases it, then
// answers the loopback address. Its state is shared with the helpers, so it
// may go before they do; its destructor releases them and waits (bounded)
// until each has answered, so none outlives the test.
class HeldResolver {
public:
    ~HeldResolver() {
        Release();
        std::unique_lock<std::mutex> lock(m_state->mutex);
        m_state->changed.wait_for(lock, 5s, [&] { return m_state->answered == m_state->started; });
    }

    HostLookup::Function Function() const {
        return [state = m_state](const std::string& host, in_addr* address) {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->hosts.push_back(host);
            ++state->started;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->released; });
            *address = Loopback();
            ++state->answered;
            state->changed.notify_all();
            return true;
        };
    }

    // Waits a few seconds at most for `count` lookups to have started.
    bool WaitForLookups(int count) {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, 5s, [&] { return m_state->started >= count; });
    }

    void Release() {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->released = true;
        m_state->changed.notify_all();
    }

    std::vector<std::string> Hosts() {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->hosts;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        int started = 0;
        int answered = 0;
        std::vector<std::string> hosts;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

std::string HostUrl(const TestHttpServer& server, const char* host) {
    return "http://" + std::string(host) + ":" + std::to_string(server.Port()) + "/file";
}

TEST(HostLookupTest, AnsweredLookupGivesTheAddressToConnectTo) {
    TestHttpServer server({TestHttpServer::Ok("by name"), TestHttpServer::Stall::kNone}, TestHttpServer::Gate::kOpen);
    HeldResolver resolver;
    resolver.Release();
    SocketHttpClient client;
    client.SetHostLookup(resolver.Function());
    ASSERT_TRUE(client.Open(HostUrl(server, "files.test").c_str(), nullptr, nullptr, nullptr));
    char body[16];
    EXPECT_EQ(client.Read(body, sizeof(body)), 7);
    EXPECT_EQ(std::string(body, 7), "by name");
    EXPECT_NE(server.Request(0).find("\r\nHost: files.test\r\n"), std::string::npos);

    // A dotted literal is used as it stands, without a lookup.
    ASSERT_TRUE(client.Open(server.Url("/file").c_str(), nullptr, nullptr, nullptr));
    EXPECT_EQ(resolver.Hosts(), std::vector<std::string>{"files.test"});

    // A name the lookup does not know fails the Open.
    client.SetHostLookup([](const std::string&, in_addr*) { return false; });
    EXPECT_FALSE(client.Open(HostUrl(server, "nowhere.test").c_str(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(server.RequestCount(), 2);
}

// Close from another thread, or the connect time-out, ends an Open waiting
// for a lookup that never answers; the answer that comes later is dropped.
TEST(HostLookupTest, LookupThatNeverAnswersIsAbandoned) {
    TestHttpServer server({TestHttpServer::Ok("never fetched"), TestHttpServer::Stall::kNone},
                          TestHttpServer::Gate::kOpen);
    for (bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "close" : "time-out");
        HeldResolver resolver;
        SocketHttpClient client;
        client.SetHostLookup(resolver.Function());
        // Without a close, the time-out alone has to end the wait.
        client.SetTimeouts(byClose ? 0 : 200, 0, 0);
        const std::string url = HostUrl(server, "held.test");
        auto opening = std::async(std::launch::async, [&] { return client.Open(url.c_str(), nullptr, nullptr, nullptr); });
        ASSERT_TRUE(resolver.WaitForLookups(1));
        if (byClose) client.Close();
        if (opening.wait_for(5s) != std::future_status::ready) {
            resolver.Release();  // lets the Open end, so the test can fail instead of hanging
            FAIL() << "Open still waits for the lookup";
        }
        EXPECT_FALSE(opening.get());
        EXPECT_FALSE(client.IsOpen());
        resolver.Release();
    }
    EXPECT_EQ(server.RequestCount(), 0);
}

}  // namespace
