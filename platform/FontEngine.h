// Font metrics and text measurement with FreeType. Every logical font is
// served by Nanum Gothic (regular below weight 600, bold from 600), read
// from a fixed folder (the Debian package fonts-nanum), whatever face name it
// asks for. Widths come from the font's unhinted advance widths, scaled to
// whole pixels per character, so that a text measures the same on every
// machine and with every FreeType version. Glyphs are drawn from the same
// faces: rendered anti-aliased at the font's pixel size, placed at those
// whole-pixel advances, and kept per face, size and character once rendered.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/WinGdi.h"
#include "platform/gdi/GlyphRun.h"

class FontEngine {
public:
    static constexpr const char* kDefaultDirectory = "/usr/share/fonts/truetype/nanum";
    static constexpr const char* kRegularFile = "NanumGothic.ttf";
    static constexpr const char* kBoldFile = "NanumGothicBold.ttf";

    FontEngine() = default;
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // Where the font files are read from (tests point it elsewhere); loaded
    // files are dropped.
    void SetFontDirectory(const std::string& directory);
    std::string FontDirectory() const;

    // False when the font file cannot be loaded; LastError says which and why.
    bool GetMetrics(const LOGFONT& font, TEXTMETRIC* metrics);
    // Width and height of one line of code page 949 text.
    bool MeasureLine(const LOGFONT& font, const char* text, int length, SIZE* size);
    // The same for characters given by their code points.
    bool MeasureRun(const LOGFONT& font, const std::vector<unsigned>& codePoints, SIZE* size);
    // Lays out one line of characters with their rendered glyphs. Glyphs of
    // fonts above kMaxRenderedPixels are left empty (they still advance).
    bool LayOutRun(const LOGFONT& font, const std::vector<unsigned>& codePoints, GlyphRun* run);

    // Characters of code page 949 text, one a character (a lead byte and its
    // trail byte are one), and of UTF-16 text (a surrogate pair is one).
    static std::vector<unsigned> CodePoints(const char* text, int length);
    static std::vector<unsigned> CodePoints(const WCHAR* text, int length);

    // Largest character height, in pixels, whose glyphs are rendered.
    static constexpr long long kMaxRenderedPixels = 1024;
    std::string LastError() const;

private:
    struct FaceData;
    struct Scale {
        FaceData* face;
        long long pixelsPerEm;
    };

    bool ScaleFor(const LOGFONT& font, Scale* scale);
    FaceData* LoadFace(const std::string& file);
    long AdvanceUnits(FaceData& face, unsigned codePoint);
    std::shared_ptr<const GlyphBitmap> Glyph(FaceData& face, long long pixelsPerEm, unsigned codePoint);
    static bool Render(FaceData& face, long long pixelsPerEm, unsigned codePoint, GlyphBitmap* glyph);
    void ReleaseFaces();

    mutable std::mutex m_mutex;
    std::string m_directory = kDefaultDirectory;
    void* m_library = nullptr;  // FT_Library
    std::map<std::string, FaceData*> m_faces;
    std::string m_lastError;
};
