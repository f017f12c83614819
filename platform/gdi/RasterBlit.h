// The raster operations of the blits on a target's pixels: fills with a
// colour, combinations of a sampled source with the destination, colour-key
// copies and alpha blends, each only inside a given area (device units).
#pragma once

#include <cstdint>

#include "platform/WinGdiTypes.h"
#include "platform/gdi/BitmapSurface.h"
#include "platform/gdi/PixmanRegion.h"
#include "platform/gdi/SourceTile.h"

class RasterBlit {
public:
    // 0x00RRGGBB, as a colour value is stored in a pixel.
    static std::uint32_t PixelOf(COLORREF color);
    static COLORREF ColorOf(std::uint32_t pixel);

    // Whether the operation reads a source, a pattern; false for unknown ones.
    static bool Known(DWORD rop);
    static bool NeedsSource(DWORD rop);

    RasterBlit(BitmapSurface& target, const PixmanRegion& area) : m_target(target), m_area(area) {}

    void Fill(std::uint32_t pixel);
    // `pattern` is the brush's pixel; `tile` holds the source sampled for the
    // destination, whose corner is at device (originX, originY).
    void Combine(DWORD rop, std::uint32_t pattern, SourceTile* tile, int originX, int originY);
    void CopyUnlessKey(const SourceTile& tile, int originX, int originY, std::uint32_t key);
    // Porter-Duff OVER through a constant alpha mask: the documented blend.
    void Blend(SourceTile& tile, int originX, int originY, std::uint8_t constantAlpha, bool perPixelAlpha);

private:
    void Copy(SourceTile& tile, int originX, int originY);
    template <class Operation>
    void ForEachPixel(Operation operation);

    BitmapSurface& m_target;
    const PixmanRegion& m_area;
};
