/*
 * Measures and rasterises text for LOGFONT requests with FreeType. Each public call takes m_mutex,
 * picks the regular or bold file by weight, loads and caches that face by file name, reading its
 * cell metrics once, and derives a pixels-per-em scale; every metric is then scaled from font
 * units with rounding. Advances per code point and rendered bitmaps per size live inside each
 * face's data, so SetFontDirectory, which frees every face, drops those caches as well. Narrow
 * text is decoded as code page 949 and joined into code points before measuring.
 */
#include "platform/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/CodePage.h"

struct FontEngine::FaceData {
    FT_Face face = nullptr;
    // LoadFace clamps this to at least 1, so the divisions in ScaleUnits and ScaleFor never divide
    // by zero.
    long unitsPerEm = 1000;
    long ascent = 0;   // font units
    long descent = 0;  // font units, positive
    long lineGap = 0;
    long averageWidth = 0;
    long maxAdvance = 0;
    // Centre of the underline below the baseline and its thickness; top of
    // the strike-out stroke above the baseline and its thickness.
    long underlineCentre = 0;
    long underlineThickness = 0;
    long strikeOutTop = 0;
    long strikeOutThickness = 0;
    // Filled lazily by AdvanceUnits; a failed lookup is stored as 0.
    std::unordered_map<unsigned, long> advances;  // code point -> font units
    GlyphCache glyphs;
};

namespace {

// Largest character height served, in pixels.
constexpr long long kMaxPixelsPerEm = 16384;
// Character cell height of a logical font that gives no height.
constexpr long long kDefaultCellHeight = 16;

// round(units * pixelsPerEm / unitsPerEm), halves away from zero.
LONG ScaleUnits(long units, long long pixelsPerEm, long unitsPerEm) {
    long long scaled = static_cast<long long>(units) * pixelsPerEm;
    long long half = unitsPerEm / 2;
    // Integer rounding of halves away from zero: units 3, 1 pixel per em, 2 units per em gives (3
    // + 1) / 2 = 2, and units -3 gives -2. The product is formed in long long because sizes reach
    // 16384 pixels per em.
    return static_cast<LONG>(scaled >= 0 ? (scaled + half) / unitsPerEm : -((-scaled + half) / unitsPerEm));
}

// Joins surrogate pairs; a lone surrogate stays a code point of its own.
std::vector<unsigned> JoinSurrogates(const WCHAR* wide, std::size_t count) {
    std::vector<unsigned> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        unsigned unit = wide[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
            // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (wide[i + 1] - 0xDC00u);
            ++i;
        }
        points.push_back(unit);
    }
    return points;
}

}  // namespace

std::vector<unsigned> FontEngine::CodePoints(const char* text, int length) {
    if (text == nullptr || length <= 0) return {};
    // The first call, with no buffer and capacity 0, returns the size needed and the second fills
    // it; a failed count leaves the run empty. Bytes that are not valid code page 949 come back as
    // '?'.
    int units = MultiByteToWideChar(CP_949, 0, text, length, nullptr, 0);
    std::u16string wide(static_cast<size_t>(std::max(units, 0)), u'\0');
    if (units > 0) MultiByteToWideChar(CP_949, 0, text, length, wide.data(), units);
    return JoinSurrogates(wide.data(), wide.size());
}

std::vector<unsigned> FontEngine::CodePoints(const WCHAR* text, int length) {
    if (text == nullptr || length <= 0) return {};
    // Here length counts UTF-16 units, not code points.
    return JoinSurrogates(text, static_cast<std::size_t>(length));
}

FontEngine::~FontEngine() {
    // Faces are closed before the library that made them is shut down.
    ReleaseFaces();
    if (m_library != nullptr) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

// The caller holds m_mutex or is the destructor; FaceData pointers taken earlier are invalid
// afterwards.
void FontEngine::ReleaseFaces() {
    for (auto& entry : m_faces) {
        if (entry.second->face != nullptr) FT_Done_Face(entry.second->face);
        delete entry.second;
    }
    m_faces.clear();
}

void FontEngine::SetFontDirectory(const std::string& directory) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ReleaseFaces();
    // The next request loads faces from the new directory.
    m_directory = directory;
}

std::string FontEngine::FontDirectory() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_directory;
}

std::string FontEngine::LastError() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

