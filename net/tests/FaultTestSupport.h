// Runs an HTTP client against one case of the fault table and checks what it
// made of it against the case's outcome for that client: the transfer
// through Open and Read, then DownloadToFile into a folder of its own, which
// must hold the body afterwards or nothing at all.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "net/HttpClient.h"
#include "net/testing/HttpFaultCases.h"

namespace faulttest {

// Far beyond what any case needs with the short time-outs; a call still
// running then is ended by closing the client, so that a fault never hangs
// the test.
constexpr auto kCallLimit = std::chrono::seconds(15);

struct Transfer {
    bool opened = false;
    std::string body;
    int last = 0;  // the last Read's answer: 0 at a normal end, -1 on error
};

inline Transfer OpenAndRead(HttpClient& client, const std::string& url) {
    Transfer transfer;
    transfer.opened = client.Open(url.c_str(), nullptr, nullptr, nullptr) != FALSE;
    if (!transfer.opened) return transfer;
    char buffer[1000];
    while ((transfer.last = client.Read(buffer, sizeof(buffer))) > 0) transfer.body.append(buffer, transfer.last);
    return transfer;
}

// Runs `call` on another thread; true when it returned within kCallLimit.
template <class Call>
bool EndsInTime(HttpClient& client, Call call) {
    auto running = std::async(std::launch::async, call);
    if (running.wait_for(kCallLimit) == std::future_status::ready) return true;
    client.Close();
    running.wait();
    return false;
}

inline void ExpectTransfer(const Transfer& transfer, const HttpFaultOutcome& expected) {
    switch (expected.kind) {
        case HttpFaultOutcome::kBody:
            EXPECT_TRUE(transfer.opened);
            EXPECT_EQ(transfer.last, 0);
            EXPECT_EQ(transfer.body.size(), expected.body.size());
            EXPECT_TRUE(transfer.body == expected.body);
            break;
        case HttpFaultOutcome::kOpenFails:
            EXPECT_FALSE(transfer.opened);
            break;
        case HttpFaultOutcome::kFails:
            EXPECT_TRUE(!transfer.opened || transfer.last == -1) << "a fault read as a whole body";
            break;
    }
}

inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The client against `faultCase`, first by Open and Read, then by
// DownloadToFile.
inline void RunFaultCase(HttpClient& client, const HttpFaultCase& faultCase, const HttpFaultOutcome& expected) {
    FaultyHttpServer server(faultCase.routes);
    const std::string url = server.Url(kFaultFilePath);
    Transfer transfer;
    ASSERT_TRUE(EndsInTime(client, [&] { transfer = OpenAndRead(client, url); })) << "the transfer hung";
    ExpectTransfer(transfer, expected);
    client.Close();
    EXPECT_FALSE(client.IsOpen());

    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                         ("fault-" + std::to_string(getpid()) + "-" + faultCase.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = folder / "file.bin";
    BOOL downloaded = FALSE;
    ASSERT_TRUE(EndsInTime(client, [&] { downloaded = client.DownloadToFile(url.c_str(), target.c_str()); }))
        << "the download hung";
    EXPECT_EQ(downloaded != FALSE, expected.Downloads());
    if (expected.Downloads()) {
        EXPECT_TRUE(FileText(target) == expected.body);
    } else {
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a failed download left a file";
    }
    EXPECT_FALSE(client.IsOpen());
    std::filesystem::remove_all(folder);
}

inline std::string CaseName(const testing::TestParamInfo<HttpFaultCase>& info) { return info.param.name; }

}  // namespace faulttest
