// One line of text laid out in a font: the cell's extent around the
// baseline, where the font's underline and strike-out strokes go, and each
// character's advance (whole pixels, exactly as the line is measured) with
// its rendered glyph.
#pragma once

#include <memory>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/gdi/GlyphCache.h"

struct GlyphRun {
    struct Glyph {
        LONG advance = 0;
        // Never null; without pixels for a glyph too large to render.
        std::shared_ptr<const GlyphBitmap> bitmap;
    };

    LONG ascent = 0;
    LONG descent = 0;
    // First row of the underline below the baseline, and its thickness.
    LONG underlineOffset = 0;
    LONG underlineThickness = 1;
    // First row of the strike-out stroke above the baseline, and its thickness.
    LONG strikeOutOffset = 0;
    LONG strikeOutThickness = 1;
    std::vector<Glyph> glyphs;

    LONG Height() const { return ascent + descent; }
    long long Width() const {
        long long width = 0;
        for (const Glyph& glyph : glyphs) width += glyph.advance;
        return width;
    }
};
