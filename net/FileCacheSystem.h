// Local cache of remote files and images. A caller asks for a URL and learns
// whether its file is on disk already; if not, a job is queued, one of three
// worker threads downloads it, and every window that asked is posted the
// message it chose once the file has arrived. Failed downloads are retried
// up to three attempts in all; a path that failed finally is refused for a
// while (kRefusalPeriod ms of the tick count).
//
// The cache is created idle, so that a program that never downloads pays
// nothing for it (the module creates one and then adopts the host's): the
// workers start, and the avatar directory is made, on the first Request or
// NotifyWhenReady. The host's instance replaces a module's own.
//
// Every access to the job table, the failure memory, the worker indexes, the
// running count and a job's active client happens under the one critical
// section; downloads run outside it.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <memory>
#include <string>

#include "action/CZelSingletonEx.h"
#include "net/FileCacheJob.h"
#include "net/FileCachePaths.h"
#include "net/WorkerThread.h"
#include "platform/CriticalSection.h"

class FileCacheSystem : public CZelSingletonEx<FileCacheSystem>, public WorkerThread {
public:
    enum Answer { kUnavailable = 0, kOnDisk = 1, kPending = 2 };

    static constexpr int kJobSlots = 512;
    static constexpr int kWorkers = 3;
    static constexpr int kMaxAttempts = 3;
    static constexpr DWORD kRefusalPeriod = 300000;
    // Text limit of a URL or local path, and the size of a path buffer.
    static constexpr int kMaxText = 1023;

    // The directories of this installation (FileCachePaths::ForInstallation).
    FileCacheSystem();
    // Directories chosen by the caller (tests, tools).
    explicit FileCacheSystem(FileCachePaths paths);
    // Stops the workers, aborting running downloads, and frees every job.
    ~FileCacheSystem() override;
    FileCacheSystem(const FileCacheSystem&) = delete;
    FileCacheSystem& operator=(const FileCacheSystem&) = delete;

    // Asks for the file of `url`. With `computePath` its local path is
    // computed into `path` (`pathSize` characters); otherwise the path
    // already in `path` is used. With `force` an existing file is deleted
    // and fetched again. 1: on disk; 2: queued or running, `window` will be
    // posted `message` with the two parameters once it arrives (also the
    // answer when the job table is full and the request was dropped: then no
    // message ever comes); 0: no path, or the path failed finally less than
    // kRefusalPeriod ms ago.
    int Request(LPCSTR url, LPSTR path, int pathSize, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                BOOL force, BOOL computePath);
    // The local path of `url` into `path`; 0 when it has none or its final
    // failure is remembered (however old: only Request forgets it), 1 when
    // the file is on disk, else 2.
    int GetState(LPCSTR url, LPSTR path, int pathSize);
    // Posts the message at once when the file of `url` (at `path`, or the
    // computed path when null) is on disk, else adds it to the file's queued
    // or running job: 1. 0 when there is no such job.
    int NotifyWhenReady(LPCSTR url, LPCSTR path, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Time-outs in milliseconds of each download's connect, send and
    // receives (SocketHttpClient::SetTimeouts), for downloads started later;
    // by default the client's own.
    void SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs);

    // Avatar item pictures are the URLs under this address; the default is
    // FileCachePaths::kDefaultAvatarItemBase.
    void SetAvatarItemBase(LPCSTR base);
    // The local path of `url` (empty when it has none), creating its
    // directory.
    std::string ComputePath(LPCSTR url);
    // Whether a final failure of `path` is remembered (whatever its age).
    bool HasFailure(LPCSTR path);

protected:
    void Run() override;

private:
    // Starts the workers on first use and waits until one runs.
    void EnsureStarted();
    // The recent-failure check of step 3 of Request; under the lock.
    bool IsRefusedLocked(const std::string& path);
    int PickJobLocked() const;
    bool IsPathRunningLocked(const std::string& path) const;
    // Downloads one job; true when its file is in place.
    bool Download(int index, const std::string& url, const std::string& localPath);
    void FinishJobLocked(int worker, int index, bool success);
    // An idle worker's wait: until a wake-up after `seen` or the idle period.
    void WaitForWork(unsigned seen);
    void WakeWorkersLocked();
    static bool FileExists(const std::string& path);

    CRITICAL_SECTION m_lock;
    FileCachePaths m_paths;
    std::array<std::unique_ptr<FileCacheJob>, kJobSlots> m_jobs;
    std::map<std::string, DWORD> m_failures;
    std::array<int, kWorkers> m_workerJob;
    int m_runningWorkers = 0;
    bool m_stop = false;
    bool m_started = false;
    DWORD m_timeouts[3];  // connect, send, receive
    // Counts the wake-ups of idle workers; changed under m_lock and read
    // under m_wakeMutex too.
    std::atomic<unsigned> m_wakeups{0};
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
};
