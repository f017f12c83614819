// The internet library's handles: a closed handle is refused everywhere and
// never names a later one, closing a handle closes those opened under it,
// and a handle opened under one that is being closed goes with it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "platform/WinInet.h"

namespace {

using namespace std::chrono_literals;

struct Handles {
    HINTERNET root = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;
};

// Opens nothing on the network: connections are made only by a send.
Handles OpenAll() {
    Handles handles;
    handles.root = InternetOpenA("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    handles.connection =
        InternetConnectA(handles.root, "127.0.0.1", 9, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    handles.request = HttpOpenRequestA(handles.connection, "GET", "/", nullptr, nullptr, nullptr, 0, 0);
    EXPECT_NE(handles.root, nullptr);
    EXPECT_NE(handles.connection, nullptr);
    EXPECT_NE(handles.request, nullptr);
    return handles;
}

// Runs `call` with the last error cleared; its result and the error it left.
std::pair<bool, DWORD> Called(const std::function<bool()>& call) {
    SetLastError(0);
    const bool succeeded = call();
    return {succeeded, GetLastError()};
}

// Every call on a handle of each kind, each answering whether it succeeded.
std::vector<std::pair<std::string, std::function<bool()>>> CallsOn(const Handles& h) {
    DWORD value = 5;
    return {
        {"connect", [h] { return InternetConnectA(h.root, "x", 80, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0) != nullptr; }},
        {"open request", [h] { return HttpOpenRequestA(h.connection, "GET", "/", nullptr, nullptr, nullptr, 0, 0) != nullptr; }},
        {"send", [h] { return HttpSendRequestA(h.request, nullptr, 0, nullptr, 0) != FALSE; }},
        {"read", [h] {
             char byte;
             DWORD read = 0;
             return InternetReadFile(h.request, &byte, 1, &read) != FALSE;
         }},
        {"set option", [h, value]() mutable {
             return InternetSetOptionA(h.request, INTERNET_OPTION_RECEIVE_TIMEOUT, &value, sizeof(value)) != FALSE;
         }},
        {"query option", [h, value]() mutable {
             DWORD length = sizeof(value);
             return InternetQueryOptionA(h.connection, INTERNET_OPTION_RECEIVE_TIMEOUT, &value, &length) != FALSE;
         }},
        {"close request", [h] { return InternetCloseHandle(h.request) != FALSE; }},
        {"close connection", [h] { return InternetCloseHandle(h.connection) != FALSE; }},
        {"close root", [h] { return InternetCloseHandle(h.root) != FALSE; }},
    };
}

TEST(InternetHandleTest, ClosedNullAndUnknownHandlesFailEveryCallAsInvalid) {
    Handles closed = OpenAll();
    ASSERT_TRUE(InternetCloseHandle(closed.root));
    const Handles null;
    const Handles unknown{reinterpret_cast<HINTERNET>(std::uintptr_t{0x1234}),
                          reinterpret_cast<HINTERNET>(std::uintptr_t{0x1238}),
                          reinterpret_cast<HINTERNET>(std::uintptr_t{0x123C})};
    for (const auto& [kind, handles] : {std::pair{"closed", closed}, {"null", null}, {"unknown", unknown}}) {
        for (const auto& [name, call] : CallsOn(handles)) {
            SCOPED_TRACE(std::string(kind) + " handle, " + name);
            const auto [succeeded, error] = Called(call);
            EXPECT_FALSE(succeeded);
            EXPECT_EQ(error, static_cast<DWORD>(ERROR_INVALID_HANDLE));
        }
    }
}

// Each call given a handle of another kind.
TEST(InternetHandleTest, HandleOfTheWrongKindFailsAsIncorrectType) {
    Handles open = OpenAll();
    const Handles shifted{open.request, open.root, open.connection};  // every handle one kind off
    for (const auto& [name, call] : CallsOn(shifted)) {
        if (name.rfind("close", 0) == 0 || name.find("option") != std::string::npos) continue;  // any kind
        SCOPED_TRACE(name);
        const auto [succeeded, error] = Called(call);
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(error, ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
    }
    DWORD flags = 0;
    const auto [succeeded, error] = Called([&] {
        return InternetSetOptionA(open.connection, INTERNET_OPTION_SECURITY_FLAGS, &flags, sizeof(flags)) != FALSE;
    });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(error, ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
    EXPECT_TRUE(InternetCloseHandle(open.root));
}

TEST(InternetHandleTest, HandleValuesAreNeverReused) {
    std::set<HINTERNET> seen;
    std::vector<HINTERNET> closed;
    for (int round = 0; round < 1000; ++round) {
        const Handles h = OpenAll();
        for (HINTERNET handle : {h.root, h.connection, h.request}) {
            EXPECT_TRUE(seen.insert(handle).second) << "handle reused in round " << round;
            closed.push_back(handle);
        }
        // Alternately the whole tree at once and each handle by itself.
        if (round % 2 == 0) {
            ASSERT_TRUE(InternetCloseHandle(h.root));
        } else {
            ASSERT_TRUE(InternetCloseHandle(h.request));
            ASSERT_TRUE(InternetCloseHandle(h.connection));
            ASSERT_TRUE(InternetCloseHandle(h.root));
        }
        if (testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(seen.size(), 3000u);
    for (HINTERNET handle : closed) {
        SetLastError(0);
        ASSERT_FALSE(InternetCloseHandle(handle));
        ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
}

TEST(InternetHandleTest, ClosingAHandleClosesThoseOpenedUnderIt) {
    DWORD timeout = 0;
    DWORD length = sizeof(timeout);
    Handles h = OpenAll();
    HINTERNET sibling = HttpOpenRequestA(h.connection, "GET", "/b", nullptr, nullptr, nullptr, 0, 0);
    HINTERNET otherConnection =
        InternetConnectA(h.root, "127.0.0.1", 9, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    ASSERT_NE(sibling, nullptr);
    ASSERT_NE(otherConnection, nullptr);

    // A request closed by itself leaves its connection and its sibling open.
    ASSERT_TRUE(InternetCloseHandle(h.request));
    EXPECT_TRUE(InternetQueryOptionA(sibling, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, &length));
    EXPECT_TRUE(InternetQueryOptionA(h.connection, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, &length));

    // A connection takes its requests with it, not the root or the root's
    // other connections.
    ASSERT_TRUE(InternetCloseHandle(h.connection));
    EXPECT_FALSE(InternetQueryOptionA(sibling, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, &length));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_TRUE(InternetQueryOptionA(otherConnection, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, &length));
    HINTERNET later = HttpOpenRequestA(otherConnection, "GET", "/c", nullptr, nullptr, nullptr, 0, 0);
    EXPECT_NE(later, nullptr);

    // The root takes the rest, down to the requests.
    ASSERT_TRUE(InternetCloseHandle(h.root));
    for (HINTERNET handle : {otherConnection, later, sibling}) {
        SetLastError(0);
        EXPECT_FALSE(InternetCloseHandle(handle));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
}

// Requests opened on another thread while their connection closes: each
// either went with the connection or was never handed out, so none is left
// open under a closed parent.
TEST(InternetHandleTest, HandleOpenedWhileItsParentClosesGoesWithIt) {
    for (int round = 0; round < 100; ++round) {
        const Handles h = OpenAll();
        std::promise<void> first;
        auto opening = std::async(std::launch::async, [&] {
            std::vector<HINTERNET> opened;
            for (int i = 0; i < 100000; ++i) {
                HINTERNET request = HttpOpenRequestA(h.connection, "GET", "/", nullptr, nullptr, nullptr, 0, 0);
                if (request == nullptr) break;
                if (opened.empty()) first.set_value();
                opened.push_back(request);
            }
            return std::pair{opened, GetLastError()};
        });
        ASSERT_EQ(first.get_future().wait_for(5s), std::future_status::ready);
        ASSERT_TRUE(InternetCloseHandle(h.connection));
        ASSERT_EQ(opening.wait_for(10s), std::future_status::ready);
        const auto [opened, error] = opening.get();
        EXPECT_EQ(error, static_cast<DWORD>(ERROR_INVALID_HANDLE)) << round;
        for (HINTERNET request : opened) ASSERT_FALSE(InternetCloseHandle(request)) << round;
        ASSERT_TRUE(InternetCloseHandle(h.root));
    }
}

}  // namespace
