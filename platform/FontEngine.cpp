#include "platform/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/CodePage.h"

struct FontEngine::FaceData {
    FT_Face face = nullptr;
    long unitsPerEm = 1000;
    long ascent = 0;   // font units
    long descent = 0;  // font units, positive
    long lineGap = 0;
    long averageWidth = 0;
    long maxAdvance = 0;
    std::unordered_map<unsigned, long> advances;  // code point -> font units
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
    return static_cast<LONG>(scaled >= 0 ? (scaled + half) / unitsPerEm : -((-scaled + half) / unitsPerEm));
}

std::vector<unsigned> CodePoints(const char* text, int length) {
    std::vector<unsigned> points;
    if (length <= 0) return points;
    int units = MultiByteToWideChar(CP_949, 0, text, length, nullptr, 0);
    std::u16string wide(static_cast<size_t>(std::max(units, 0)), u'\0');
    if (units > 0) MultiByteToWideChar(CP_949, 0, text, length, wide.data(), units);
    for (size_t i = 0; i < wide.size(); ++i) {
        unsigned unit = wide[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (wide[i + 1] - 0xDC00u);
            ++i;
        }
        points.push_back(unit);
    }
    return points;
}

}  // namespace

FontEngine::~FontEngine() {
    ReleaseFaces();
    if (m_library != nullptr) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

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
    data->descent = os2 != nullptr ? os2->usWinDescent : -face->descender;
    data->lineGap = hhea != nullptr ? hhea->Line_Gap : 0;
    data->averageWidth = os2 != nullptr ? os2->xAvgCharWidth : face->max_advance_width / 2;
    data->maxAdvance = face->max_advance_width;
    m_faces.emplace(file, data);
    return data;
}

bool FontEngine::ScaleFor(const LOGFONT& font, Scale* scale) {
    FaceData* face = LoadFace(font.lfWeight >= 600 ? kBoldFile : kRegularFile);
    if (face == nullptr) return false;
    long long cell = face->ascent + face->descent;
    long long pixels = 0;
    if (font.lfHeight < 0) {
        pixels = -static_cast<long long>(font.lfHeight);
    } else {
        // A positive height is the cell height: ascent plus descent.
        long long cellPixels = font.lfHeight > 0 ? font.lfHeight : kDefaultCellHeight;
        pixels = cell > 0 ? (cellPixels * face->unitsPerEm + cell / 2) / cell : cellPixels;
    }
    *scale = Scale{face, std::clamp<long long>(pixels, 1, kMaxPixelsPerEm)};
    return true;
}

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
    result.tmInternalLeading = std::max<LONG>(result.tmHeight - static_cast<LONG>(scale.pixelsPerEm), 0);
    result.tmExternalLeading = std::max<LONG>(ScaleUnits(face.lineGap, scale.pixelsPerEm, face.unitsPerEm), 0);
    result.tmAveCharWidth = ScaleUnits(face.averageWidth, scale.pixelsPerEm, face.unitsPerEm);
    result.tmMaxCharWidth = ScaleUnits(face.maxAdvance, scale.pixelsPerEm, face.unitsPerEm);
    result.tmWeight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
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
    std::vector<unsigned> points = CodePoints(text, length);
    std::lock_guard<std::mutex> lock(m_mutex);
    Scale scale{};
    if (!ScaleFor(font, &scale)) return false;
    FaceData& face = *scale.face;
    long long width = 0;
    for (unsigned point : points) width += ScaleUnits(AdvanceUnits(face, point), scale.pixelsPerEm, face.unitsPerEm);
    LONG ascent = ScaleUnits(face.ascent, scale.pixelsPerEm, face.unitsPerEm);
    LONG descent = ScaleUnits(face.descent, scale.pixelsPerEm, face.unitsPerEm);
    size->cx = static_cast<LONG>(std::min<long long>(width, 0x7FFFFFFF));
    size->cy = ascent + descent;
    return true;
}