// The caller holds m_mutex. FreeType starts on the first load; a failed load is not cached, so a
// later call retries, and m_lastError keeps the reason.
FontEngine::FaceData* FontEngine::LoadFace(const std::string& file) {
    auto found = m_faces.find(file);
    if (found != m_faces.end()) return found->second;
    if (m_library == nullptr) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            m_lastError = "cannot start the FreeType library";
            return nullptr;
        }
        m_library = library;
    }
    std::string path = m_directory + "/" + file;
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(m_library), path.c_str(), 0, &face) != 0) {
        m_lastError = "cannot load the font file " + path + " (it comes with the Debian package fonts-nanum)";
        return nullptr;
    }
    auto* data = new FaceData;
    data->face = face;
    data->unitsPerEm = std::max<long>(face->units_per_EM, 1);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    // Cell ascent and descent as the original platform takes them for
    // TrueType fonts: the OS/2 "Windows" metrics, else the horizontal header.
    data->ascent = os2 != nullptr ? os2->usWinAscent : face->ascender;
    // FreeType's descender is negative, so it is negated to keep descent positive.
    data->descent = os2 != nullptr ? os2->usWinDescent : -face->descender;
    data->lineGap = hhea != nullptr ? hhea->Line_Gap : 0;
    data->averageWidth = os2 != nullptr ? os2->xAvgCharWidth : face->max_advance_width / 2;
    data->maxAdvance = face->max_advance_width;
    // FreeType gives the underline position negative below the baseline; negating makes it a
    // distance downward.
    data->underlineCentre = -face->underline_position;
    data->underlineThickness = face->underline_thickness;
    data->strikeOutTop = os2 != nullptr ? os2->yStrikeoutPosition : data->unitsPerEm / 4;
    data->strikeOutThickness = os2 != nullptr ? os2->yStrikeoutSize : face->underline_thickness;
    m_faces.emplace(file, data);
    return data;
}

bool FontEngine::ScaleFor(const LOGFONT& font, Scale* scale) {
    // Weights of 600 and above use the bold file.
    FaceData* face = LoadFace(font.lfWeight >= 600 ? kBoldFile : kRegularFile);
    if (face == nullptr) return false;
    long long cell = face->ascent + face->descent;
    long long pixels = 0;
    // A negative height is the em height itself: -16 gives 16 pixels per em.
    if (font.lfHeight < 0) {
        pixels = -static_cast<long long>(font.lfHeight);
    } else {
        // A positive height is the cell height: ascent plus descent.
        long long cellPixels = font.lfHeight > 0 ? font.lfHeight : kDefaultCellHeight;
        // Scales the cell down to an em, rounded: ascent 1800 and descent 400 (cell 2200) at 2048
        // units per em with height 20 gives (40960 + 1100) / 2200 = 19.
        pixels = cell > 0 ? (cellPixels * face->unitsPerEm + cell / 2) / cell : cellPixels;
    }
    *scale = Scale{face, std::clamp<long long>(pixels, 1, kMaxPixelsPerEm)};
    return true;
}

// The unscaled advance, cached per code point; a character with no glyph looks up index 0.
long FontEngine::AdvanceUnits(FaceData& face, unsigned codePoint) {
    auto found = face.advances.find(codePoint);
    if (found != face.advances.end()) return found->second;
    FT_Fixed advance = 0;
    FT_UInt glyph = FT_Get_Char_Index(face.face, codePoint);
    if (FT_Get_Advance(face.face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) advance = 0;
    face.advances.emplace(codePoint, static_cast<long>(advance));
    return static_cast<long>(advance);
}

bool FontEngine::GetMetrics(const LOGFONT& font, TEXTMETRIC* metrics) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Scale scale{};
    if (!ScaleFor(font, &scale)) return false;
    const FaceData& face = *scale.face;
    TEXTMETRIC result{};
    result.tmAscent = ScaleUnits(face.ascent, scale.pixelsPerEm, face.unitsPerEm);
    result.tmDescent = ScaleUnits(face.descent, scale.pixelsPerEm, face.unitsPerEm);
    result.tmHeight = result.tmAscent + result.tmDescent;
    // Leading is what the cell adds over the em: ascent 14 plus descent 3 at 16 pixels per em
    // gives height 17 and internal leading 1; it is never negative.
    result.tmInternalLeading = std::max<LONG>(result.tmHeight - static_cast<LONG>(scale.pixelsPerEm), 0);
    result.tmExternalLeading = std::max<LONG>(ScaleUnits(face.lineGap, scale.pixelsPerEm, face.unitsPerEm), 0);
    result.tmAveCharWidth = ScaleUnits(face.averageWidth, scale.pixelsPerEm, face.unitsPerEm);
    result.tmMaxCharWidth = ScaleUnits(face.maxAdvance, scale.pixelsPerEm, face.unitsPerEm);
    // FW_DONTCARE is reported as FW_NORMAL.
    result.tmWeight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
    // These values are fixed here rather than read from the font.
    result.tmDigitizedAspectX = 96;
    result.tmDigitizedAspectY = 96;
    result.tmFirstChar = 0x20;
    result.tmLastChar = 0xFF;
    result.tmDefaultChar = '?';
    result.tmBreakChar = ' ';
    result.tmItalic = font.lfItalic;
    result.tmUnderlined = font.lfUnderline;
    result.tmStruckOut = font.lfStrikeOut;
    result.tmPitchAndFamily = font.lfPitchAndFamily;
    result.tmCharSet = font.lfCharSet;
    *metrics = result;
    return true;
}

bool FontEngine::MeasureLine(const LOGFONT& font, const char* text, int length, SIZE* size) {
    return MeasureRun(font, CodePoints(text, length), size);
}

