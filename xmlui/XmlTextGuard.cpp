#include "xmlui/XmlTextGuard.h"

#include <cctype>
#include <cstring>
#include <strings.h>
#include <tinyxml.h>

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// The parser's character classes: white space as isspace, and any byte from
// 127 up taken for a letter.
bool IsSpace(unsigned char c) { return std::isspace(c) != 0 || c == '\n' || c == '\r'; }
bool IsNameStart(unsigned char c) { return c >= 127 || std::isalpha(c) != 0 || c == '_'; }
bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || std::isdigit(c) != 0 || c == '-' || c == '.' || c == ':';
}

bool StartsWith(const char* text, size_t p, size_t end, const char* prefix) {
    size_t n = std::strlen(prefix);
    return end - p >= n && std::memcmp(text + p, prefix, n) == 0;
}

bool StartsWithNoCase(const char* text, size_t p, size_t end, const char* prefix) {
    size_t n = std::strlen(prefix);
    return end - p >= n && strncasecmp(text + p, prefix, n) == 0;
}

// Position just past `terminator` at or after p, or end when absent.
size_t SkipPast(const char* text, size_t p, size_t end, const char* terminator) {
    size_t n = std::strlen(terminator);
    for (size_t i = p; i + n <= end; ++i)
        if (std::memcmp(text + i, terminator, n) == 0) return i + n;
    return end;
}

// Reads resource markup as the parser does and measures how deep elements
// nest. Where the parser would stop with an error the scan may read on: it
// only ever sees more nesting than the parser, never less.
class MarkupScanner {
public:
    MarkupScanner(const char* text, size_t length) : m_text(text), m_end(length) {}

    bool Scan(int limit, std::string& reason);

private:
    enum class Encoding { Unknown, Utf8, Legacy };

    bool ScanMarkup(std::string& reason);
    void ScanElementTag();
    bool ScanDeclaration(std::string& reason);
    bool ScanDeclarationAttribute(size_t& p, std::string& encoding, std::string& reason) const;
    void DecideEncoding(const std::string& encoding);
    bool CheckUtf8Sequences(std::string& reason) const;
    size_t SkipSpaces(size_t p) const;
    size_t SkipDeclarationSpaces(size_t p) const;
    bool Refuse(size_t at, const char* what, std::string& reason) const;

    const char* m_text;
    size_t m_end;
    size_t m_pos = 0;
    int m_depth = 0;
    Encoding m_encoding = Encoding::Unknown;
    size_t m_utf8From = kNone;  // where the parser starts reading UTF-8
};

bool MarkupScanner::Scan(int limit, std::string& reason) {
    if (StartsWith(m_text, 0, m_end, "\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8;
        m_utf8From = 0;
    }
    while (m_pos < m_end) {
        if (m_text[m_pos] != '<') {
            ++m_pos;
            continue;
        }
        if (!ScanMarkup(reason)) return false;
        if (m_depth > limit) {
            reason = "elements nest deeper than " + std::to_string(limit) + " levels";
            return false;
        }
    }
    return CheckUtf8Sequences(reason);
}

// One construct starting at the '<' at m_pos, told apart in the parser's
// order; anything the parser does not know runs to the first '>'.
bool MarkupScanner::ScanMarkup(std::string& reason) {
    size_t p = m_pos;
    if (StartsWith(m_text, p, m_end, "<!--")) {
        m_pos = SkipPast(m_text, p + 4, m_end, "-->");
    } else if (StartsWith(m_text, p, m_end, "<![CDATA[")) {
        m_pos = SkipPast(m_text, p + 9, m_end, "]]>");
    } else if (StartsWithNoCase(m_text, p, m_end, "<?xml")) {
        return ScanDeclaration(reason);
    } else if (p + 1 < m_end && m_text[p + 1] == '/') {
        if (m_depth > 0) --m_depth;
        m_pos = SkipPast(m_text, p + 2, m_end, ">");
    } else if (p + 1 < m_end && IsNameStart(static_cast<unsigned char>(m_text[p + 1]))) {
        ScanElementTag();
    } else {
        m_pos = SkipPast(m_text, p + 1, m_end, ">");
    }
    return true;
}

// A start tag: quoted values may hold '>'; "/>" closes the element at once.
void MarkupScanner::ScanElementTag() {
    char quote = 0;
    for (size_t i = m_pos + 1; i < m_end; ++i) {
        char c = m_text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            if (m_text[i - 1] != '/') ++m_depth;
            m_pos = i + 1;
            return;
        }
    }
    ++m_depth;  // an unterminated tag: the parser fails inside it
    m_pos = m_end;
}

