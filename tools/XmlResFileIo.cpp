#include "tools/XmlResFileIo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Owns a descriptor for the length of one operation.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now, reporting the error a delayed write may surface here.
    bool Close() {
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const std::vector<char>& bytes, int& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            error = put < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

bool ReadAll(int fd, std::vector<char>& bytes, bool& tooLarge, int& error) {
    char chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            return false;
        }
        if (got == 0) return true;
        if (bytes.size() + static_cast<size_t>(got) > XmlResFileIo::kMaxInput) {
            tooLarge = true;
            return false;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

// The descriptor of this process that a name such as /dev/stdout or
// /dev/fd/3 stands for, or -1. Writing to it directly keeps its position and
// append mode, where opening the name again would start at the beginning.
int DescriptorNamed(const std::string& path) {
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        std::string digits = path.rfind(prefix, 0) == 0 ? path.substr(std::strlen(prefix)) : std::string();
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        int fd = std::atoi(digits.c_str());
        return ::fcntl(fd, F_GETFD) >= 0 ? fd : -1;
    }
    return -1;
}

// Names under /proc stand for objects of a process: written in place.
bool NamesAProcessObject(const std::string& path) { return path.rfind("/proc/", 0) == 0; }

// A device, a pipe or a descriptor of this process: written as it is, never
// truncated by name, created or removed.
bool WriteInPlace(const std::string& path, const std::vector<char>& bytes, std::string& error) {
    int code = 0;
    int named = DescriptorNamed(path);
    if (named >= 0) {
        WriteAll(named, bytes, code);
    } else {
        Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        code = fd.Get() < 0 ? errno : 0;
        if (code == 0 && WriteAll(fd.Get(), bytes, code) && !fd.Close()) code = errno;
    }
    if (code == 0) return true;
    error = "cannot write " + path + ": " + Reason(code);
    return false;
}

// The mode a new file gets from the process's file creation mask.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the temporary file its mode (and, where allowed, owner) and its
// bytes, on disk; 0 or the error.
int FillTemporary(int fd, const struct stat* existing, const std::vector<char>& bytes) {
    if (existing != nullptr && ::geteuid() == 0) (void)::fchown(fd, existing->st_uid, existing->st_gid);
    if (::fchmod(fd, existing != nullptr ? existing->st_mode & 07777 : NewFileMode()) != 0) return errno;
    int code = 0;
    if (!WriteAll(fd, bytes, code)) return code;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Writes a temporary file beside `target` and renames it over it. `shown`
// is the path as the user named it, for messages; `existing` describes the
// file replaced (null when there is none), whose mode the new one keeps.
bool ReplaceRegular(const std::string& shown, const std::string& target, const struct stat* existing,
                    const std::vector<char>& bytes, std::string& error) {
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = folder + "." + name + ".xmlres-XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        error = "cannot write " + shown + ": " + Reason(errno);
        return false;
    }
    int code = FillTemporary(fd.Get(), existing, bytes);
    if (code == 0 && !fd.Close()) code = errno;
    if (code == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) code = errno;
    if (code == 0) return true;
    ::unlink(temporary.c_str());
    error = "cannot write " + shown + ": " + Reason(code);
    return false;
}

}  // namespace

bool XmlResFileIo::Read(const std::string& path, std::vector<char>& bytes, std::string& error) {
    bytes.clear();
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        error = "cannot open " + path + ": " + Reason(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = "cannot read " + path + ": it is a directory";
        return false;
    }
    bool tooLarge = false;
    int code = 0;
    if (ReadAll(fd.Get(), bytes, tooLarge, code)) return true;
    error = tooLarge ? "cannot read " + path + ": larger than " + std::to_string(kMaxInput >> 20) + " MiB"
                     : "cannot read " + path + ": " + Reason(code);
    bytes.clear();
    return false;
}

bool XmlResFileIo::Write(const std::string& path, const std::vector<char>& bytes, std::string& error) {
    struct stat link;
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return ReplaceRegular(path, path, nullptr, bytes, error);
        error = "cannot write " + path + ": " + Reason(errno);
        return false;
    }
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        error = "cannot write " + path + ": " + Reason(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = "cannot write " + path + ": it is a directory";
        return false;
    }
    if (!S_ISREG(info.st_mode) || DescriptorNamed(path) >= 0 || NamesAProcessObject(path))
        return WriteInPlace(path, bytes, error);
    // A link to a regular file stays a link: the file it leads to is replaced.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        error = "cannot write " + path + ": " + Reason(errno);
        return false;
    }
    std::string target = resolved;
    std::free(resolved);
    return ReplaceRegular(path, target, &info, bytes, error);
}
