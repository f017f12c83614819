// Downloading over loopback: one 100 MB file and 100 files of 64 KB from a
// server this program starts on 127.0.0.1, through the file cache (a
// request and the message it posts once the file is in place, the way the
// module's controls get their pictures) and through libcurl (an easy handle
// whose write callback writes into a file in the same kind of folder).
// Prints each way's throughput in MB/s, median of the repetitions of wall
// time, and the ratio cache/curl for both sizes (above 1: the cache is
// faster).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/CapturingReporter.h"
#include "net/FileCacheSystem.h"
#include "platform/WinBase.h"
#include "platform/WinUser.h"

namespace {

constexpr std::size_t kLargeSize = 100u << 20;
constexpr std::size_t kSmallSize = 64u << 10;
constexpr int kSmallCount = 100;
constexpr UINT kArrived = WM_USER + 1;
constexpr int kWaitLimitMs = 60000;
constexpr UINT_PTR kGiveUpTimer = 1;
constexpr int kIterations = 3;
constexpr int kRepetitions = 5;

constexpr char kCacheLarge[] = "cache/large";
constexpr char kCurlLarge[] = "curl/large";
constexpr char kCacheSmall[] = "cache/small";
constexpr char kCurlSmall[] = "curl/small";

// Serves "/large" and "/small/<n>" from memory, a thread per connection,
// as fast as the loopback takes it, with a Content-Length.
class LoopbackFileServer {
public:
    LoopbackFileServer() : m_large(kLargeSize, 'L'), m_small(kSmallSize, 's') {
        for (std::size_t i = 0; i < m_large.size(); i += 4096) m_large[i] = static_cast<char>(i / 4096);
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_listener, 128) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { Accept(); });
    }

    ~LoopbackFileServer() {
        m_stop = true;
        m_acceptor.join();
        close(m_listener);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    void Accept() {
        std::vector<std::thread> connections;
        while (!m_stop) {
            pollfd entry{m_listener, POLLIN, 0};
            if (poll(&entry, 1, 20) <= 0) continue;
            const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) connections.emplace_back([this, connection] { Serve(connection); });
            // Finished connections are joined as the run goes on.
            if (connections.size() > 256) {
                for (std::thread& running : connections) running.join();
                connections.clear();
            }
        }
        for (std::thread& running : connections) running.join();
    }

    void Serve(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) break;
            request.append(buffer, static_cast<std::size_t>(count));
        }
        const bool large = request.compare(0, 11, "GET /large ") == 0;
        const std::string& body = large ? m_large : m_small;
        const std::string head = "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        if (SendAll(connection, head.data(), head.size())) SendAll(connection, body.data(), body.size());
        shutdown(connection, SHUT_WR);
        // Waits for the client's close, so that no byte is cut off by a reset.
        while (recv(connection, buffer, sizeof(buffer), 0) > 0) {
        }
        close(connection);
    }

    static bool SendAll(int connection, const char* data, std::size_t size) {
        for (std::size_t sent = 0; sent < size;) {
            const ssize_t count = send(connection, data + sent, size - sent, MSG_NOSIGNAL);
            if (count <= 0) return false;
            sent += static_cast<std::size_t>(count);
        }
        return true;
    }

    std::string m_large;
    std::string m_small;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptor;
};

std::atomic<int> g_arrived{0};

LRESULT CALLBACK CountArrivals(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kArrived) ++g_arrived;
    return DefWindowProc(window, message, wParam, lParam);
}

// The server, the folders, the cache with its workers started and the
// window it tells; made once for every benchmark.
struct DownloadFixture {
    LoopbackFileServer server;
    std::filesystem::path root;
    std::unique_ptr<FileCacheSystem> cache;
    HWND window = nullptr;
    CURL* easy = nullptr;