// Anything that begins "<?xml" in any letter case: the XML declaration, but
// also instructions such as "<?xml-stylesheet ...?>", which the parser reads
// the same way. It steps over the words of the construct up to white space
// or '>', except for the attributes it knows (any word beginning "version",
// "encoding" or "standalone"), whose quoted values it reads whole. Such a
// value holding white space, '<', '>' or '&' could end the construct
// elsewhere for the parser than for the scan: refused.
bool MarkupScanner::ScanDeclaration(std::string& reason) {
    size_t p = m_pos + 5;
    std::string encoding;
    while (p < m_end) {
        if (m_text[p] == '>') {
            ++p;
            break;
        }
        p = SkipDeclarationSpaces(p);
        if (p >= m_end) break;
        if (StartsWithNoCase(m_text, p, m_end, "version") || StartsWithNoCase(m_text, p, m_end, "encoding") ||
            StartsWithNoCase(m_text, p, m_end, "standalone")) {
            if (!ScanDeclarationAttribute(p, encoding, reason)) return false;
            continue;
        }
        while (p < m_end && m_text[p] != '>' && !IsSpace(static_cast<unsigned char>(m_text[p]))) ++p;
    }
    m_pos = p < m_end ? p : m_end;
    if (m_depth == 0 && m_encoding == Encoding::Unknown) DecideEncoding(encoding);
    return true;
}

bool MarkupScanner::ScanDeclarationAttribute(size_t& p, std::string& encoding, std::string& reason) const {
    size_t name = p;
    while (p < m_end && IsNameChar(static_cast<unsigned char>(m_text[p]))) ++p;
    size_t nameLength = p - name;
    p = SkipSpaces(p);
    if (p >= m_end || m_text[p] != '=') return Refuse(p, "the XML declaration lacks '=' after a name", reason);
    p = SkipSpaces(p + 1);
    if (p >= m_end || (m_text[p] != '"' && m_text[p] != '\''))
        return Refuse(p, "the XML declaration holds an unquoted value", reason);
    char quote = m_text[p++];
    size_t value = p;
    for (; p < m_end && m_text[p] != quote; ++p) {
        unsigned char c = static_cast<unsigned char>(m_text[p]);
        if (IsSpace(c) || c == '<' || c == '>' || c == '&')
            return Refuse(p, "the XML declaration holds a value with white space, '<', '>' or '&'", reason);
    }
    if (nameLength >= 8 && strncasecmp(m_text + name, "encoding", 8) == 0) encoding.assign(m_text + value, p - value);
    if (p < m_end) ++p;  // past the closing quote
    return true;
}

// The parser settles the encoding at the first top-level declaration: no
// encoding or UTF-8 means UTF-8 from there on, anything else 8-bit text.
void MarkupScanner::DecideEncoding(const std::string& encoding) {
    const char* e = encoding.c_str();
    bool utf8 = encoding.empty() || strncasecmp(e, "utf-8", 5) == 0 || strncasecmp(e, "utf8", 4) == 0;
    m_encoding = utf8 ? Encoding::Utf8 : Encoding::Legacy;
    if (utf8) m_utf8From = m_pos;
}

// Reading UTF-8 the parser steps over a lead byte's whole sequence, whatever
// the bytes it covers: a '<' or a quote among them would vanish from its
// view. Every byte is taken as a possible lead, so valid UTF-8 always passes.
bool MarkupScanner::CheckUtf8Sequences(std::string& reason) const {
    if (m_utf8From == kNone) return true;
    for (size_t i = m_utf8From; i < m_end; ++i) {
        int length = TiXmlBase::utf8ByteTable[static_cast<unsigned char>(m_text[i])];
        for (int k = 1; k < length && i + k < m_end; ++k) {
            char c = m_text[i + k];
            if (c == '<' || c == '"' || c == '\'')
                return Refuse(i, "a multi-byte UTF-8 character runs into markup", reason);
        }
    }
    return true;
}

// Between the words of a declaration the parser reading UTF-8 also steps
// over the byte-order mark and the two non-characters U+FFFE and U+FFFF. The
// scan steps over them whatever the encoding: where the parser does not, it
// reads them as a word of their own and the scan sees the next word as an
// attribute it checks strictly, which can only refuse more.
size_t MarkupScanner::SkipDeclarationSpaces(size_t p) const {
    for (;;) {
        p = SkipSpaces(p);
        if (StartsWith(m_text, p, m_end, "\xEF\xBB\xBF") || StartsWith(m_text, p, m_end, "\xEF\xBF\xBE") ||
            StartsWith(m_text, p, m_end, "\xEF\xBF\xBF")) {
            p += 3;
            continue;
        }
        return p;
    }
}

size_t MarkupScanner::SkipSpaces(size_t p) const {
    while (p < m_end && IsSpace(static_cast<unsigned char>(m_text[p]))) ++p;
    return p;
}

bool MarkupScanner::Refuse(size_t at, const char* what, std::string& reason) const {
    reason = std::string(what) + " (at byte " + std::to_string(at) + ")";
    return false;
}

}  // namespace

bool XmlTextGuard::Check(const char* text, size_t length, std::string& reason) {
    if (text == nullptr) {
        if (length == 0) return true;
        reason = "no text";
        return false;
    }
    const void* zero = std::memchr(text, 0, length);
    size_t textLength = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : length;
    for (size_t i = textLength; i < length; ++i) {
        if (text[i] != 0) {
            reason = "the file holds a zero byte inside its text (at byte " + std::to_string(textLength) + ")";
            return false;
        }
    }
    return MarkupScanner(text, textLength).Scan(kMaxDepth, reason);
}

std::vector<char> XmlTextGuard::PaddedCopy(const char* text, size_t length) {
    std::vector<char> copy(length + kPadding, '\0');
    if (length != 0) std::memcpy(copy.data(), text, length);
    return copy;
}
