#include "platform/RegistryHiveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/WinReg.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kDefaultLockTimeout{10000};

// How long a call waits for the hive's lock.
std::chrono::milliseconds LockTimeout() {
    const char* configured = std::getenv("TETRAD_REGISTRY_LOCK_TIMEOUT");
    if (configured == nullptr || *configured == '\0') return kDefaultLockTimeout;
    char* end = nullptr;
    errno = 0;
    long long milliseconds = std::strtoll(configured, &end, 10);
    if (errno != 0 || *end != '\0' || milliseconds < 0) return kDefaultLockTimeout;
    return std::chrono::milliseconds(milliseconds);
}

// Creates every missing directory above `path`; false when one cannot be.
bool MakeParentDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string directory = path.substr(0, slash);
        if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The folder of `path`, ending in '/', and the file's name in it.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"./", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Takes `operation` (LOCK_SH or LOCK_EX) on `fd`, trying again with short
// pauses until `timeout` has passed. The kernel has no timed wait for such
// locks, and a blocking wait could not be given up.
LONG WaitForLock(int fd, int operation, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::chrono::microseconds pause{50};
    for (;;) {
        if (flock(fd, operation | LOCK_NB) == 0) return ERROR_SUCCESS;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return ERROR_ACCESS_DENIED;
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return ERROR_LOCK_VIOLATION;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds{2000});
    }
}

// Reads the whole file into `text`; false when it is there but cannot be
// read (`missing` tells when it is not there).
bool ReadWholeFile(const std::string& path, std::string& text, bool& missing) {
    missing = false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        missing = errno == ENOENT;
        return false;
    }
    char buffer[8192];
    bool ok = true;
    for (;;) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return ok;
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

// Writes `text` to a new file at `path` and flushes it to the disk; a
// file already there is an error unless `replace`.
bool WriteNewFile(const std::string& path, const std::string& text, bool replace) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL);
    int fd = open(path.c_str(), flags, 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) unlink(path.c_str());
    return ok;
}

// Flushes the names in `folder` (a rename into it) to the disk. A file
// system that cannot flush a folder (EINVAL) has nothing to flush.
bool FlushFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return ok;
}

// Keeps the bytes of a damaged hive file beside it, named after the hive
// file, ".damaged-" and the local time (with a count when that name is
// taken), so that values the reader could not make out can still be
// recovered by hand. A second name for the file itself keeps them at once
// and whole; where the file system has no such names, they are copied.
bool SetAside(const std::string& path, const std::string& text) {
    time_t now = time(nullptr);
    tm local{};
    char stamp[32] = "unknown-time";
    if (localtime_r(&now, &local) != nullptr) strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".damaged-" + stamp;
    bool linkable = true;
    for (int count = 1; count <= 100; ++count) {
        std::string aside = count == 1 ? base : base + "-" + std::to_string(count);
        if (linkable) {
            if (link(path.c_str(), aside.c_str()) == 0) return true;
            if (errno == EEXIST) continue;
            linkable = false;
        }
        if (WriteNewFile(aside, text, false)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// Whether a process with this id runs (a process of another user counts).
bool ProcessRuns(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

// Removes the temporary files that writers ended before renaming them
// ("<hive file>.tmp<process id>"). Called with the hive locked for writing,
// when no writer is between writing its file and renaming it; files of
// processes that still run are left alone all the same.
void RemoveStaleTemporaries(const std::string& path) {
    auto [folder, name] = SplitPath(path);
    std::string prefix = name + ".tmp";
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory)) {
        std::string found = entry->d_name;
        if (found.size() <= prefix.size() || found.size() > prefix.size() + 9 ||
            found.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits = found.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid <= 0 || pid == getpid() || ProcessRuns(pid)) continue;
        unlinkat(dirfd(directory), found.c_str(), 0);
    }
    closedir(directory);
}

}  // namespace

RegistryHiveFile::RegistryHiveFile(std::string path, Access access) : m_path(std::move(path)), m_access(access) {
    m_status = Lock();
    if (m_status == ERROR_SUCCESS) Load();
}

RegistryHiveFile::~RegistryHiveFile() {
    if (m_lock >= 0) close(m_lock);  // closing releases the lock
}

LONG RegistryHiveFile::Lock() {
    if (m_path.empty() || !MakeParentDirectories(m_path)) return ERROR_ACCESS_DENIED;
    m_lock = open((m_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0) return ERROR_ACCESS_DENIED;
    return WaitForLock(m_lock, m_access == Access::kWrite ? LOCK_EX : LOCK_SH, LockTimeout());
}

void RegistryHiveFile::Load() {
    std::string text;
    bool missing = false;
    if (!ReadWholeFile(m_path, text, missing)) {
        if (!missing) m_file = File::kUnreadable;
        return;
    }
    if (text.empty()) return;
    if (!ReadRegistryHive(text, m_hive)) {
        m_file = File::kDamaged;
        m_damagedText = std::move(text);
    }
}

LONG RegistryHiveFile::Save() {
    if (m_status != ERROR_SUCCESS || m_access != Access::kWrite) return ERROR_ACCESS_DENIED;
    if (m_file == File::kUnreadable) return ERROR_ACCESS_DENIED;
    RemoveStaleTemporaries(m_path);
    std::string temporary = m_path + ".tmp" + std::to_string(getpid());
    if (!WriteNewFile(temporary, RegistryHiveText(m_hive), true)) return ERROR_ACCESS_DENIED;
    if ((m_file == File::kDamaged && !SetAside(m_path, m_damagedText)) ||
        rename(temporary.c_str(), m_path.c_str()) != 0) {
        unlink(temporary.c_str());
        return ERROR_ACCESS_DENIED;
    }
    // The new file is in place; what it held before is kept aside.
    m_file = File::kWhole;
    m_damagedText.clear();
    return FlushFolder(SplitPath(m_path).first) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}
