#include "platform/WinReg.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/HandleTable.h"
#include "platform/RegistryHiveFile.h"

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

using Hive = RegistryHive;
using Key = RegistryKey;
using Value = RegistryValue;

std::string Fold(const std::string& text) { return FoldRegistryName(text); }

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
    RegistryHiveFile file(HivePath(), RegistryHiveFile::Access::kRead);
    if (file.Status() != ERROR_SUCCESS) return file.Status();
    const Hive& hive = file.Hive();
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
    RegistryHiveFile file(HivePath(), RegistryHiveFile::Access::kWrite);
    if (file.Status() != ERROR_SUCCESS) return file.Status();
    Hive& hive = file.Hive();
    bool created = !KeyExists(hive, path);
    if (created) {
        AddKeyWithParents(hive, path);
        status = file.Save();
        if (status != ERROR_SUCCESS) return status;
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
    RegistryHiveFile file(HivePath(), RegistryHiveFile::Access::kRead);
    if (file.Status() != ERROR_SUCCESS) return file.Status();
    const Hive& hive = file.Hive();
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
    // Read under the write lock: the change applies to the file as the last
    // write left it.
    RegistryHiveFile file(HivePath(), RegistryHiveFile::Access::kWrite);
    if (file.Status() != ERROR_SUCCESS) return file.Status();
    Hive& hive = file.Hive();
    if (!path.empty()) AddKeyWithParents(hive, path);
    Key& stored = hive[Fold(path)];
    auto existing = stored.values.find(Fold(value.name));
    if (existing != stored.values.end()) value.name = existing->second.name;
    stored.values[Fold(value.name)] = value;
    return file.Save();
}

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    return Handles().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
