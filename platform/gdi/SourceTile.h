// The pixels of a source rectangle scaled onto a destination rectangle, for
// the part of the destination a blit reaches: the nearest source pixel of
// every destination pixel (pixman's nearest filter), in 32 bits as stored.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/WinGdiTypes.h"
#include "platform/gdi/BitmapSurface.h"

class SourceTile {
public:
    // The source rectangle (sx, sy, sw, sh) maps onto a destination of
    // dw x dh; sizes above zero.
    SourceTile(int sx, int sy, int sw, int sh, int dw, int dh) : m_sx(sx), m_sy(sy), m_sw(sw), m_sh(sh), m_dw(dw), m_dh(dh) {}

    // The destination pixels (relative to the destination's corner) whose
    // nearest source pixel lies inside a source of width x height.
    RECT Covered(int width, int height) const;
    // Samples `part` (relative to the destination's corner) from `source`.
    void Sample(BitmapSurface& source, const RECT& part);
    std::uint32_t At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y - m_part.top) * m_width + (x - m_part.left)]; }
    std::uint32_t* Data() { return m_pixels.data(); }
    int Width() const { return m_width; }
    const RECT& Part() const { return m_part; }

private:
    static void AxisRange(long long start, long long sourceSize, long long destSize, long long limit, LONG* low,
                          LONG* high);

    int m_sx, m_sy, m_sw, m_sh, m_dw, m_dh;
    RECT m_part{0, 0, 0, 0};
    int m_width = 0;
    std::vector<std::uint32_t> m_pixels;
};
