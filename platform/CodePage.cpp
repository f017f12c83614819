#include "platform/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kUtf16Name = "UTF-16LE";

// How a converter splits its input into characters when the text has errors:
// `unit` gives the length of the character at p (left > 0 bytes remain), and
// `skip` how many bytes one replacement stands for when it does not convert.
struct Splitter {
    size_t (*unit)(const char* p, size_t left);
    size_t (*skip)(const char* p, size_t left);
};

// One converter per thread and direction; iconv descriptors are not
// thread-safe and are costly to open for every short string.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (Usable()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input. Text with errors is converted again character
    // by character: iconv does not reliably stop at the start of a bad
    // sequence (its code page 949 decoder steps over an unassigned pair before
    // reporting it), so the bad character is found by the splitter instead,
    // and each becomes one `replacement`.
    bool Run(const char* in, size_t inLen, std::vector<char>& out, const char* replacement, size_t replLen,
             const Splitter& split) {
        if (!Usable()) return false;
        if (ConvertAll(in, inLen, out)) return true;
        out.clear();
        size_t pos = 0;
        while (pos < inLen) {
            size_t left = inLen - pos;
            size_t unit = split.unit(in + pos, left);
            if (ConvertOne(in + pos, unit, out)) {
                pos += unit;
            } else {
                out.insert(out.end(), replacement, replacement + replLen);
                pos += split.skip(in + pos, left);
            }
        }
        return true;
    }

private:
    bool Usable() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The fast path: true when the whole input converted without an error.
    bool ConvertAll(const char* in, size_t inLen, std::vector<char>& out) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        out.resize(inLen * 2 + 16);
        char* src = const_cast<char*>(in);
        size_t srcLeft = inLen;
        size_t used = 0;
        for (;;) {
            char* dst = out.data() + used;
            size_t dstLeft = out.size() - used;
            size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            used = out.size() - dstLeft;
            if (r != static_cast<size_t>(-1)) break;
            if (errno != E2BIG) return false;
            out.resize(out.size() * 2);
        }
        out.resize(used);
        return true;
    }

    // Converts one character and appends it; false if it does not convert.
    bool ConvertOne(const char* in, size_t len, std::vector<char>& out) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* src = const_cast<char*>(in);
        size_t srcLeft = len;
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(m_cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) return false;
        out.insert(out.end(), buffer, dst);
        return true;
    }

    iconv_t m_cd;
};

// Shared converters, one per direction and code page, each used under its
// own lock: iconv descriptors are not thread-safe and costly to open for
// every short string. They are plain statics on purpose: per-thread objects
// with destructors would keep a module that converts text from ever being
// unloaded.
struct SharedConverter {
    SharedConverter(const char* to, const char* from) : converter(to, from) {}
    std::mutex lock;
    Converter converter;
};

SharedConverter& ToUtf16(UINT codePage) {
    static SharedConverter ansi(kUtf16Name, "CP949");
    static SharedConverter utf8(kUtf16Name, "UTF-8");
    return codePage == CP_UTF8 ? utf8 : ansi;
}

SharedConverter& FromUtf16(UINT codePage) {
    static SharedConverter ansi("CP949", kUtf16Name);
    static SharedConverter utf8("UTF-8", kUtf16Name);
    return codePage == CP_UTF8 ? utf8 : ansi;
}

// Code page 949: a lead byte with the non-zero byte after it is one
// character, valid or not (the same boundaries as CharLengthCP949).
size_t Cp949Char(const char* p, size_t left) { return static_cast<size_t>(CharLengthCP949(p, p + left)); }

// UTF-8: the sequence length its first byte announces, clipped to the input;
// a sequence that does not convert is replaced byte by byte.
size_t Utf8Sequence(const char* p, size_t left) {
    auto lead = static_cast<unsigned char>(p[0]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length < left ? length : left;
}
size_t OneByte(const char*, size_t) { return 1; }

// UTF-16: one code unit, or both units of a surrogate pair, so that each
// character the target cannot represent gives one replacement.
size_t Utf16Char(const char* p, size_t left) {
    if (left < 2) return left;
    WCHAR first, second;
    std::memcpy(&first, p, 2);
    if (left >= 4 && first >= 0xD800 && first <= 0xDBFF) {
        std::memcpy(&second, p + 2, 2);
        if (second >= 0xDC00 && second <= 0xDFFF) return 4;
    }
    return 2;
}

constexpr Splitter kCp949Splitter{Cp949Char, Cp949Char};
constexpr Splitter kUtf8Splitter{Utf8Sequence, OneByte};
constexpr Splitter kUtf16Splitter{Utf16Char, Utf16Char};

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
    const Splitter& split = codePage == CP_UTF8 ? kUtf8Splitter : kCp949Splitter;
    SharedConverter& widen = ToUtf16(codePage);
    std::lock_guard<std::mutex> hold(widen.lock);
    if (!widen.converter.Run(src, len, out, kQuestion, 2, split)) return result;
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
    SharedConverter& narrow = FromUtf16(codePage);
    std::lock_guard<std::mutex> hold(narrow.lock);
    if (!narrow.converter.Run(reinterpret_cast<const char*>(src), len * 2, out, "?", 1, kUtf16Splitter))
        return result;
    result.assign(out.begin(), out.end());
    return result;
}

bool IsSupported(UINT codePage) { return codePage == CP_ACP || codePage == CP_949 || codePage == CP_UTF8; }

// Number of input units to convert; -1 means up to and including the
// terminating zero.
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
    if (!IsSupported(codePage) || src == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0)
        return 0;
    std::u16string wide = Widen(codePage, src, InputLength(src, cbMultiByte));
    return CopyOut(wide, dst, cchWideChar);
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int cchWideChar, LPSTR dst, int cbMultiByte, LPCSTR,
                        BOOL*) {
    if (!IsSupported(codePage) || src == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0)
        return 0;
    std::string narrow = Narrow(codePage, src, InputLength(src, cchWideChar));
    return CopyOut(narrow, dst, cbMultiByte);
}

std::u16string AnsiToUtf16(const std::string& text) { return Widen(CP_ACP, text.data(), text.size()); }
std::string Utf16ToAnsi(const std::u16string& text) { return Narrow(CP_ACP, text.data(), text.size()); }
std::u16string Utf8ToUtf16(const std::string& text) { return Widen(CP_UTF8, text.data(), text.size()); }
std::string Utf16ToUtf8(const std::u16string& text) { return Narrow(CP_UTF8, text.data(), text.size()); }
std::string AnsiToUtf8(const std::string& text) { return Utf16ToUtf8(AnsiToUtf16(text)); }
std::string Utf8ToAnsi(const std::string& text) { return Utf16ToAnsi(Utf8ToUtf16(text)); }
