#include "net/FileCacheSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "net/SocketHttpClient.h"
#include "platform/WinUser.h"

namespace {

constexpr DWORD kIdleSleep = 100;
constexpr DWORD kShutdownStep = 10;
constexpr int kChunkSize = 64 * 1024;
constexpr char kTemporaryPrefix[] = ".__T";

// A fresh name in the folder of `localPath` for the download's file until
// it is complete. It is short, whatever the length of the file's own name
// (which may use up the system's limit of 255 bytes), and unique: the
// process and a count of this process's downloads. A general cached name
// never holds '_' (a URL's '_' becomes 'T'); and the file is created only
// when no file has the name, so no other file is ever written over.
std::string TemporaryPath(const std::string& localPath) {
    static std::atomic<unsigned long> s_count{0};
    const std::size_t slash = localPath.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : localPath.substr(0, slash + 1);
    return directory + kTemporaryPrefix + std::to_string(getpid()) + "-" + std::to_string(++s_count);
}

// Copies `text` into the caller's buffer, cut to its size.
void CopyToBuffer(const std::string& text, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return;
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
}

// The caller's path: the buffer's text up to its size.
std::string BufferText(LPCSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return {};
    return std::string(buffer, strnlen(buffer, static_cast<std::size_t>(size)));
}

std::size_t PathBufferSize(LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0) return FileCacheSystem::kMaxText + 1;
    return static_cast<std::size_t>(size);
}

bool WriteAll(int file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(file, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the client's body into the file; false on a read or write error,
// or when the connection ended before the announced length (`length` < 0:
// none announced), so that a cut-off file is never taken as complete. The
// copy stops at the announced length: a server may keep the connection open
// after it.
//
// The chunk is large and goes straight to the file, so that a large file
// costs few system calls.
bool CopyBody(HttpClient& client, int file, int length) {
    std::vector<char> chunk(kChunkSize);
    long long copied = 0;
    for (;;) {
        if (length >= 0 && copied >= length) return copied == length;
        const long long left = length >= 0 ? length - copied : kChunkSize;
        const int count = client.Read(chunk.data(), static_cast<int>(std::min<long long>(left, kChunkSize)));
        if (count == 0) return length < 0 || copied == length;
        if (count < 0) return false;
        copied += count;
        if (!WriteAll(file, chunk.data(), static_cast<std::size_t>(count))) return false;
    }
}

}  // namespace

FileCacheSystem::FileCacheSystem() : FileCacheSystem(FileCachePaths::ForInstallation()) {}

FileCacheSystem::FileCacheSystem(FileCachePaths paths)
    : m_paths(std::move(paths)),
      m_timeouts{SocketHttpClient::kDefaultConnectTimeout, SocketHttpClient::kDefaultSendTimeout,
                 SocketHttpClient::kDefaultReceiveTimeout} {
    InitializeCriticalSection(&m_lock);
    m_workerJob.fill(-1);
}

FileCacheSystem::~FileCacheSystem() {
    EnterCriticalSection(&m_lock);
    m_stop = true;
    WakeWorkersLocked();
    LeaveCriticalSection(&m_lock);
    // Closing a job's client makes its blocked Open or Read fail; it is closed
    // again on every turn, in case the download was just opening its socket.
    // The jobs stay until every worker thread has returned.
    while (!HasEnded()) {
        EnterCriticalSection(&m_lock);
        for (const std::unique_ptr<FileCacheJob>& job : m_jobs)
            if (job && job->activeClient != nullptr) job->activeClient->Close();
        LeaveCriticalSection(&m_lock);
        Sleep(kShutdownStep);
    }
    Stop();
    for (std::unique_ptr<FileCacheJob>& job : m_jobs) job.reset();
    DeleteCriticalSection(&m_lock);
}

void FileCacheSystem::SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs) {
    CCriticalSectionLock hold(&m_lock);
    m_timeouts[0] = connectMs;
    m_timeouts[1] = sendMs;
    m_timeouts[2] = receiveMs;
}

void FileCacheSystem::SetAvatarItemBase(LPCSTR base) {
    CCriticalSectionLock hold(&m_lock);
    m_paths.SetAvatarItemBase(base != nullptr ? base : "");
}

