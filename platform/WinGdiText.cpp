// DrawText: line breaking, measuring and drawing of a text block.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FontEngine.h"
#include "platform/WinGdi.h"
#include "platform/gdi/TextRenderer.h"

namespace {

// Being the largest size_t, kNone also makes the later `underlined < kept` test false, so no glyph
// is underlined.
constexpr std::size_t kNone = std::string::npos;

// The text as shown and where its mnemonic character starts (kNone: none).
struct ShownText {
    std::string text;
    std::size_t mnemonic = kNone;
};

// A line of the shown text and the offset it starts at.
struct Line {
    std::string text;
    std::size_t start = 0;
};

// Keeps 64-bit geometry within LONG. For example, a left edge of INT_MAX - 10 plus a width of 100
// gives INT_MAX.
LONG Clamped(long long value) { return static_cast<LONG>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// "&&" becomes '&', a single '&' (the mnemonic mark) disappears and the
// character after the first one becomes the mnemonic.
ShownText WithoutPrefixes(const std::string& text) {
    // The mnemonic is a byte offset into the shown text. "A&&B&C" becomes "A&BC" with the mnemonic
    // at 3 ('C'), and a '&' at the very end is dropped without setting one.
    ShownText shown;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        // The text is stepped through one CP949 character at a time, so only a single-byte '&'
        // counts as a mark, and a double-byte character is copied whole.
        int length = CharLengthCP949(at, end);
        if (length == 1 && *at == '&') {
            ++at;
            if (at < end && *at == '&') {
                shown.text += *at++;
            } else if (at < end && shown.mnemonic == kNone) {
                shown.mnemonic = shown.text.size();
            }
            // The character after a mnemonic '&' is not consumed here, so the next pass appends it
            // as ordinary text.
            continue;
        }
        shown.text.append(at, static_cast<size_t>(length));
        at += length;
    }
    return shown;
}

// A "\r\n" pair, a lone '\r' and a lone '\n' each end a line, and `start` records the byte offset
// of the next line in the shown text. There is always at least one line, and a trailing break adds
// an empty last one. For example, "a\r\nb" gives "a" at 0 and "b" at 3.
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch != '\r' && ch != '\n') {
            lines.back().text += ch;
            continue;
        }
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(Line{std::string(), i + 1});
    }
    return lines;
}

// Pieces of a line that start where a word starts: leading blanks, then the
// word. Blanks are ASCII spaces; double-byte characters are kept whole.
std::vector<Line> WordPieces(const std::string& line) {
    // Each piece's start is relative to `line`. "ab  cd" gives "ab" at 0 and "  cd" at 2, and
    // trailing blanks form a piece of their own.
    std::vector<Line> pieces;
    const char* begin = line.data();
    const char* at = begin;
    const char* end = at + line.size();
    Line piece;
    bool inWord = false;
    while (at < end) {
        int length = CharLengthCP949(at, end);
        bool blank = length == 1 && *at == ' ';
        if (blank && inWord) {
            pieces.push_back(piece);
            piece = Line{std::string(), static_cast<std::size_t>(at - begin)};
            inWord = false;
        }
        if (!blank) inWord = true;
        piece.text.append(at, static_cast<size_t>(length));
        at += length;
    }
    // An empty line still yields one empty piece, so Wrap emits one empty line for it.
    if (!piece.text.empty() || pieces.empty()) pieces.push_back(piece);
    return pieces;
}

class TextBlock {
public:
    explicit TextBlock(HDC dc) : m_dc(dc) {}

    // Returns false when the extent cannot be measured. All callers then make DrawText fail with
    // 0.
    bool Width(const std::string& text, LONG* width) const {
        SIZE size{};
        if (!GetTextExtentPoint32(m_dc, text.data(), static_cast<int>(text.size()), &size)) return false;
        *width = size.cx;
        return true;
    }

    // Breaks a line between words so that it fits `limit` where it can.
    bool Wrap(const Line& line, LONG limit, std::vector<Line>& out) const {
        // Greedy: each piece is measured together with the text collected so far, and the line is
        // broken before the piece that makes it exceed `limit`.
        Line current{std::string(), line.start};
        for (const Line& piece : WordPieces(line.text)) {
            LONG width = 0;
            if (!Width(current.text + piece.text, &width)) return false;
            // A piece wider than `limit` on an empty line is kept whole, so one long word
            // overflows rather than being split.
            if (width > limit && !current.text.empty()) {
                out.push_back(current);
                // The blanks before the word are dropped at the break and the start moves past
                // them. For example, a break in "ab cd" yields "ab", then "cd" starting at
                // line.start + 3. This keeps each start matching the shown-text offsets the
                // mnemonic uses.
                size_t word = piece.text.find_first_not_of(' ');
                current = word == std::string::npos ? Line{std::string(), line.start + piece.start + piece.text.size()}
                                                    : Line{piece.text.substr(word), line.start + piece.start + word};
            } else {
                if (current.text.empty()) current.start = line.start + piece.start;
                current.text += piece.text;
            }
        }
        // The last line is always emitted, even when empty, so it still takes a line's height.
        out.push_back(current);
        return true;
    }

private:
    HDC m_dc;
};

