/*
 * Turns a keyed description into positioned runs in one pass. Layout reads the base info and then
 * feeds the items "0", "1", ... through LayOutItem, which builds a model run and hands text to
 * LayOutText and LayOutLine, or images to LayOutImage. A shared Cursor tracks the pen position,
 * the current line's height and the first run of that line. AddRun places a run at the cursor;
 * NewLine and FinishLine close a line by shifting its runs down to a common bottom. A memory
 * context exists only during Layout, for measuring. Fonts created from item descriptions are
 * cached until the next Layout or destruction, because runs hold their handles.
 */
#include "controls/CZelFormatLayout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/CodePage.h"

// Position state of one Layout call, in client pixels; lineHeight is the tallest run on the
// current line so far.
struct CZelFormatLayout::Cursor {
    LONG width = 0;
    LONG x = 0;
    LONG y = 0;
    LONG lineHeight = 0;
    LONG lineGap = 0;
    LONG emptyLineHeight = 0;  // height of a line without runs
    size_t lineFirst = 0;      // first run of the current line
};

namespace {

// A child that exists, or null: reading never adds children.
CZelVariant* Find(CZelVariant& parent, const char* name) {
    return parent.HasChild(name) ? parent.Child(name) : nullptr;
}

LONG ReadLong(CZelVariant& parent, const char* name, LONG fallback) {
    CZelVariant* value = Find(parent, name);
    return value != nullptr ? value->GetLong() : fallback;
}

CString ReadText(CZelVariant& parent, const char* name) {
    CZelVariant* value = Find(parent, name);
    return value != nullptr ? CString(value->GetString()) : CString();
}

// Colours travel as VT_UI4: read through 64 bits so that values above
// 0x7FFFFFFF keep their bits.
COLORREF ReadColor(CZelVariant& parent, const char* name) {
    CZelVariant* value = Find(parent, name);
    // A missing key gives NoColor, the same value as a stored 0xFFFFFFFF.
    return value != nullptr ? static_cast<COLORREF>(value->GetInt64()) : CZelFormatRun::NoColor;
}

// Byte positions of the blanks of a text, stepping over double-byte
// characters whole.
std::vector<int> BlankPositions(const CString& text) {
    std::vector<int> blanks;
    const char* begin = text.GetString();
    const char* end = begin + text.GetLength();
    // CharLengthCP949 advances by the whole character at p, so the second byte of a double-byte
    // character is never tested as a blank.
    for (const char* p = begin; p < end; p += CharLengthCP949(p, end))
        if (*p == ' ') blanks.push_back(static_cast<int>(p - begin));
    return blanks;
}

CString SkipBlanks(const CString& text) {
    int first = 0;
    while (first < text.GetLength() && text.GetAt(first) == ' ') ++first;
    return text.Mid(first);
}

bool IsLineBreakingItem(const CString& type) { return type == "TEXT" || type == "LINK"; }

}  // namespace

CZelFormatLayout::~CZelFormatLayout() { ReleaseFonts(); }

void CZelFormatLayout::Layout(CZelVariant& description, int width, HFONT defaultFont) {
    // Everything from the previous layout is dropped first, including the fonts the old runs
    // pointed to.
    m_runs.clear();
    ReleaseFonts();
    m_extent = SIZE{0, 0};
    m_background = CZelFormatRun::NoColor;
    m_defaultFont = defaultFont != nullptr ? defaultFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    // If this context cannot be made, Measure reports every text as zero by zero.
    m_dc = ::CreateCompatibleDC(nullptr);

    Cursor cursor;
    cursor.width = std::max(width, 0);
    // The default font's height for a sample text sets both the height of a line without runs and
    // the default image size.
    cursor.emptyLineHeight = Measure(m_defaultFont, "Ag").cy;
    if (CZelVariant* base = Find(description, "baseinfo")) {
        m_background = ReadColor(*base, "bkcolor");
        // A negative linegap or topmargin is clamped to 0.
        cursor.lineGap = std::max<LONG>(ReadLong(*base, "linegap", 0), 0);
        cursor.y = std::max<LONG>(ReadLong(*base, "topmargin", 0), 0);
    }
    // Reading stops at the first missing index, so without "3" the items "4" and later are never
    // laid out.
    for (int index = 0;; ++index) {
        char name[16];
        std::snprintf(name, sizeof name, "%d", index);
        CZelVariant* item = Find(description, name);
        if (item == nullptr) break;
        LayOutItem(*item, index, cursor);
    }
    // The last line is closed so its runs are bottom-aligned too. Its height is added to the
    // extent with no trailing gap.
    FinishLine(cursor);
    m_extent.cy = cursor.y + cursor.lineHeight;
    // The context is gone after this, so Measure returns zero sizes outside Layout.
    if (m_dc != nullptr) ::DeleteDC(m_dc);
    m_dc = nullptr;
}