std::string FileCacheSystem::ComputePath(LPCSTR url) {
    CCriticalSectionLock hold(&m_lock);
    return m_paths.LocalPath(url, kMaxText + 1);
}

bool FileCacheSystem::HasFailure(LPCSTR path) {
    CCriticalSectionLock hold(&m_lock);
    return path != nullptr && m_failures.count(path) != 0;
}

int FileCacheSystem::Request(LPCSTR url, LPSTR path, int pathSize, HWND window, UINT message, WPARAM wParam,
                             LPARAM lParam, BOOL force, BOOL computePath) {
    // A longer URL would be cut, and so fetch a different file.
    if (url == nullptr || std::strlen(url) > static_cast<std::size_t>(kMaxText)) return kUnavailable;
    std::string localPath;
    if (computePath) {
        {
            CCriticalSectionLock hold(&m_lock);
            localPath = m_paths.LocalPath(url, PathBufferSize(path, pathSize));
        }
        CopyToBuffer(localPath, path, pathSize);
    } else {
        localPath = BufferText(path, pathSize);
    }
    if (localPath.empty() || localPath.size() > static_cast<std::size_t>(kMaxText)) return kUnavailable;
    if (FileExists(localPath)) {
        if (!force) return kOnDisk;
        std::remove(localPath.c_str());  // only ever a file, never a directory
    }

    EnsureStarted();
    CCriticalSectionLock hold(&m_lock);
    if (IsRefusedLocked(localPath)) return kUnavailable;
    const FileCacheJob::Notification notification{window, message, wParam, lParam};
    int empty = -1;
    for (int i = 0; i < kJobSlots; ++i) {
        if (!m_jobs[i]) {
            if (empty < 0) empty = i;
        } else if (m_jobs[i]->LocalPath() == localPath) {
            m_jobs[i]->AddNotification(notification);
            return kPending;
        }
    }
    // A full table drops the request; the caller still hears 2 and waits for
    // a message that never comes.
    if (empty < 0) return kPending;
    auto job = std::make_unique<FileCacheJob>(url, localPath);
    job->AddNotification(notification);
    m_jobs[empty] = std::move(job);
    WakeWorkersLocked();
    return kPending;
}

int FileCacheSystem::GetState(LPCSTR url, LPSTR path, int pathSize) {
    std::string localPath;
    {
        CCriticalSectionLock hold(&m_lock);
        localPath = m_paths.LocalPath(url, PathBufferSize(path, pathSize));
        CopyToBuffer(localPath, path, pathSize);
        // A final failure is reported whatever its age: no job is queued for
        // the path until a later Request forgets the failure and asks again.
        if (localPath.empty() || m_failures.count(localPath) != 0) return kUnavailable;
    }
    return FileExists(localPath) ? kOnDisk : kPending;
}

int FileCacheSystem::NotifyWhenReady(LPCSTR url, LPCSTR path, HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
    const std::string localPath = path != nullptr ? BufferText(path, kMaxText + 1) : ComputePath(url);
    if (localPath.empty()) return 0;
    if (FileExists(localPath)) {
        if (window != nullptr) PostMessage(window, message, wParam, lParam);
        return 1;
    }
    CCriticalSectionLock hold(&m_lock);
    for (const std::unique_ptr<FileCacheJob>& job : m_jobs) {
        if (job && job->LocalPath() == localPath) {
            job->AddNotification(FileCacheJob::Notification{window, message, wParam, lParam});
            return 1;
        }
    }
    return 0;
}

void FileCacheSystem::EnsureStarted() {
    {
        CCriticalSectionLock hold(&m_lock);
        if (m_started || m_stop) return;
        m_started = true;
        FileCachePaths::MakeDirectories(m_paths.AvatarDirectory());
    }
    int started = 0;
    for (int i = 0; i < kWorkers; ++i)
        if (Start()) ++started;
    if (started == 0) return;  // no thread: the jobs wait, nothing to wait for
    for (;;) {
        {
            CCriticalSectionLock hold(&m_lock);
            if (m_runningWorkers > 0) return;
        }
        Sleep(kShutdownStep);
    }
}

