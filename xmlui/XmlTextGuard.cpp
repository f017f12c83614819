#include "xmlui/XmlTextGuard.h"

#include <cstring>

namespace {

// Position just past `terminator` at or after p, or end when absent.
size_t SkipPast(const char* text, size_t p, size_t end, const char* terminator) {
    size_t n = std::strlen(terminator);
    for (size_t i = p; i + n <= end; ++i)
        if (std::memcmp(text + i, terminator, n) == 0) return i + n;
    return end;
}

// Position just past the '>' closing a tag, honouring quoted values; sets
// selfClosing when the tag ends in "/>".
size_t SkipTag(const char* text, size_t p, size_t end, bool& selfClosing) {
    char quote = 0;
    for (size_t i = p; i < end; ++i) {
        char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = i > p && text[i - 1] == '/';
            return i + 1;
        }
    }
    selfClosing = false;
    return end;
}

}  // namespace

int XmlTextGuard::MaxNestingDepth(const char* text, size_t length, int limit) {
    int depth = 0, deepest = 0;
    size_t p = 0;
    while (p < length && deepest <= limit) {
        if (text[p] != '<') {
            ++p;
            continue;
        }
        if (length - p >= 4 && std::memcmp(text + p, "<!--", 4) == 0) {
            p = SkipPast(text, p + 4, length, "-->");
        } else if (length - p >= 9 && std::memcmp(text + p, "<![CDATA[", 9) == 0) {
            p = SkipPast(text, p + 9, length, "]]>");
        } else if (p + 1 < length && (text[p + 1] == '?' || text[p + 1] == '!')) {
            p = SkipPast(text, p + 2, length, ">");
        } else if (p + 1 < length && text[p + 1] == '/') {
            if (depth > 0) --depth;
            p = SkipPast(text, p + 2, length, ">");
        } else {
            bool selfClosing = false;
            p = SkipTag(text, p + 1, length, selfClosing);
            if (!selfClosing && ++depth > deepest) deepest = depth;
        }
    }
    return deepest;
}

bool XmlTextGuard::Check(const char* text, size_t length, std::string& reason) {
    const void* zero = std::memchr(text, 0, length);
    size_t textLength = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : length;
    for (size_t i = textLength; i < length; ++i) {
        if (text[i] != 0) {
            reason = "the file holds a zero byte inside its text (at byte " + std::to_string(textLength) + ")";
            return false;
        }
    }
    if (MaxNestingDepth(text, textLength, kMaxDepth) > kMaxDepth) {
        reason = "elements nest deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    return true;
}

std::vector<char> XmlTextGuard::PaddedCopy(const char* text, size_t length) {
    std::vector<char> copy(length + kPadding, '\0');
    if (length != 0) std::memcpy(copy.data(), text, length);
    return copy;
}
