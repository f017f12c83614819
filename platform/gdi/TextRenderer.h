// Draws laid-out lines of text on a context with its font, its text and
// background colours, clipped to what the context may touch and, when
// given, to a logical rectangle. Coordinates are logical and wide enough
// that no sum of them overflows; what lies outside the bitmap is skipped.
#pragma once

#include <vector>

#include "platform/GdiObjectTable.h"
#include "platform/gdi/GlyphRun.h"
#include "platform/gdi/RasterTarget.h"

class TextRenderer {
public:
    // False for a handle that is not a context.
    bool Open(HDC dc);
    const DeviceContextState& State() const { return m_state; }

    // The characters in the context's font; false when its files cannot be read.
    bool LayOut(const std::vector<unsigned>& codePoints, GlyphRun* run) const;

    // The line with its cell's top-left corner at logical (x, y): in OPAQUE
    // mode over its cell filled with the background colour, with the font's
    // underline and strike-out.
    void Draw(const GlyphRun& run, long long x, long long y, const RECT* clip) const;
    // Fills a logical rectangle with the background colour.
    void FillBackground(const RECT& rect, const RECT* clip) const;
    // Underlines glyph `index` of a line drawn at (x, y) in the text colour.
    void UnderlineGlyph(const GlyphRun& run, std::size_t index, long long x, long long y, const RECT* clip) const;

private:
    PixmanRegion Area(const RECT* clip) const;
    void Fill(const PixmanRegion& area, long long left, long long top, long long right, long long bottom,
              COLORREF color) const;
    void DrawGlyphs(const PixmanRegion& area, const GlyphRun& run, long long x, long long baseline) const;

    RasterTarget m_target;
    DeviceContextState m_state;
    LOGFONT m_font{};
};