    DownloadFixture() {
        root = std::filesystem::temp_directory_path() / ("tetrad-download-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "curl");
        cache = std::make_unique<FileCacheSystem>(
            FileCachePaths((root / "avatar").string() + "/", (root / "cache").string() + "/"));
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &CountArrivals;
        wndClass.lpszClassName = "DownloadBenchSink";
        RegisterClass(&wndClass);
        window = CreateWindowEx(0, "DownloadBenchSink", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        curl_global_init(CURL_GLOBAL_DEFAULT);
        easy = curl_easy_init();
    }

    ~DownloadFixture() {
        curl_easy_cleanup(easy);
        cache.reset();
        DestroyWindow(window);
        std::filesystem::remove_all(root);
    }
};

DownloadFixture& Fixture() {
    static DownloadFixture fixture;
    return fixture;
}

// Dispatches posted messages until `count` files arrived; false when the
// wait limit's timer comes first.
bool WaitForArrivals(int count) {
    const HWND window = Fixture().window;
    SetTimer(window, kGiveUpTimer, kWaitLimitMs, nullptr);
    MSG msg;
    while (g_arrived < count && GetMessage(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.wParam == kGiveUpTimer) break;
        DispatchMessage(&msg);
    }
    KillTimer(window, kGiveUpTimer);
    return g_arrived >= count;
}

bool HasSize(const std::string& path, std::size_t size) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && static_cast<std::size_t>(info.st_size) == size;
}

// Fetches the files through the cache, each anew (the force flag deletes the
// copy of the previous run first), all requested at once.
bool CacheFetch(const std::vector<std::string>& urls, std::size_t size) {
    DownloadFixture& fixture = Fixture();
    g_arrived = 0;
    std::vector<std::string> paths;
    for (const std::string& url : urls) {
        char path[FileCacheSystem::kMaxText + 1];
        if (fixture.cache->Request(url.c_str(), path, sizeof(path), fixture.window, kArrived, 0, 0, TRUE, TRUE) !=
            FileCacheSystem::kPending) {
            return false;
        }
        paths.emplace_back(path);
    }
    if (!WaitForArrivals(static_cast<int>(urls.size()))) return false;
    for (const std::string& path : paths)
        if (!HasSize(path, size)) return false;
    return true;
}

std::size_t WriteToFile(char* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

// Fetches the files through libcurl, one after the other on one easy handle.
bool CurlFetch(const std::vector<std::string>& urls, std::size_t size) {
    DownloadFixture& fixture = Fixture();
    for (std::size_t i = 0; i < urls.size(); ++i) {
        const std::string path = (fixture.root / "curl" / std::to_string(i)).string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) return false;
        curl_easy_setopt(fixture.easy, CURLOPT_URL, urls[i].c_str());
        curl_easy_setopt(fixture.easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
        curl_easy_setopt(fixture.easy, CURLOPT_WRITEFUNCTION, &WriteToFile);
        curl_easy_setopt(fixture.easy, CURLOPT_WRITEDATA, file);
        // The receive buffer the command-line tool uses (100 KB), so the
        // reference is curl at its usual speed, not at the library's 16 KB.
        curl_easy_setopt(fixture.easy, CURLOPT_BUFFERSIZE, 102400L);
        const CURLcode result = curl_easy_perform(fixture.easy);
        if (std::fclose(file) != 0 || result != CURLE_OK || !HasSize(path, size)) return false;
    }
    return true;
}

std::vector<std::string> LargeUrls() { return {Fixture().server.Url("/large")}; }

std::vector<std::string> SmallUrls() {
    std::vector<std::string> urls;
    for (int i = 0; i < kSmallCount; ++i) urls.push_back(Fixture().server.Url("/small/" + std::to_string(i)));
    return urls;
}

template <bool (*Fetch)(const std::vector<std::string>&, std::size_t)>
void BM_Fetch(benchmark::State& state, std::vector<std::string> (*urls)(), std::size_t size) {
    const std::vector<std::string> fetched = urls();
    if (!Fetch(fetched, size)) state.SkipWithError("the warm-up download failed");  // also starts the workers
    for (auto _ : state) {
        if (!Fetch(fetched, size)) {
            state.SkipWithError("a download failed or came out wrong");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fetched.size() * size));
}

void Register(const char* name, void (*run)(benchmark::State&, std::vector<std::string> (*)(), std::size_t),
              std::vector<std::string> (*urls)(), std::size_t size) {
    benchmark::RegisterBenchmark(name, run, urls, size)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kIterations)
        ->Repetitions(kRepetitions);
}

// The throughput of a run in MB/s from its milliseconds per iteration.
double Throughput(double milliseconds, std::size_t bytes) { return bytes / 1048576.0 / (milliseconds / 1000.0); }

// The name a run is kept under: the benchmark's name and its settings.
std::string RunName(const char* name) { return std::string(name) + "/iterations:" + std::to_string(kIterations) + "/real_time"; }

void PrintRatio(const CapturingReporter& reporter, const char* label, const char* cacheName, const char* curlName,
                std::size_t bytes) {
    double cache = 0, curl = 0;
    if (!reporter.Times(RunName(cacheName), cache, RunName(curlName), curl)) {
        std::printf("%s: not measured (run both benchmarks)\n", label);
        return;
    }
    std::printf("%s: cache %.0f MB/s, curl %.0f MB/s, throughput ratio cache/curl %.2fx\n", label,
                Throughput(cache, bytes), Throughput(curl, bytes), curl / cache);
}

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;
    Register(kCacheLarge, &BM_Fetch<CacheFetch>, &LargeUrls, kLargeSize);
    Register(kCurlLarge, &BM_Fetch<CurlFetch>, &LargeUrls, kLargeSize);
    Register(kCacheSmall, &BM_Fetch<CacheFetch>, &SmallUrls, kSmallSize);
    Register(kCurlSmall, &BM_Fetch<CurlFetch>, &SmallUrls, kSmallSize);

    CapturingReporter reporter(CapturingReporter::Clock::Wall);
    reporter.RunSpecified();
    PrintRatio(reporter, "one file of 100 MB", kCacheLarge, kCurlLarge, kLargeSize);
    PrintRatio(reporter, "100 files of 64 KB", kCacheSmall, kCurlSmall, kSmallSize * kSmallCount);
    return 0;
}