int CZelFormatLayout::HitTest(POINT point) const {
    // Runs are tested in layout order and the first that contains the point wins. Right and bottom
    // edges are excluded.
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const RECT& rect = m_runs[i].rect;
        if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void CZelFormatLayout::LayOutItem(CZelVariant& item, int index, Cursor& cursor) {
    CZelFormatRun run;
    run.item = index;
    run.type = ReadText(item, "type");
    // Types are matched upper-cased, so "link" and "Link" both work.
    run.type.MakeUpper();
    run.textColor = ReadColor(item, "textcolor");
    run.hoverColor = ReadColor(item, "hovercolor");
    run.bkMode = ReadLong(item, "bkmode", 0);
    run.target = ReadText(item, "target");
    // Items of other types add no run and leave the cursor where it is.
    if (IsLineBreakingItem(run.type)) {
        run.font = FontFor(item);
        LayOutText(run, ReadText(item, "text"), cursor);
    } else if (run.IsImage()) {
        run.image = ReadText(item, "image");
        // A negative index or count becomes 0.
        run.cell = std::max<LONG>(ReadLong(item, "index", 0), 0);
        run.cells = std::max<LONG>(ReadLong(item, "count", 0), 0);
        LayOutImage(run, item, cursor);
    }
}

void CZelFormatLayout::LayOutText(const CZelFormatRun& model, const CString& text, Cursor& cursor) {
    int start = 0;
    for (bool first = true;; first = false) {
        // Each piece between line feeds is laid out separately, and each piece after the first
        // starts a new line. So "a\n\nb" gives an empty middle line of emptyLineHeight.
        int feed = text.Find('\n', start);
        CString line = feed < 0 ? text.Mid(start) : text.Mid(start, feed - start);
        // A CR before the LF is dropped, so CRLF text lays out like LF text.
        if (!line.IsEmpty() && line.GetAt(line.GetLength() - 1) == '\r') line = line.Left(line.GetLength() - 1);
        if (!first) NewLine(cursor);
        LayOutLine(model, line, cursor);
        if (feed < 0) return;
        start = feed + 1;
    }
}

void CZelFormatLayout::LayOutLine(const CZelFormatRun& model, CString line, Cursor& cursor) {
    while (!line.IsEmpty()) {
        LONG room = cursor.width - cursor.x;
        SIZE whole = Measure(model.font, line);
        // The rest of the line fits, so it becomes one run.
        if (whole.cx <= room) {
            CZelFormatRun run = model;
            run.text = line;
            AddRun(run, whole, 0, cursor);
            return;
        }
        // The longest part that ends before a blank and fits.
        int cut = 0;
        // Blanks are tried from left to right, measuring the text before each; the first one that
        // does not fit ends the search. Position 0 is skipped because it would give an empty
        // piece.
        for (int blank : BlankPositions(line)) {
            if (blank == 0) continue;
            if (Measure(model.font, line.Left(blank)).cx > room) break;
            cut = blank;
        }
        // Nothing fits, but the line already has runs: start a fresh line and retry with the
        // leading blanks removed.
        if (cut == 0 && cursor.x > 0) {
            NewLine(cursor);
            line = SkipBlanks(line);
            continue;
        }
        // At the start of a line, the piece runs to the first blank after position 0, or to the
        // end. At width 50, "verylongword rest" gives "verylongword" even when that is wider than
        // 50.
        if (cut == 0) {
            // A word wider than the line stays whole.
            std::vector<int> blanks = BlankPositions(line);
            auto next = std::find_if(blanks.begin(), blanks.end(), [](int blank) { return blank > 0; });
            cut = next == blanks.end() ? line.GetLength() : *next;
        }
        CZelFormatRun run = model;
        run.text = line.Left(cut);
        AddRun(run, Measure(model.font, run.text), 0, cursor);
        // The blank at the cut is dropped along with any that follow it. A new line is started
        // only if text remains, so a trailing blank adds no empty line.
        line = SkipBlanks(line.Mid(cut));
        if (!line.IsEmpty()) NewLine(cursor);
    }
}

void CZelFormatLayout::LayOutImage(CZelFormatRun run, CZelVariant& item, Cursor& cursor) {
    LONG width = ReadLong(item, "width", -1);
    LONG height = ReadLong(item, "height", -1);
    // If either width or height is missing or negative, both become emptyLineHeight; a default
    // font 16 high gives a 16-by-16 square.
    if (width < 0 || height < 0) width = height = cursor.emptyLineHeight;
    // An image wraps only when the line already has content, so an image wider than the line sits
    // alone on it.
    if (cursor.x > 0 && cursor.x + width > cursor.width) NewLine(cursor);
    AddRun(run, SIZE{width, height}, ReadLong(item, "yoffset", 0), cursor);
}

void CZelFormatLayout::AddRun(CZelFormatRun run, SIZE size, LONG yOffset, Cursor& cursor) {
    // yOffset moves only this run's rectangle and does not enter lineHeight. FinishLine later
    // shifts the run together with the rest of its line.
    run.rect = RECT{cursor.x, cursor.y + yOffset, cursor.x + size.cx, cursor.y + yOffset + size.cy};
    cursor.x += size.cx;
    cursor.lineHeight = std::max(cursor.lineHeight, size.cy);
    // The extent's width is the furthest right edge of any run.
    m_extent.cx = std::max(m_extent.cx, run.rect.right);
    m_runs.push_back(run);
}

void CZelFormatLayout::NewLine(Cursor& cursor) {
    FinishLine(cursor);
    // A line without runs still advances by emptyLineHeight, plus the gap.
    cursor.y += (cursor.lineHeight > 0 ? cursor.lineHeight : cursor.emptyLineHeight) + cursor.lineGap;
    cursor.x = 0;
    cursor.lineHeight = 0;
}

void CZelFormatLayout::FinishLine(Cursor& cursor) {
    for (size_t i = cursor.lineFirst; i < m_runs.size(); ++i) {
        RECT& rect = m_runs[i].rect;
        // Each run moves down by the line height minus its own height. Text 12 high beside an
        // image 20 high moves down 8, so both end on the line's bottom.
        LONG shift = cursor.lineHeight - (rect.bottom - rect.top);
        rect.top += shift;
        rect.bottom += shift;
    }
    // The next line begins after the runs now in the list.
    cursor.lineFirst = m_runs.size();
}

SIZE CZelFormatLayout::Measure(HFONT font, const CString& text) const {
    SIZE size{0, 0};
    if (m_dc == nullptr) return size;
    // The font is selected only for this measurement and the previous object is put back. A failed
    // measurement gives 0 by 0.
    HGDIOBJ previous = ::SelectObject(m_dc, font);
    if (!::GetTextExtentPoint32(m_dc, text, text.GetLength(), &size)) size = SIZE{0, 0};
    if (previous != nullptr) ::SelectObject(m_dc, previous);
    return size;
}

HFONT CZelFormatLayout::FontFor(CZelVariant& item) {
    CZelVariant* description = Find(item, "font");
    if (description == nullptr) return m_defaultFont;
    // All other LOGFONT fields stay zero. A missing height gives 0, which lets the font mapper
    // pick its default size; a missing weight gives FW_NORMAL.
    LOGFONT font{};
    font.lfHeight = ReadLong(*description, "height", 0);
    font.lfWeight = ReadLong(*description, "weight", FW_NORMAL);
    font.lfItalic = ReadLong(*description, "italic", 0) != 0 ? 1 : 0;
    font.lfUnderline = ReadLong(*description, "underline", 0) != 0 ? 1 : 0;
    font.lfStrikeOut = ReadLong(*description, "strikeout", 0) != 0 ? 1 : 0;
    font.lfCharSet = DEFAULT_CHARSET;
    CString face = ReadText(*description, "facename");
    // At most LF_FACESIZE - 1 bytes are copied into the zeroed array, so the name stays
    // terminated.
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    // Fonts are shared by comparing the whole LOGFONT byte for byte. Unused name bytes stay zero,
    // so equal descriptions compare equal.
    for (const auto& [known, handle] : m_fonts)
        if (std::memcmp(&known, &font, sizeof font) == 0) return handle;
    HFONT handle = ::CreateFontIndirect(&font);
    // If creation fails, the item falls back to the default font and nothing is cached.
    if (handle == nullptr) return m_defaultFont;
    m_fonts.emplace_back(font, handle);
    return handle;
}

void CZelFormatLayout::ReleaseFonts() {
    // Only fonts created by FontFor are in the list; the default font is never deleted here.
    for (const auto& entry : m_fonts) ::DeleteObject(entry.second);
    m_fonts.clear();
}
