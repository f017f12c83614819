#include "platform/WinReg.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/HandleTable.h"
#include "platform/RegistryHiveText.h"

// An open key: its path below the root, as spelt in the hive, and the
// access it was opened with. Handles are numbers that stand for one; the
// key itself stays in the table below.
struct RegistryKeyHandle {
    std::string path;
    REGSAM access = 0;
};

namespace {

// ---- the hive file ----

std::string HivePath() {
    const char* configured = std::getenv("TETRAD_REGISTRY");
    if (configured != nullptr && *configured != '\0') return configured;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') return std::string();
    return std::string(home) + "/.config/tetrad/registry";
}

// Creates every missing directory above `path`; false when one cannot be.
bool MakeParentDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string directory = path.substr(0, slash);
        if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

using Hive = RegistryHive;
using Key = RegistryKey;
using Value = RegistryValue;

std::string Fold(const std::string& text) { return FoldRegistryName(text); }

// The hive file as one call found it.
struct LoadedHive {
    enum class File {
        kWhole,       // missing, empty, or read in full
        kDamaged,     // some of it was left out: set aside before a write
        kUnreadable,  // there but not readable: never written over
    };
    Hive hive;
    File file = File::kWhole;
    std::string text;  // the bytes of a damaged file
};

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

// The hive in the file, with every well-formed key and value of a damaged
// one. A missing or unreadable file reads as an empty hive.
LoadedHive LoadHive(const std::string& path) {
    LoadedHive loaded;
    std::string text;
    bool missing = false;
    if (!ReadWholeFile(path, text, missing)) {
        if (!missing) loaded.file = LoadedHive::File::kUnreadable;
        return loaded;
    }
    if (text.empty()) return loaded;
    if (!ReadRegistryHive(text, loaded.hive)) {
        loaded.file = LoadedHive::File::kDamaged;
        loaded.text = std::move(text);
    }
    return loaded;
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

// Keeps the bytes of a damaged hive file beside it, named after the hive
// file, ".damaged-" and the local time (with a count when that name is
// taken), so that values the reader could not make out can still be
// recovered by hand.
bool SetAside(const std::string& path, const std::string& text) {
    time_t now = time(nullptr);
    tm local{};
    char stamp[32] = "unknown-time";
    if (localtime_r(&now, &local) != nullptr) strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".damaged-" + stamp;
    for (int count = 1; count <= 100; ++count) {
        std::string aside = count == 1 ? base : base + "-" + std::to_string(count);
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
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid <= 0 || pid == getpid() || ProcessRuns(pid)) continue;
        unlinkat(dirfd(directory), name.c_str(), 0);
    }
    closedir(directory);
}

// Writes the hive to a temporary file and renames it over the hive file. A
// damaged file is set aside first; an unreadable one is never replaced.
// Called with the hive locked for writing.
bool SaveHive(const std::string& path, const LoadedHive& loaded, const Hive& hive) {
    if (loaded.file == LoadedHive::File::kUnreadable) return false;
    RemoveStaleTemporaries(path);
    std::string temporary = path + ".tmp" + std::to_string(getpid());
    if (!WriteNewFile(temporary, RegistryHiveText(hive), true)) return false;
    if ((loaded.file != LoadedHive::File::kDamaged || SetAside(path, loaded.text)) &&
        rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

// The advisory lock of the hive, held for one call. It is taken on a
// separate lock file, since the hive file itself is replaced by renaming.
class HiveLock {
public:
    HiveLock(const std::string& path, bool exclusive) {
        if (path.empty() || !MakeParentDirectories(path)) return;
        m_fd = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) return;
        int result;
        do {
            result = flock(m_fd, exclusive ? LOCK_EX : LOCK_SH);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~HiveLock() {
        if (m_fd >= 0) close(m_fd);  // closing releases the lock
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool KeyExists(const Hive& hive, const std::string& path) {
    if (path.empty()) return true;
    std::string folded = Fold(path);
    if (hive.count(folded) != 0) return true;
    // A key whose subkeys were written by hand without it.
    auto below = hive.lower_bound(folded + "\\");
    return below != hive.end() && below->first.compare(0, folded.size() + 1, folded + "\\") == 0;
}

// The spelling of `path` as stored, or `path` when it is not stored.
std::string StoredPath(const Hive& hive, const std::string& path) {
    auto found = hive.find(Fold(path));
    return found != hive.end() ? found->second.path : path;
}

// ---- handles ----

using KeyHandles = HandleTable<HKEY, RegistryKeyHandle>;

// The open keys of this binary. Handles are never handed out twice, so a
// closed handle stays invalid; their range stays clear of the root's handle.
// A static object: it goes with its binary, so a module's table is freed
// when the module unloads (keys are opened and closed within one call).
KeyHandles& Handles() {
    static KeyHandles table(0x00A00004, 4);
    return table;
}

// The path and access behind a handle; false for a handle that is neither
// the root nor open.
bool Resolve(HKEY key, std::string& path, REGSAM& access) {
    if (key == HKEY_CURRENT_USER) {
        path.clear();
        access = KEY_ALL_ACCESS;
        return true;
    }
    RegistryKeyHandle open;
    if (!Handles().Find(key, &open)) return false;
    path = open.path;
    access = open.access;
    return true;
}

HKEY NewHandle(const std::string& path, REGSAM access) { return Handles().Add(RegistryKeyHandle{path, access}); }

// `base` joined with `subKey`. Subkey paths are relative: no leading
// backslash and no empty component; a trailing backslash is dropped.
bool JoinPath(const std::string& base, LPCSTR subKey, std::string& path) {
    std::string sub = subKey != nullptr ? subKey : "";
    while (!sub.empty() && sub.back() == '\\') sub.pop_back();
    if (!sub.empty() && sub.front() == '\\') return false;
    if (sub.find("\\\\") != std::string::npos) return false;
    path = sub.empty() ? base : base.empty() ? sub : base + "\\" + sub;
    return true;
}

// Resolves `key` and `subKey` into a path; an error result on failure.
LONG TargetPath(HKEY key, LPCSTR subKey, std::string& path) {
    std::string base;
    REGSAM access = 0;
    if (!Resolve(key, base, access)) return ERROR_INVALID_HANDLE;
    return JoinPath(base, subKey, path) ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
}

// Adds `path` and its missing parents to the hive; true when `path` was new.
bool AddKeyWithParents(Hive& hive, const std::string& path) {
    bool created = false;
    for (size_t end = 0; end != std::string::npos;) {
        end = path.find('\\', end + 1);
        std::string prefix = path.substr(0, end);
        Key& key = hive[Fold(prefix)];
        created = key.path.empty();
        if (created) key.path = prefix;
    }
    return created;
}

std::string ValueName(LPCSTR name) { return name != nullptr ? name : ""; }

}  // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM desired, HKEY* result) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::string path;
    LONG status = TargetPath(key, subKey, path);
    if (status != ERROR_SUCCESS) return status;
    std::string file = HivePath();
    HiveLock lock(file, false);
    if (!lock.Held()) return ERROR_ACCESS_DENIED;
    Hive hive = LoadHive(file).hive;
    if (!KeyExists(hive, path)) return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(StoredPath(hive, path), desired);
    return *result != nullptr ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;  // no handle left to give
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM desired, LPVOID, HKEY* result,
                     DWORD* disposition) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::string path;
    LONG status = TargetPath(key, subKey, path);
    if (status != ERROR_SUCCESS) return status;
    std::string file = HivePath();
    HiveLock lock(file, true);
    if (!lock.Held()) return ERROR_ACCESS_DENIED;
    LoadedHive loaded = LoadHive(file);
    Hive& hive = loaded.hive;
    bool created = !KeyExists(hive, path);
    if (created) {
        AddKeyWithParents(hive, path);
        if (!SaveHive(file, loaded, hive)) return ERROR_ACCESS_DENIED;
    }
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(StoredPath(hive, path), desired);
    return *result != nullptr ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;  // no handle left to give
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize) {
    std::string path;
    REGSAM access = 0;
    if (!Resolve(key, path, access)) return ERROR_INVALID_HANDLE;
    if ((access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
    std::string file = HivePath();
    HiveLock lock(file, false);
    if (!lock.Held()) return ERROR_ACCESS_DENIED;
    Hive hive = LoadHive(file).hive;
    auto stored = hive.find(Fold(path));
    if (stored == hive.end()) return ERROR_FILE_NOT_FOUND;
    auto found = stored->second.values.find(Fold(ValueName(valueName)));
    if (found == stored->second.values.end()) return ERROR_FILE_NOT_FOUND;
    const Value& value = found->second;
    if (value.data.size() >= 0xFFFFFFFFu) return ERROR_MORE_DATA;
    // Strings count their terminating zero; a number is its bytes alone.
    DWORD needed = static_cast<DWORD>(value.data.size() + (value.type == REG_DWORD ? 0 : 1));
    if (type != nullptr) *type = value.type;
    if (data == nullptr) {
        if (dataSize != nullptr) *dataSize = needed;
        return ERROR_SUCCESS;
    }
    if (*dataSize < needed) {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.data.c_str(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
    std::string path;
    REGSAM access = 0;
    if (!Resolve(key, path, access)) return ERROR_INVALID_HANDLE;
    if ((access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_DWORD) return ERROR_INVALID_PARAMETER;
    if (data == nullptr && dataSize != 0) return ERROR_INVALID_PARAMETER;
    if (type == REG_DWORD && (data == nullptr || dataSize < sizeof(DWORD))) return ERROR_INVALID_PARAMETER;
    const char* bytes = reinterpret_cast<const char*>(data);
    size_t length = type == REG_DWORD ? sizeof(DWORD) : data != nullptr ? strnlen(bytes, dataSize) : 0;
    Value value{ValueName(valueName), type, std::string(bytes != nullptr ? bytes : "", length)};
    std::string file = HivePath();
    HiveLock lock(file, true);
    if (!lock.Held()) return ERROR_ACCESS_DENIED;
    LoadedHive loaded = LoadHive(file);
    Hive& hive = loaded.hive;
    if (!path.empty()) AddKeyWithParents(hive, path);
    Key& stored = hive[Fold(path)];
    auto existing = stored.values.find(Fold(value.name));
    if (existing != stored.values.end()) value.name = existing->second.name;
    stored.values[Fold(value.name)] = value;
    return SaveHive(file, loaded, hive) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    return Handles().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