// Cuts glyphs off the end of a run and appends "..." until it fits `width`
// (the dots alone when nothing else fits). Returns how many glyphs of the
// text stay.
bool Ellipsize(const TextRenderer& renderer, long long width, GlyphRun& run, std::size_t* kept) {
    GlyphRun dots;
    if (!renderer.LayOut({'.', '.', '.'}, &dots)) return false;
    const long long dotsWidth = dots.Width();
    long long textWidth = run.Width();
    // For example, with glyphs of 10 each in a run 60 wide, dots 12 wide and `width` 50, glyphs
    // are dropped until 30 + 12 fits, which leaves 3. With no glyph left, only the dots remain.
    while (!run.glyphs.empty() && textWidth + dotsWidth > width) {
        textWidth -= run.glyphs.back().advance;
        run.glyphs.pop_back();
    }
    *kept = run.glyphs.size();
    run.glyphs.insert(run.glyphs.end(), dots.glyphs.begin(), dots.glyphs.end());
    return true;
}

// Draws the laid-out lines from `top` down, each `lineHeight` below the last.
bool DrawLines(HDC dc, const std::vector<Line>& lines, std::size_t mnemonic, const RECT& rect, UINT format,
               long long top, long long lineHeight) {
    TextRenderer renderer;
    if (!renderer.Open(dc)) return false;
    // With DT_NOCLIP the renderer gets no clip rectangle, so text may draw outside `rect`.
    const RECT* clip = (format & DT_NOCLIP) != 0 ? nullptr : &rect;
    const long long boxWidth = static_cast<long long>(rect.right) - rect.left;
    long long y = top;
    for (const Line& line : lines) {
        GlyphRun run;
        if (!renderer.LayOut(FontEngine::CodePoints(line.text.data(), static_cast<int>(line.text.size())), &run))
            return false;
        std::size_t underlined = kNone;
        if (mnemonic != kNone && mnemonic >= line.start && mnemonic < line.start + line.text.size())
            underlined = FontEngine::CodePoints(line.text.data(), static_cast<int>(mnemonic - line.start)).size();
        std::size_t kept = run.glyphs.size();
        if ((format & DT_END_ELLIPSIS) != 0 && run.Width() > boxWidth && !Ellipsize(renderer, boxWidth, run, &kept))
            return false;
        long long x = rect.left;
        // A run wider than the box gives a negative offset here, so centred text overflows on both
        // sides.
        if ((format & DT_CENTER) != 0)
            x += (boxWidth - run.Width()) / 2;
        else if ((format & DT_RIGHT) != 0)
            x = rect.right - run.Width();
        renderer.Draw(run, x, y, clip);
        if (underlined < kept) renderer.UnderlineGlyph(run, underlined, x, y, clip);
        y += lineHeight;
    }
    return true;
}

}  // namespace

int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    if (text == nullptr || rect == nullptr) return 0;
    // A negative `length` means the text runs up to its terminating zero.
    std::string source(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    // With DT_NOPREFIX every '&' is shown as is, and there is no mnemonic.
    ShownText shown = (format & DT_NOPREFIX) ? ShownText{source, kNone} : WithoutPrefixes(source);
    TEXTMETRIC metrics{};
    if (!GetTextMetrics(dc, &metrics)) return 0;

    TextBlock block(dc);
    std::vector<Line> lines;
    if (format & DT_SINGLELINE) {
        // DT_SINGLELINE keeps any line-break bytes inside the one line instead of splitting on
        // them.
        lines.push_back(Line{shown.text, 0});
    } else {
        // The wrap limit is the rectangle's width, computed in 64 bits and then clamped to LONG.
        const LONG limit = Clamped(static_cast<long long>(rect->right) - rect->left);
        for (const Line& line : SplitLines(shown.text)) {
            if (!(format & DT_WORDBREAK)) {
                lines.push_back(line);
            } else if (!block.Wrap(line, limit, lines)) {
                return 0;
            }
        }
    }
    LONG widest = 0;
    for (const Line& line : lines) {
        LONG width = 0;
        if (!block.Width(line.text, &width)) return 0;
        widest = std::max(widest, width);
    }
    const long long height = static_cast<long long>(metrics.tmHeight) * static_cast<long long>(lines.size());
    // DT_CALCRECT only measures: it moves the right and bottom edges to fit the widest line and
    // all the lines, draws nothing and returns the height.
    if (format & DT_CALCRECT) {
        rect->right = Clamped(static_cast<long long>(rect->left) + widest);
        rect->bottom = Clamped(rect->top + height);
        return Clamped(height);
    }
    const long long boxHeight = static_cast<long long>(rect->bottom) - rect->top;
    long long top = rect->top;
    long long result = height;
    // Bottom and vertical alignment apply only to single-line text. The result is the distance
    // from rect->top to the text's bottom edge. For example, a box 100 high and text 20 high
    // centres at top + 40 and returns 60.
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) {
        top = rect->bottom - height;
        result = boxHeight;
    } else if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) {
        top = rect->top + (boxHeight - height) / 2;
        result = (boxHeight - height) / 2 + height;
    }
    if (!DrawLines(dc, lines, shown.mnemonic, *rect, format, top, metrics.tmHeight)) return 0;
    return Clamped(result);
}