bool FontEngine::MeasureRun(const LOGFONT& font, const std::vector<unsigned>& codePoints, SIZE* size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Scale scale{};
    if (!ScaleFor(font, &scale)) return false;
    FaceData& face = *scale.face;
    long long width = 0;
    for (unsigned point : codePoints)
        width += ScaleUnits(AdvanceUnits(face, point), scale.pixelsPerEm, face.unitsPerEm);
    LONG ascent = ScaleUnits(face.ascent, scale.pixelsPerEm, face.unitsPerEm);
    LONG descent = ScaleUnits(face.descent, scale.pixelsPerEm, face.unitsPerEm);
    // The width sums in long long and is capped at the largest LONG.
    size->cx = static_cast<LONG>(std::min<long long>(width, 0x7FFFFFFF));
    // The height matches tmHeight from GetMetrics.
    size->cy = ascent + descent;
    return true;
}

bool FontEngine::LayOutRun(const LOGFONT& font, const std::vector<unsigned>& codePoints, GlyphRun* run) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Scale scale{};
    if (!ScaleFor(font, &scale)) return false;
    FaceData& face = *scale.face;
    auto pixels = [&](long units) { return ScaleUnits(units, scale.pixelsPerEm, face.unitsPerEm); };
    GlyphRun result;
    result.ascent = pixels(face.ascent);
    result.descent = pixels(face.descent);
    // Strokes are whole rows, at least one, inside the cell where it has room.
    result.underlineThickness = std::max<LONG>(pixels(face.underlineThickness), 1);
    // The stroke is centred on the font's position; then, where the descent has room, it is pulled
    // up to fit: descent 3, thickness 1, centre 4 gives min(4, 2) = 2.
    result.underlineOffset = std::max<LONG>(pixels(face.underlineCentre) - result.underlineThickness / 2, 0);
    result.underlineOffset =
        std::max<LONG>(std::min(result.underlineOffset, result.descent - result.underlineThickness), 0);
    result.strikeOutThickness = std::max<LONG>(pixels(face.strikeOutThickness), 1);
    // An offset of at least the thickness keeps the whole stroke above the baseline.
    result.strikeOutOffset = std::max(pixels(face.strikeOutTop), result.strikeOutThickness);
    result.glyphs.reserve(codePoints.size());
    for (unsigned point : codePoints)
        result.glyphs.push_back(
            GlyphRun::Glyph{pixels(AdvanceUnits(face, point)), Glyph(face, scale.pixelsPerEm, point)});
    *run = std::move(result);
    return true;
}

std::shared_ptr<const GlyphBitmap> FontEngine::Glyph(FaceData& face, long long pixelsPerEm, unsigned codePoint) {
    // Bitmaps are cached per size and code point and shared; a returned bitmap stays valid while
    // its shared_ptr is held.
    if (auto cached = face.glyphs.Find(pixelsPerEm, codePoint)) return cached;
    auto glyph = std::make_shared<GlyphBitmap>();
    // A glyph that does not render is kept empty: it advances and draws nothing.
    if (pixelsPerEm > kMaxRenderedPixels || !Render(face, pixelsPerEm, codePoint, glyph.get())) *glyph = GlyphBitmap{};
    face.glyphs.Add(pixelsPerEm, codePoint, glyph);
    return glyph;
}

bool FontEngine::Render(FaceData& face, long long pixelsPerEm, unsigned codePoint, GlyphBitmap* glyph) {
    FT_Face ft = face.face;
    // This changes the shared face's size, which is one reason every caller holds m_mutex.
    if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0) return false;
    // Outlines only (never a face's embedded bitmaps), hinted vertically so
    // that stems sit on whole rows while the advances stay unhinted.
    const FT_UInt index = FT_Get_Char_Index(ft, codePoint);
    if (FT_Load_Glyph(ft, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_LIGHT) != 0) return false;
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays < 2) return false;
    glyph->left = ft->glyph->bitmap_left;
    glyph->top = ft->glyph->bitmap_top;
    glyph->width = static_cast<int>(bitmap.width);
    glyph->height = static_cast<int>(bitmap.rows);
    // Rows are padded to a multiple of four bytes: width 10 gives stride 12.
    glyph->stride = (glyph->width + 3) & ~3;
    glyph->rows.assign((static_cast<std::size_t>(glyph->stride) * glyph->height + 3) / 4, 0);
    const int levels = bitmap.num_grays - 1;
    for (int y = 0; y < glyph->height; ++y) {
        // A negative pitch lays the rows out bottom-up.
        const int row = bitmap.pitch >= 0 ? y : glyph->height - 1 - y;
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * std::abs(bitmap.pitch);
        std::uint8_t* target = glyph->Bytes() + static_cast<std::size_t>(y) * glyph->stride;
        // A 256-level bitmap is copied as is; other depths are stretched to 0 to 255 with
        // rounding, e.g. 16 grays: value 7 gives (1785 + 7) / 15 = 119, and 15 gives 255.
        if (levels == 255) {
            std::memcpy(target, source, static_cast<std::size_t>(glyph->width));
            continue;
        }
        for (int x = 0; x < glyph->width; ++x)
            target[x] = static_cast<std::uint8_t>((source[x] * 255 + levels / 2) / levels);
    }
    return true;
}
