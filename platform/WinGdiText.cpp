// DrawText: line breaking and measuring of a text block.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/WinGdi.h"

namespace {

// The text as shown: "&&" becomes '&', a single '&' (the mnemonic mark)
// disappears.
std::string WithoutPrefixes(const std::string& text) {
    std::string shown;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        int length = CharLengthCP949(at, end);
        if (length == 1 && *at == '&') {
            ++at;
            if (at < end && *at == '&') shown += *at++;
            continue;
        }
        shown.append(at, static_cast<size_t>(length));
        at += length;
    }
    return shown;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch != '\r' && ch != '\n') {
            lines.back() += ch;
            continue;
        }
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.emplace_back();
    }
    return lines;
}

// Pieces of a line that start where a word starts: leading blanks, then the
// word. Blanks are ASCII spaces; double-byte characters are kept whole.
std::vector<std::string> WordPieces(const std::string& line) {
    std::vector<std::string> pieces;
    const char* at = line.data();
    const char* end = at + line.size();
    std::string piece;
    bool inWord = false;
    while (at < end) {
        int length = CharLengthCP949(at, end);
        bool blank = length == 1 && *at == ' ';
        if (blank && inWord) {
            pieces.push_back(piece);
            piece.clear();
            inWord = false;
        }
        if (!blank) inWord = true;
        piece.append(at, static_cast<size_t>(length));
        at += length;
    }
    if (!piece.empty() || pieces.empty()) pieces.push_back(piece);
    return pieces;
}

class TextBlock {
public:
    explicit TextBlock(HDC dc) : m_dc(dc) {}

    bool Width(const std::string& text, LONG* width) const {
        SIZE size{};
        if (!GetTextExtentPoint32(m_dc, text.data(), static_cast<int>(text.size()), &size)) return false;
        *width = size.cx;
        return true;
    }

    // Breaks a line between words so that it fits `limit` where it can.
    bool Wrap(const std::string& line, LONG limit, std::vector<std::string>& out) const {
        std::string current;
        for (const std::string& piece : WordPieces(line)) {
            LONG width = 0;
            if (!Width(current + piece, &width)) return false;
            if (width > limit && !current.empty()) {
                out.push_back(current);
                size_t word = piece.find_first_not_of(' ');
                current = word == std::string::npos ? std::string() : piece.substr(word);
            } else {
                current += piece;
            }
        }
        out.push_back(current);
        return true;
    }

private:
    HDC m_dc;
};

}  // namespace

int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    if (text == nullptr || rect == nullptr) return 0;
    std::string source(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    if (!(format & DT_NOPREFIX)) source = WithoutPrefixes(source);
    TEXTMETRIC metrics{};
    if (!GetTextMetrics(dc, &metrics)) return 0;

    TextBlock block(dc);
    std::vector<std::string> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(source);
    } else {
        for (const std::string& line : SplitLines(source)) {
            if (!(format & DT_WORDBREAK)) {
                lines.push_back(line);
            } else if (!block.Wrap(line, rect->right - rect->left, lines)) {
                return 0;
            }
        }
    }
    LONG widest = 0;
    for (const std::string& line : lines) {
        LONG width = 0;
        if (!block.Width(line, &width)) return 0;
        widest = std::max(widest, width);
    }
    LONG height = metrics.tmHeight * static_cast<LONG>(lines.size());
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    LONG boxHeight = rect->bottom - rect->top;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) return boxHeight;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) return (boxHeight - height) / 2 + height;
    return height;
}
