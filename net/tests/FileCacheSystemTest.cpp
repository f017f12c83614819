/*
 * Drives FileCacheSystem against local test servers and checks the three answers the tests rely
 * on: 2 while a download is queued or running (the value of kPending), 1 when the file is on disk,
 * and 0 when a request is refused or cannot be served. Each test builds a cache over the fixture's
 * avatar and general folders and asks for files with a sink window and message values. It then
 * pumps messages and checks what was posted, what the server received and which files remain in
 * the folders. Servers that stall keep a job busy, so its state can be read while it runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>

#include "CacheTestSupport.h"
#include "net/FileCacheSystem.h"
#include "net/testing/TestHttpServer.h"
#include "platform/WinReg.h"
#include "platform/WindowSystem.h"

namespace {

// Message id posted to sink windows when a file arrives; the wParam and lParam values given to
// Request come back unchanged in the posted message.
constexpr UINT kArrived = WM_USER + 7;
// Port 1 on loopback: in this file avatar URLs are only turned into local paths by ComputePath or
// LocalPath and are never fetched.
constexpr char kAvatarBase[] = "http://127.0.0.1:1/avatar/item/";

class FileCacheSystemTest : public CacheTestBase {
protected:
    // Every test cache uses the fixture's own avatar and general folders, so files and bucket
    // folders stay inside the test root.
    std::unique_ptr<FileCacheSystem> MakeCache() {
        auto cache = std::make_unique<FileCacheSystem>(FileCachePaths(Dir("avatar"), Dir("general")));
        cache->SetAvatarItemBase(kAvatarBase);
        return cache;
    }

    // ThreeFailuresRefuseThePathForTheRefusalPeriod switches the shared clock to manual time;
    // restoring real time here keeps that from reaching later tests.
    void TearDown() override {
        WindowSystem::Get().Clock().UseRealTime();
        CacheTestBase::TearDown();
    }

    // One byte more than kMaxText, for the terminating zero of the longest path the cache may
    // write.
    char m_path[FileCacheSystem::kMaxText + 1] = {};
};

// For avatar URLs the name after kAvatarBase goes into a numbered bucket folder; for other URLs
// the whole host and path become one flat name in the general folder.
TEST_F(FileCacheSystemTest, LocalPathRules) {
    auto cache = MakeCache();
    struct Case {
        std::string url;
        std::string expected;
    };
    // A name that ends in a slash, or is "..", gives no path, and so does a URL with nothing after
    // the scheme. In the general name ':' becomes 'A', '\\' becomes 'B', '/' becomes 'C' and '_'
    // becomes 'T'.
    const Case cases[] = {
        // 97*1 + 46*2 + 112*3 + 110*4 + 103*5 = 1480, and 1480 & 63 = 8.
        {std::string(kAvatarBase) + "a.png", Dir("avatar") + "8/a.png"},
        // Bytes count as signed: 0xFF is -1, and -1 & 63 = 63.
        {std::string(kAvatarBase) + "\xFF", Dir("avatar") + "63/\xFF"},
        {std::string(kAvatarBase) + "set/", ""},
        {std::string(kAvatarBase) + "..", ""},
        {"http://img.host:8080/dir\\my_file.png", Dir("general") + "img.hostA8080CdirBmyTfile.png"},
        {"http:/", ""},
        {"http://", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(cache->ComputePath(c.url.c_str()), c.expected);
    }
    // Computing a path also creates its bucket folder, here the one named 8 from the first case.
    EXPECT_TRUE(std::filesystem::is_directory(Dir("avatar") + "8"));
    EXPECT_TRUE(std::filesystem::is_directory(Dir("general")));
}

// The server stalls before its head, so the job stays queued and only the path written back is
// checked.
TEST_F(FileCacheSystemTest, ComputedPathIsCutToTheBuffer) {
    auto cache = MakeCache();
    TestHttpServer server({TestHttpServer::Ok("x"), TestHttpServer::Stall::kBeforeHead}, TestHttpServer::Gate::kOpen);
    const std::string full = Dir("general") + "127.0.0.1A";
    char small[24];
    ASSERT_LT(sizeof(small) - 1, full.size());
    EXPECT_EQ(cache->Request(server.Url("/long/name.png").c_str(), small, sizeof(small), nullptr, 0, 0, 0, FALSE, TRUE),
              FileCacheSystem::kPending);
    // The cut path holds sizeof(small) - 1 = 23 characters, and the request is still accepted as
    // pending.
    EXPECT_EQ(std::string(small), full.substr(0, sizeof(small) - 1));
}

// Both the registry location and the working directory are moved into the test root and put back
// at the end.
TEST_F(FileCacheSystemTest, InstallRootChoosesTheAvatarDirectory) {
    const std::string registry = (m_root / "registry").string();
    setenv("TETRAD_REGISTRY", registry.c_str(), 1);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_root);

    // Without a root, buckets are relative to the current directory.
    FileCachePaths bare = FileCachePaths::ForInstallation();
    EXPECT_EQ(bare.AvatarDirectory(), "");
    bare.SetAvatarItemBase(kAvatarBase);
    // The same bucket arithmetic as in LocalPathRules gives 8; with an empty avatar directory the
    // path is relative, so folder 8 appears under the working directory.
    EXPECT_EQ(bare.LocalPath((std::string(kAvatarBase) + "a.png").c_str(), 1024), "8/a.png");
    EXPECT_TRUE(std::filesystem::is_directory(m_root / "8"));

    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tamarin\\Veldt\\Install", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string root = (m_root / "game").string();
    RegSetValueExA(key, "root", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(root.c_str()),
                   static_cast<DWORD>(root.size() + 1));
    RegCloseKey(key);
    // Once the install key holds a root, the avatar directory is that root followed by "/Avatar/".
    EXPECT_EQ(FileCachePaths::ForInstallation().AvatarDirectory(), root + "/Avatar/");

    const std::string general = FileCachePaths::ForInstallation().GeneralDirectory();
    // The general directory does not depend on the registry: it is "cachefiles/" beside the
    // running executable.
    EXPECT_EQ(general, std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/cachefiles/");

    std::filesystem::current_path(previous);
    unsetenv("TETRAD_REGISTRY");
}

// The gate is closed, so every request below is made while the one download is still waiting for
// its response.
TEST_F(FileCacheSystemTest, TwoWindowsShareOneDownloadAndEachIsToldOnce) {
    auto cache = MakeCache();
    TestHttpServer server({TestHttpServer::Ok("picture bytes")}, TestHttpServer::Gate::kClosed);
    const std::string url = server.Url("/pic_1.png");
    HWND first = MakeSink();
    HWND second = MakeSink();

    EXPECT_EQ(cache->GetState(url.c_str(), m_path, sizeof(m_path)), FileCacheSystem::kPending);
    // A second identical request from the same window with the same values is not added again;
    // only one message for it appears in the list checked below.
    EXPECT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), first, kArrived, 1, 2, FALSE, TRUE), 2);
    EXPECT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), first, kArrived, 1, 2, FALSE, TRUE), 2);
    EXPECT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), second, kArrived, 3, 4, FALSE, TRUE), 2);
    // NotifyWhenReady returns 1 here because a job for the URL is queued, and it adds a third
    // listener with its own message.
    EXPECT_EQ(cache->NotifyWhenReady(url.c_str(), nullptr, second, kArrived + 1, 5, 6), 1);
    // Waiting for the request to reach the server before opening the gate shows that all four
    // calls were made while the download was in flight.
    ASSERT_TRUE(server.WaitForRequests(1));
    server.OpenGate();

    ASSERT_TRUE(PumpUntil(3));
    // Extra pumping after the three messages would show any duplicate notification.
    PumpFor(150);
    const std::vector<PostedMessage> expected = {
        {first, kArrived, 1, 2}, {second, kArrived, 3, 4}, {second, kArrived + 1, 5, 6}};
    EXPECT_EQ(Posted(), expected);
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(ReadFile(m_path), "picture bytes");
    EXPECT_EQ(FilesIn(Dir("general")), std::vector<std::string>{std::filesystem::path(m_path).filename()});
    // After the download, the same request is answered from disk with 1 and no new download.
    EXPECT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), first, kArrived, 1, 2, FALSE, TRUE), 1);
    EXPECT_EQ(cache->GetState(url.c_str(), m_path, sizeof(m_path)), 1);
}

TEST_F(FileCacheSystemTest, NotifyWhenReadyAnswers) {
    auto cache = MakeCache();
    HWND window = MakeSink();
    const std::string onDisk = "http://example.invalid/here.png";
    // The file is put directly at the computed path, so the cache sees it as already stored.
    WriteFile(cache->ComputePath(onDisk.c_str()), "x");
    // The answer is 1 for a file already on disk, and the message is still posted (checked below).
    // An unknown file, or a string that is not a usable URL, gets 0 and no listener.
    EXPECT_EQ(cache->NotifyWhenReady(onDisk.c_str(), nullptr, window, kArrived, 9, 8), 1);
    EXPECT_EQ(cache->NotifyWhenReady("http://example.invalid/none.png", nullptr, window, kArrived, 1, 1), 0);
    EXPECT_EQ(cache->NotifyWhenReady("http", nullptr, window, kArrived, 1, 1), 0);
    ASSERT_TRUE(PumpUntil(1));
    EXPECT_EQ(Posted()[0], (PostedMessage{window, kArrived, 9, 8}));
}

TEST_F(FileCacheSystemTest, ForceFetchesAgainAndCallerPathIsKept) {
    auto cache = MakeCache();
    TestHttpServer server({TestHttpServer::Ok("fresh")}, TestHttpServer::Gate::kOpen);
    HWND window = MakeSink();
    // With FALSE as the last argument the buffer supplies the destination path instead of
    // receiving a computed one.
    const std::string path = Dir("mine") + "file.bin";
    std::filesystem::create_directories(Dir("mine"));
    WriteFile(path, "stale");
    std::snprintf(m_path, sizeof(m_path), "%s", path.c_str());
    const std::string url = server.Url("/f");
    // Without force, an existing file at the caller's path is answered with 1 and nothing is
    // fetched.
    EXPECT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), window, kArrived, 0, 0, FALSE, FALSE), 1);
    // Force queues a download even though the file exists, and it overwrites "stale" with "fresh".
    EXPECT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), window, kArrived, 0, 0, TRUE, FALSE), 2);
    ASSERT_TRUE(PumpUntil(1));
    EXPECT_EQ(ReadFile(path), "fresh");
    EXPECT_EQ(std::string(m_path), path);
}

TEST_F(FileCacheSystemTest, ThreeFailuresRefuseThePathForTheRefusalPeriod) {
    // Manual time lets the test step exactly to the edge of the refusal period.
    WindowSystem::Get().Clock().UseManualTime(1000000);
    auto cache = MakeCache();
    TestHttpServer server({TestHttpServer::NotFound()}, TestHttpServer::Gate::kOpen);
    HWND window = MakeSink();
    const std::string url = server.Url("/missing.png");
    ASSERT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), window, kArrived, 1, 1, FALSE, TRUE), 2);
    // A 404 counts as a failed attempt; three requests reach the server before the failure is
    // recorded, and HasFailure is polled because recording happens after the last attempt.
    ASSERT_TRUE(server.WaitForRequests(3));
    for (int i = 0; i < 500 && !cache->HasFailure(m_path); ++i) Sleep(10);
    ASSERT_TRUE(cache->HasFailure(m_path));
    PumpFor(150);
    EXPECT_EQ(server.RequestCount(), 3);
    // A failed download posts nothing and leaves no file at the path.
    EXPECT_TRUE(Posted().empty());
    EXPECT_FALSE(std::filesystem::exists(m_path));

    // One tick short of the period, Request, GetState and NotifyWhenReady all refuse with 0.
    WindowSystem::Get().Clock().Advance(FileCacheSystem::kRefusalPeriod - 1);
    EXPECT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), window, kArrived, 1, 1, FALSE, TRUE), 0);
    EXPECT_EQ(cache->GetState(url.c_str(), m_path, sizeof(m_path)), 0);
    EXPECT_EQ(cache->NotifyWhenReady(url.c_str(), nullptr, window, kArrived, 1, 1), 0);

    // Once the period is over the failure is still reported, however old,
    // since no job is queued for it; asking again clears it and queues one.
    // The new job is for the same local path from a server that holds its
    // answer, so that it is still running when the state is asked (three
    // quick failures would otherwise be remembered again at once).
    WindowSystem::Get().Clock().Advance(1);
    EXPECT_EQ(cache->GetState(url.c_str(), m_path, sizeof(m_path)), 0);
    // Even ten periods later GetState alone does not clear the failure.
    WindowSystem::Get().Clock().Advance(10 * FileCacheSystem::kRefusalPeriod);
    EXPECT_EQ(cache->GetState(url.c_str(), m_path, sizeof(m_path)), 0);
    EXPECT_TRUE(cache->HasFailure(m_path));
    TestHttpServer silent({TestHttpServer::Ok("late"), TestHttpServer::Stall::kBeforeHead}, TestHttpServer::Gate::kOpen);
    // FALSE keeps m_path as the destination, so the new job is for the same local path as the
    // failed one.
    EXPECT_EQ(cache->Request(silent.Url("/missing.png").c_str(), m_path, sizeof(m_path), window, kArrived, 1, 1, FALSE,
                             FALSE),
              2);
    EXPECT_FALSE(cache->HasFailure(m_path));
    // The state is read with the original URL but answers 2: the running job for the same local
    // path is what counts.
    EXPECT_EQ(cache->GetState(url.c_str(), m_path, sizeof(m_path)), 2);
    EXPECT_TRUE(silent.WaitForRequests(1));
}

// File names up to the system's limit of 255 bytes are stored, each with one
// download; the temporary file of a download never outlives it.
TEST_F(FileCacheSystemTest, LongestFileNamesAreStored) {
    auto cache = MakeCache();
    TestHttpServer server({TestHttpServer::Ok("long")}, TestHttpServer::Gate::kOpen);
    HWND window = MakeSink();
    const std::string host = server.Url("/").substr(7);  // "127.0.0.1:<port>/", kept in the name
    std::vector<std::string> names;
    for (std::size_t length : {200, 251, 252, 254, 255}) {
        SCOPED_TRACE(length);
        // The name length is host.size() plus the n's, exactly `length`; with a 16-character host
        // and length 200 that is 184 n's.
        const std::string url = server.Url("/" + std::string(length - host.size(), 'n'));
        // The length travels in wParam, so each posted message can be matched to its download.
        ASSERT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), window, kArrived, length, 0, FALSE, TRUE), 2);
        // Each file must arrive before the next request, so the number of messages grows by one
        // per round.
        ASSERT_TRUE(PumpUntil(names.size() + 1));
        EXPECT_EQ(Posted().back().wParam, length);
        const std::filesystem::path stored(m_path);
        EXPECT_EQ(stored.filename().string().size(), length);
        EXPECT_EQ(ReadFile(m_path), "long");
        names.push_back(stored.filename().string());
    }
    EXPECT_EQ(server.RequestCount(), static_cast<int>(names.size()));
    EXPECT_EQ(FilesIn(Dir("general")), names);
}

// The head promises 100 bytes but only 9 follow before the server closes, so every attempt ends
// short.
TEST_F(FileCacheSystemTest, BodyCutShortOfItsLengthIsAFailure) {
    auto cache = MakeCache();
    TestHttpServer server({"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nonly part"}, TestHttpServer::Gate::kOpen);
    const std::string url = server.Url("/cut.bin");
    ASSERT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), MakeSink(), kArrived, 0, 0, FALSE, TRUE), 2);
    // All three attempts reach the server before the failure is recorded; no file and no message
    // may be left afterwards.
    ASSERT_TRUE(server.WaitForRequests(3));
    for (int i = 0; i < 500 && !cache->HasFailure(m_path); ++i) Sleep(10);
    EXPECT_TRUE(cache->HasFailure(m_path));
    EXPECT_EQ(FilesIn(Dir("general")), std::vector<std::string>{});
    PumpFor(50);
    EXPECT_TRUE(Posted().empty());
}

// Servers that keep the connection open after the whole body hold no
// worker: with one download per worker on such a server, a fourth file
// still arrives.
TEST_F(FileCacheSystemTest, DownloadEndsAtContentLengthWhileTheServerKeepsTheConnection) {
    auto cache = MakeCache();
    TestHttpServer server({TestHttpServer::Ok("kept open"), TestHttpServer::Stall::kAfterResponse},
                          TestHttpServer::Gate::kOpen);
    HWND window = MakeSink();
    std::vector<std::string> paths;
    // The loop runs kWorkers + 1 times, one more download than there are workers, and each
    // response keeps its connection open.
    for (int i = 0; i <= FileCacheSystem::kWorkers; ++i) {
        const std::string url = server.Url("/kept" + std::to_string(i) + ".png");
        ASSERT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), window, kArrived, i, 0, FALSE, TRUE), 2);
        paths.push_back(m_path);
    }
    // The last file can arrive only if every worker finishes its download once Content-Length
    // bytes are in, without waiting for the close.
    ASSERT_TRUE(PumpUntil(FileCacheSystem::kWorkers + 1));
    for (const std::string& path : paths) EXPECT_EQ(ReadFile(path), "kept open");
}

// Every download stalls before its head, so each job keeps its slot for the rest of the test.
TEST_F(FileCacheSystemTest, FullJobTableDropsTheRequest) {
    auto cache = MakeCache();
    TestHttpServer server({TestHttpServer::Ok("x"), TestHttpServer::Stall::kBeforeHead}, TestHttpServer::Gate::kOpen);
    HWND window = MakeSink();
    for (int i = 0; i < FileCacheSystem::kJobSlots; ++i) {
        const std::string url = server.Url("/job" + std::to_string(i));
        ASSERT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), window, kArrived, 0, 0, FALSE, TRUE), 2);
    }
    const std::string extra = server.Url("/one-too-many");
    // With the table full the request still answers 2, but no job is created for it, as the next
    // call shows.
    EXPECT_EQ(cache->Request(extra.c_str(), m_path, sizeof(m_path), window, kArrived, 0, 0, FALSE, TRUE), 2);
    EXPECT_EQ(cache->NotifyWhenReady(extra.c_str(), nullptr, window, kArrived, 0, 0), 0);
    // /job511 is expected to be one of the loop's queued jobs, so a listener can be added to it.
    EXPECT_EQ(cache->NotifyWhenReady(server.Url("/job511").c_str(), nullptr, window, kArrived, 0, 0), 1);
}

// Destruction aborts a download stalled before its response head or inside
// its body, and returns.
TEST_F(FileCacheSystemTest, DestructionDuringStalledDownloadReturns) {
    // The same check runs with a stall before the response head and a stall halfway through the
    // 20000-byte body.
    for (TestHttpServer::Stall stall : {TestHttpServer::Stall::kBeforeHead, TestHttpServer::Stall::kInBody}) {
        auto cache = MakeCache();
        TestHttpServer server({TestHttpServer::Ok(std::string(20000, 'z')), stall}, TestHttpServer::Gate::kOpen);
        const std::string url = server.Url("/stall.bin");
        ASSERT_EQ(cache->Request(url.c_str(), m_path, sizeof(m_path), nullptr, 0, 0, 0, FALSE, TRUE), 2);
        ASSERT_TRUE(server.WaitForRequests(1));
        // Destruction runs on another thread so the test can limit the wait to ten seconds.
        auto destroyed = std::async(std::launch::async, [&cache] { cache.reset(); });
        ASSERT_EQ(destroyed.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(FilesIn(Dir("general")), std::vector<std::string>{});
    }
}

TEST_F(FileCacheSystemTest, IdleCacheIsDestroyedAtOnce) {
    // Never asked: no worker was started and nothing waits.
    auto cache = MakeCache();
    // Asking the state of a URL never requested answers 2 but starts no worker, as HasEnded
    // confirms.
    EXPECT_EQ(cache->GetState("http://example.invalid/x.png", m_path, sizeof(m_path)), 2);
    EXPECT_TRUE(cache->HasEnded());
    // A null URL, or a null buffer when the caller is to supply the path, is rejected with 0.
    EXPECT_EQ(cache->Request(nullptr, m_path, sizeof(m_path), nullptr, 0, 0, 0, FALSE, TRUE), 0);
    EXPECT_EQ(cache->Request("http://x/y", nullptr, 0, nullptr, 0, 0, 0, FALSE, FALSE), 0);
    cache.reset();
}

}  // namespace