bool FileCacheSystem::IsRefusedLocked(const std::string& path) {
    auto it = m_failures.find(path);
    if (it == m_failures.end()) return false;
    if (GetTickCount() - it->second < kRefusalPeriod) return true;
    m_failures.erase(it);
    return false;
}

void FileCacheSystem::Run() {
    int worker;
    {
        CCriticalSectionLock hold(&m_lock);
        worker = m_runningWorkers++;
    }
    for (;;) {
        int index = -1;
        std::string url;
        std::string localPath;
        unsigned wakeups = 0;
        {
            CCriticalSectionLock hold(&m_lock);
            if (m_stop || worker >= kWorkers) break;
            wakeups = m_wakeups;
            index = PickJobLocked();
            if (index >= 0) {
                m_jobs[index]->state = FileCacheJob::kDownloading;
                m_workerJob[worker] = index;
                url = m_jobs[index]->Url();
                localPath = m_jobs[index]->LocalPath();
            }
        }
        if (index < 0) {
            WaitForWork(wakeups);
            continue;
        }
        const bool success = Download(index, url, localPath);
        CCriticalSectionLock hold(&m_lock);
        FinishJobLocked(worker, index, success);
    }
    CCriticalSectionLock hold(&m_lock);
    --m_runningWorkers;
}

// Idle workers look again every kIdleSleep ms, and at once when a job is
// queued or the cache stops.
void FileCacheSystem::WaitForWork(unsigned seen) {
    std::unique_lock<std::mutex> hold(m_wakeMutex);
    m_wake.wait_for(hold, std::chrono::milliseconds(kIdleSleep), [&] { return m_wakeups != seen; });
}

void FileCacheSystem::WakeWorkersLocked() {
    ++m_wakeups;
    { std::lock_guard<std::mutex> hold(m_wakeMutex); }
    m_wake.notify_all();
}

int FileCacheSystem::PickJobLocked() const {
    for (FileCacheJob::State wanted : {FileCacheJob::kWaiting, FileCacheJob::kFailed})
        for (int i = 0; i < kJobSlots; ++i)
            if (m_jobs[i] && m_jobs[i]->state == wanted && !IsPathRunningLocked(m_jobs[i]->LocalPath())) return i;
    return -1;
}

bool FileCacheSystem::IsPathRunningLocked(const std::string& path) const {
    for (int index : m_workerJob)
        if (index >= 0 && m_jobs[index] && m_jobs[index]->LocalPath() == path) return true;
    return false;
}

bool FileCacheSystem::Download(int index, const std::string& url, const std::string& localPath) {
    if (FileExists(localPath)) return true;
    SocketHttpClient client;
    {
        // Published before Open, so that shutdown can abort a blocked connect
        // or response head as well as a blocked read.
        CCriticalSectionLock hold(&m_lock);
        if (m_stop) return false;
        m_jobs[index]->activeClient = &client;
        client.SetTimeouts(m_timeouts[0], m_timeouts[1], m_timeouts[2]);
    }
    bool success = false;
    const std::string temporary = TemporaryPath(localPath);
    int length = -1;  // a GET that reports the response's Content-Length
    if (client.Open(url.c_str(), nullptr, &length, nullptr)) {
        // Created only when no file has the name.
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0) {
            success = CopyBody(client, file, length);
            success = close(file) == 0 && success;
            success = success && std::rename(temporary.c_str(), localPath.c_str()) == 0;
            if (!success) std::remove(temporary.c_str());
        }
    }
    CCriticalSectionLock hold(&m_lock);
    m_jobs[index]->activeClient = nullptr;
    return success;
}

void FileCacheSystem::FinishJobLocked(int worker, int index, bool success) {
    m_workerJob[worker] = -1;
    std::unique_ptr<FileCacheJob>& job = m_jobs[index];
    if (success) {
        for (const FileCacheJob::Notification& note : job->Notifications())
            if (note.window != nullptr) PostMessage(note.window, note.message, note.wParam, note.lParam);
        job.reset();
        return;
    }
    job->state = FileCacheJob::kFailed;
    if (++job->attempts >= kMaxAttempts) {
        m_failures[job->LocalPath()] = GetTickCount();
        job.reset();
    }
}

bool FileCacheSystem::FileExists(const std::string& path) {
    // A directory opens for reading here; only a file counts.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}
