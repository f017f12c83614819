#include "platform/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kUtf16Name = "UTF-16LE";

// One converter per thread and direction; iconv descriptors are not
// thread-safe and are costly to open for every short string.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in whole; an invalid input sequence or an unconvertible
    // character is replaced by `replacement` and skipped by `skipUnit` bytes.
    bool Run(const char* in, size_t inLen, std::vector<char>& out, const char* replacement, size_t replLen,
             size_t skipUnit) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) return false;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        out.resize(inLen * 4 + 16);
        char* src = const_cast<char*>(in);
        size_t srcLeft = inLen;
        size_t used = 0;
        while (srcLeft > 0) {
            char* dst = out.data() + used;
            size_t dstLeft = out.size() - used;
            size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            used = out.size() - dstLeft;
            if (r != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL: write the replacement and step over the unit.
            if (out.size() - used < replLen) out.resize(out.size() * 2);
            std::memcpy(out.data() + used, replacement, replLen);
            used += replLen;
            size_t step = skipUnit < srcLeft ? skipUnit : srcLeft;
            src += step;
            srcLeft -= step;
        }
        out.resize(used);
        return true;
    }

private:
    iconv_t m_cd;
};

Converter& ToUtf16(UINT codePage) {
    thread_local Converter ansi(kUtf16Name, "CP949");
    thread_local Converter utf8(kUtf16Name, "UTF-8");
    return codePage == CP_UTF8 ? utf8 : ansi;
}

Converter& FromUtf16(UINT codePage) {
    thread_local Converter ansi("CP949", kUtf16Name);
    thread_local Converter utf8("UTF-8", kUtf16Name);
    return codePage == CP_UTF8 ? utf8 : ansi;
}

bool IsAscii(const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}

bool IsAscii(const WCHAR* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] >= 0x80) return false;
    return true;
}

std::u16string Widen(UINT codePage, const char* src, size_t len) {
    std::u16string result;
    if (IsAscii(src, len)) {
        result.assign(src, src + len);
        return result;
    }
    std::vector<char> out;
    static const char kQuestion[2] = {'?', 0};
    if (!ToUtf16(codePage).Run(src, len, out, kQuestion, 2, 1)) return result;
    result.resize(out.size() / 2);
    std::memcpy(result.data(), out.data(), result.size() * 2);
    return result;
}

std::string Narrow(UINT codePage, const WCHAR* src, size_t len) {
    std::string result;
    if (IsAscii(src, len)) {
        result.assign(src, src + len);
        return result;
    }
    std::vector<char> out;
    if (!FromUtf16(codePage).Run(reinterpret_cast<const char*>(src), len * 2, out, "?", 1, 2)) return result;
    result.assign(out.begin(), out.end());
    return result;
}

template <class Ch>
size_t InputLength(const Ch* src, int count) {
    if (count >= 0) return static_cast<size_t>(count);
    size_t n = 0;
    while (src[n] != 0) ++n;
    return n + 1;  // the terminating zero is converted as well
}

template <class Out, class Str>
int CopyOut(const Str& converted, Out* dst, int capacity) {
    int needed = static_cast<int>(converted.size());
    if (capacity == 0) return needed;
    if (dst == nullptr || capacity < needed) return 0;
    std::memcpy(dst, converted.data(), converted.size() * sizeof(Out));
    return needed;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR src, int cbMultiByte, LPWSTR dst, int cchWideChar) {
    if (src == nullptr || cbMultiByte == 0 || cchWideChar < 0) return 0;
    std::u16string wide = Widen(codePage, src, InputLength(src, cbMultiByte));
    return CopyOut(wide, dst, cchWideChar);
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int cchWideChar, LPSTR dst, int cbMultiByte, LPCSTR,
                        BOOL*) {
    if (src == nullptr || cchWideChar == 0 || cbMultiByte < 0) return 0;
    std::string narrow = Narrow(codePage, src, InputLength(src, cchWideChar));
    return CopyOut(narrow, dst, cbMultiByte);
}

std::u16string AnsiToUtf16(const std::string& text) { return Widen(CP_ACP, text.data(), text.size()); }
std::string Utf16ToAnsi(const std::u16string& text) { return Narrow(CP_ACP, text.data(), text.size()); }
std::u16string Utf8ToUtf16(const std::string& text) { return Widen(CP_UTF8, text.data(), text.size()); }
std::string Utf16ToUtf8(const std::u16string& text) { return Narrow(CP_UTF8, text.data(), text.size()); }
std::string AnsiToUtf8(const std::string& text) { return Utf16ToUtf8(AnsiToUtf16(text)); }
std::string Utf8ToAnsi(const std::string& text) { return Utf16ToAnsi(Utf8ToUtf16(text)); }
