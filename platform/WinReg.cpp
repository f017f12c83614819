#include "platform/WinReg.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/HandleTable.h"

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

std::string Fold(const std::string& text) {
    std::string folded = text;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// Texts are 8-bit text in any code page, while the file is JSON (UTF-8):
// bytes outside printable ASCII, and '%' itself, are written as %XX.
std::string Escape(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '%') {
            text += static_cast<char>(c);
        } else {
            text += '%';
            text += kHex[c >> 4];
            text += kHex[c & 15];
        }
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A '%' not followed by two hexadecimal digits stands for itself.
std::string Unescape(const std::string& text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

struct Value {
    std::string name;
    DWORD type = REG_SZ;
    std::string data;
};

struct Key {
    std::string path;
    std::map<std::string, Value> values;  // by folded name
};

// Keys by folded path. The root ("") always exists and is not stored
// unless it holds values.
using Hive = std::map<std::string, Key>;

// Reads one key's values; false when the shape is not the expected one.
bool ReadKey(const nlohmann::json& values, Key& key) {
    if (!values.is_object()) return false;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const nlohmann::json& entry = it.value();
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("data")) return false;
        const nlohmann::json& type = entry["type"];
        const nlohmann::json& data = entry["data"];
        if (!type.is_number_unsigned() || !data.is_string()) return false;
        DWORD kind = type.get<DWORD>();
        if (kind != REG_SZ && kind != REG_EXPAND_SZ && kind != REG_DWORD) return false;
        Value value{Unescape(it.key()), kind, Unescape(data.get<std::string>())};
        if (kind == REG_DWORD && value.data.size() != sizeof(DWORD)) return false;
        key.values[Fold(value.name)] = value;
    }
    return true;
}

// The hive in the file; empty when the file is missing or not a hive.
Hive LoadHive(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Hive();
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Hive();
    Hive hive;
    for (auto it = json.begin(); it != json.end(); ++it) {
        Key key;
        key.path = Unescape(it.key());
        if (!ReadKey(it.value(), key)) return Hive();
        Key& stored = hive[Fold(key.path)];
        if (stored.path.empty()) stored.path = key.path;
        for (auto& [name, value] : key.values) stored.values[name] = value;
    }
    return hive;
}

std::string HiveText(const Hive& hive) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [folded, key] : hive) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& [name, value] : key.values)
            values[Escape(value.name)] = {{"type", value.type}, {"data", Escape(value.data)}};
        json[Escape(key.path)] = values;
    }
    return json.dump(1) + "\n";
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

// Writes the hive to a temporary file and renames it over the hive file.
bool SaveHive(const std::string& path, const Hive& hive) {
    std::string temporary = path + ".tmp" + std::to_string(getpid());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, HiveText(hive)) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && rename(temporary.c_str(), path.c_str()) == 0) return true;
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
    Hive hive = LoadHive(file);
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
    Hive hive = LoadHive(file);
    bool created = !KeyExists(hive, path);
    if (created) {
        AddKeyWithParents(hive, path);
        if (!SaveHive(file, hive)) return ERROR_ACCESS_DENIED;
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
    Hive hive = LoadHive(file);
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
    Hive hive = LoadHive(file);
    if (!path.empty()) AddKeyWithParents(hive, path);
    Key& stored = hive[Fold(path)];
    auto existing = stored.values.find(Fold(value.name));
    if (existing != stored.values.end()) value.name = existing->second.name;
    stored.values[Fold(value.name)] = value;
    return SaveHive(file, hive) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    return Handles().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
