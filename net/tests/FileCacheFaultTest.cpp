// The file cache against every case of the fault table: a case either
// stores the body at the file's final name, with one download, or is given
// up after three attempts; either way nothing else is left in the cache
// folder (no partial file, no temporary).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "CacheTestSupport.h"
#include "net/FileCacheSystem.h"
#include "net/testing/HttpFaultCases.h"

namespace {

constexpr UINT kArrived = WM_USER + 11;

class FileCacheFaultTest : public CacheTestBase, public testing::WithParamInterface<HttpFaultCase> {};

TEST_P(FileCacheFaultTest, EndsInTimeWithItsResult) {
    const HttpFaultCase& faultCase = GetParam();
    FaultyHttpServer server(faultCase.routes);
    auto cache = std::make_unique<FileCacheSystem>(FileCachePaths(Dir("avatar"), Dir("general")));
    cache->SetTimeouts(kFaultConnectMs, kFaultSendMs, kFaultReceiveMs);
    char path[FileCacheSystem::kMaxText + 1] = {};
    const std::string url = server.Url(kFaultFilePath);
    const HWND window = MakeSink();
    ASSERT_EQ(cache->Request(url.c_str(), path, sizeof(path), window, kArrived, 1, 2, FALSE, TRUE),
              FileCacheSystem::kPending);
    const std::string name = std::filesystem::path(path).filename().string();

    if (faultCase.cache.Succeeds()) {
        ASSERT_TRUE(PumpUntil(1)) << "the file never arrived";
        EXPECT_EQ(Posted()[0], (PostedMessage{window, kArrived, 1, 2}));
        EXPECT_TRUE(ReadFile(path) == faultCase.cache.body);
        EXPECT_EQ(FilesIn(Dir("general")), std::vector<std::string>{name});
        EXPECT_EQ(server.RequestedPaths().size(), 1u);
        return;
    }
    // Three attempts of at most a time-out or two each.
    for (int i = 0; i < 2000 && !cache->HasFailure(path); ++i) Sleep(10);
    ASSERT_TRUE(cache->HasFailure(path)) << "the download was never given up";
    EXPECT_EQ(cache->GetState(url.c_str(), path, sizeof(path)), FileCacheSystem::kUnavailable);
    EXPECT_EQ(FilesIn(Dir("general")), std::vector<std::string>{});
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>(FileCacheSystem::kMaxAttempts, kFaultFilePath));
    PumpFor(30);
    EXPECT_TRUE(Posted().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, FileCacheFaultTest, testing::ValuesIn(HttpFaultCases()),
                         [](const testing::TestParamInfo<HttpFaultCase>& info) { return info.param.name; });

}  // namespace
