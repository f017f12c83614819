/*
 * Implements the parts of the string class that need code page 949 or more than a one-liner:
 * UTF-16 conversion in both directions, ASCII case changes, substring search, slicing, trimming
 * and printf-style formatting. Case changes and search move through the text one character at a
 * time with CharLengthCP949, so a trail byte is never handled as an ASCII letter. Slicing counts
 * plain bytes. Formatting always writes into a fresh target.
 */
#include "platform/CString.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/CodePage.h"

namespace {

std::string NarrowFrom(const OLECHAR* wide, int length) {
    if (wide == nullptr || length <= 0) return {};
    return Utf16ToAnsi(std::u16string(wide, static_cast<size_t>(length)));
}

int WideLength(const OLECHAR* wide) {
    int n = 0;
    if (wide)
        while (wide[n] != 0) ++n;
    return n;
}

template <class Fn>
void ForEachSingleByte(std::string& text, Fn change) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    size_t i = 0;
    while (i < text.size()) {
        // step is the byte length of the character at i, so only single-byte characters are passed
        // to change, and i stays on character boundaries.
        int step = CharLengthCP949(begin + i, end);
        if (step == 1) text[i] = change(text[i]);
        i += static_cast<size_t>(step);
    }
}

}  // namespace

CString::CString(const OLECHAR* wide) : m_text(NarrowFrom(wide, WideLength(wide))) {}

CString::CString(const OLECHAR* wide, int length) : m_text(NarrowFrom(wide, length)) {}

CString& CString::MakeLower() {
    ForEachSingleByte(m_text, [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
    return *this;
}

CString& CString::MakeUpper() {
    ForEachSingleByte(m_text, [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; });
    return *this;
}

int CString::Compare(const char* other) const { return std::strcmp(m_text.c_str(), other ? other : ""); }

int CString::CompareNoCase(const char* other) const {
    // The copies are lower-cased, so neither operand changes. A null other becomes an empty string
    // through the const char* constructor, so strcmp always gets two valid pointers.
    CString a(*this), b(other);
    return std::strcmp(a.MakeLower(), b.MakeLower());
}

int CString::Find(const char* sub, int start) const {
    if (sub == nullptr || start < 0 || static_cast<size_t>(start) > m_text.size()) return -1;
    size_t subLen = std::strlen(sub);
    const char* end = m_text.data() + m_text.size();
    // The loop stops once fewer than subLen bytes remain after i. An empty sub matches at start
    // itself.
    for (size_t i = static_cast<size_t>(start); i + subLen <= m_text.size();) {
        if (m_text.compare(i, subLen, sub, subLen) == 0) return static_cast<int>(i);
        i += static_cast<size_t>(CharLengthCP949(m_text.data() + i, end));
    }
    return -1;
}

int CString::Find(char ch, int start) const {
    const char one[2] = {ch, '\0'};
    // A zero byte would give an empty pattern, which would match at start, so it is rejected
    // first.
    if (ch == '\0') return -1;
    return Find(one, start);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    // Negative arguments are clamped to 0 and substr clips count at the end. For example,
    // "abcdef".Mid(4, 10) gives "ef", and Mid(6) gives an empty string.
    if (first >= GetLength()) return CString();
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
    if (count < 0) count = 0;
    // A count that covers the whole text returns a copy. For example, Right(2) of "abcde" becomes
    // Mid(3, 2), which is "de".
    if (count >= GetLength()) return *this;
    return Mid(GetLength() - count, count);
}

CString& CString::Trim() {
    const char* ws = " \t\r\n";
    size_t first = m_text.find_first_not_of(ws);
    if (first == std::string::npos) {
        m_text.clear();
        return *this;
    }
    // A non-whitespace byte exists at this point, so last >= first and the kept length last -
    // first + 1 is at least 1.
    size_t last = m_text.find_last_not_of(ws);
    m_text = m_text.substr(first, last - first + 1);
    return *this;
}

void CString::FormatV(const char* format, va_list args) {
    m_text.clear();
    if (format == nullptr) return;
    va_list copy;
    // vsnprintf consumes a va_list, so the first pass uses a copy and args stays usable for the
    // second pass.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return;
    // n is the full length without the terminator. For example, a 300-byte result gives n = 300,
    // which does not fit in small, so the text is formatted again into a 301-byte buffer.
    if (static_cast<size_t>(n) < sizeof small) {
        m_text.assign(small, static_cast<size_t>(n));
        return;
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    m_text.assign(big.data(), static_cast<size_t>(n));
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    // The text is formatted into a separate string first because FormatV clears its target before
    // writing.
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_text += tail.m_text;
}

BSTR CString::AllocSysString() const {
    // The BSTR gets wide.size() UTF-16 code units, which is the converted length and not the byte
    // count of m_text.
    std::u16string wide = AnsiToUtf16(m_text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}
