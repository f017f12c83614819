#include "net/HttpUrl.h"

#include <strings.h>

#include <cstring>

namespace {

constexpr char kScheme[] = "http://";
constexpr std::size_t kSchemeLength = sizeof(kScheme) - 1;
constexpr int kMaxPort = 65535;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Reads the decimal port at `text`; stops at the first non-digit. Anything
// but a number 1..65535 gives 0. Accumulation stops above the range, so a
// long run of digits cannot overflow.
int ReadPort(const char* text) {
    int value = 0;
    bool any = false;
    for (; IsDigit(*text); ++text) {
        any = true;
        if (value <= kMaxPort) value = value * 10 + (*text - '0');
    }
    return any && value >= 1 && value <= kMaxPort ? value : 0;
}

bool IsHostCharacter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || IsDigit(ch) || ch == '.' || ch == '-' || ch == '_';
}

// Bytes above 0x7F stay: paths in the system code page are sent as they are.
bool IsPathCharacter(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte > 0x20 && byte != 0x7F;
}

}  // namespace

bool HttpUrl::IsUsable() const {
    if (host.empty() || port == 0) return false;
    for (char ch : host)
        if (!IsHostCharacter(ch)) return false;
    for (char ch : path)
        if (!IsPathCharacter(ch)) return false;
    return true;
}

HttpUrl HttpUrl::Split(const char* url) {
    HttpUrl parts;
    if (url == nullptr) return parts;
    if (strncasecmp(url, kScheme, kSchemeLength) == 0) url += kSchemeLength;

    std::size_t hostLength = std::strcspn(url, ":/");
    parts.host.assign(url, hostLength < kMaxHost ? hostLength : kMaxHost);
    const char* rest = url + hostLength;

    if (*rest == ':') {
        parts.port = ReadPort(rest + 1);
        rest = std::strchr(rest, '/');
    }
    if (rest != nullptr && *rest == '/') parts.path = rest;
    return parts;
}
