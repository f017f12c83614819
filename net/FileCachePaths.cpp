/*
 * Turns a URL into the local file path where the cache keeps it. URLs that start with the avatar
 * item base go to a hash bucket under the avatar directory, and every other URL goes to a
 * flattened name under the general directory. Directories come from the constructor, or from
 * ForInstallation, which uses the current user's install root from the registry and the running
 * program's directory. AvatarPath refuses a path too long for the caller's buffer, while
 * GeneralPath cuts it.
 */
#include "net/FileCachePaths.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/ModuleFileName.h"
#include "platform/WinReg.h"

namespace {

constexpr std::size_t kSchemeLength = 7;  // "http://"
constexpr char kInstallKey[] = "Software\\Tamarin\\Veldt\\Install";
constexpr char kAvatarSubdirectory[] = "Avatar/";
constexpr char kGeneralSubdirectory[] = "cachefiles/";

// Adds '/' only to a non-empty directory, so an empty one stays empty and paths stay relative;
// "cache" becomes "cache/".
std::string WithSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

// Turns separators and '_' into letters so that the whole URL forms a single file name; "a/b_c"
// becomes "aCbTc".
char MapUrlCharacter(char c) {
    switch (c) {
        case '/': return 'C';
        case ':': return 'A';
        case '\\': return 'B';
        case '_': return 'T';
        default: return c;
    }
}

}  // namespace

FileCachePaths::FileCachePaths(std::string avatarDirectory, std::string generalDirectory)
    : m_avatarDirectory(WithSeparator(std::move(avatarDirectory))),
      m_generalDirectory(WithSeparator(std::move(generalDirectory))) {}

FileCachePaths FileCachePaths::ForInstallation() {
    const std::string root = ReadInstallRoot();
    std::string avatar = root.empty() ? std::string() : WithSeparator(root) + kAvatarSubdirectory;
    return FileCachePaths(avatar, ProgramDirectory() + kGeneralSubdirectory);
}

std::string FileCachePaths::ReadInstallRoot() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kInstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    char value[1024] = {};
    // One byte is held back so the zero-filled buffer stays terminated even when the value fills
    // the rest.
    DWORD size = sizeof(value) - 1;
    DWORD type = 0;
    const LONG result = RegQueryValueExA(key, "root", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    // A value of any other type is not text, so it counts as no root.
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
    return std::string(value);
}

std::string FileCachePaths::ProgramDirectory() {
    char path[1024];
    if (GetModuleFileNameA(nullptr, path, sizeof(path)) == 0) return {};
    std::string program(path);
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

std::string FileCachePaths::LocalPath(const char* url, std::size_t bufferSize) const {
    if (url == nullptr || bufferSize == 0) return {};
    const std::string text(url);
    // LocalPath skips the scheme by length without checking it, so a shorter text is refused
    // first.
    if (text.size() < kSchemeLength) return {};
    if (!m_avatarItemBase.empty() && text.compare(0, m_avatarItemBase.size(), m_avatarItemBase) == 0)
        return AvatarPath(text, bufferSize);
    return GeneralPath(text, bufferSize);
}

int FileCachePaths::AvatarBucket(const std::string& fileName) {
    int hash = 0;
    for (std::size_t i = 0; i < fileName.size(); ++i)
        hash += static_cast<signed char>(fileName[i]) * static_cast<int>(i + 1);
    return hash & 63;
}

bool FileCachePaths::MakeDirectories(const std::string& directory) {
    if (directory.empty()) return true;
    // Starting at 1 skips the leading '/' of an absolute path, and failures on parts that already
    // exist are ignored because only the final stat decides.
    for (std::size_t slash = directory.find('/', 1); slash != std::string::npos; slash = directory.find('/', slash + 1))
        mkdir(directory.substr(0, slash).c_str(), 0777);
    if (directory.back() != '/') mkdir(directory.c_str(), 0777);
    struct stat info {};
    return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileCachePaths::AvatarPath(const std::string& url, std::size_t bufferSize) const {
    // When the URL has no '/', npos + 1 wraps to 0 and the whole URL becomes the file name.
    const std::string fileName = url.substr(url.rfind('/') + 1);
    // A name that is no file (nothing, or a directory reference) has no path.
    if (fileName.empty() || fileName == "." || fileName == "..") return {};
    const std::string bucket = m_avatarDirectory + std::to_string(AvatarBucket(fileName)) + "/";
    std::string path = bucket + fileName;
    // Cutting would give a different picture's name; such a path is refused.
    if (path.size() > bufferSize - 1) return {};
    MakeDirectories(bucket);
    return path;
}

std::string FileCachePaths::GeneralPath(const std::string& url, std::size_t bufferSize) const {
    // The bare scheme would name the directory itself.
    if (url.size() == kSchemeLength) return {};
    MakeDirectories(m_generalDirectory);
    std::string path = m_generalDirectory;
    for (std::size_t i = kSchemeLength; i < url.size(); ++i) path += MapUrlCharacter(url[i]);
    // Unlike an avatar path, a long general name is cut to bufferSize - 1 characters rather than
    // refused.
    if (path.size() > bufferSize - 1) path.resize(bufferSize - 1);
    return path;
}
