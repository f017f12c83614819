// Font metrics and text measurement with FreeType. Every logical font is
// served by Nanum Gothic (regular below weight 600, bold from 600), read
// from a fixed folder (the Debian package fonts-nanum), whatever face name it
// asks for. Widths come from the font's unhinted advance widths, scaled to
// whole pixels per character, so that a text measures the same on every
// machine and with every FreeType version.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/WinGdi.h"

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
    void ReleaseFaces();

    mutable std::mutex m_mutex;
    std::string m_directory = kDefaultDirectory;
    void* m_library = nullptr;  // FT_Library
    std::map<std::string, FaceData*> m_faces;
    std::string m_lastError;
};
