/*
 * Applies raster operations to a target surface, restricted to the area m_area. Fills and tile
 * copies go through pixman clipped to the area. The bitwise operations visit each pixel of the
 * area's disjoint boxes directly. Source tiles hold rows part.top to part.bottom of a source,
 * packed at tile.Width() pixels a row. originX and originY map source coordinates to target
 * coordinates.
 */
#include "platform/gdi/RasterBlit.h"

#include "platform/gdi/PixmanImage.h"
#include "platform/gdi/WinGdiRaster.h"

// Converts a COLORREF, which keeps red in its low byte, to a 0x00RRGGBB pixel. For example, RGB(1,
// 2, 3) becomes 0x010203.
std::uint32_t RasterBlit::PixelOf(COLORREF color) {
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16) | (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
           GetBValue(color);
}

COLORREF RasterBlit::ColorOf(std::uint32_t pixel) {
    // The reverse of PixelOf, which drops the pixel's top byte.
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

bool RasterBlit::Known(DWORD rop) {
    switch (rop) {
        case SRCCOPY: case SRCPAINT: case SRCAND: case SRCINVERT: case PATCOPY: case PATINVERT: case DSTINVERT:
        case BLACKNESS: case WHITENESS:
            return true;
        default:
            return false;
    }
}

// These four are the only operations that read a source tile. The others use only the pattern or
// the destination.
bool RasterBlit::NeedsSource(DWORD rop) { return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT; }

template <class Operation>
void RasterBlit::ForEachPixel(Operation operation) {
    int count = 0;
    const pixman_box32_t* boxes = m_area.Boxes(&count);
    for (int i = 0; i < count; ++i)
        for (int y = boxes[i].y1; y < boxes[i].y2; ++y)
            for (int x = boxes[i].x1; x < boxes[i].x2; ++x) operation(x, y, m_target.At(x, y));
}

void RasterBlit::Fill(std::uint32_t pixel) {
    PixmanImage target(PIXMAN_a8r8g8b8, m_target.Width(), m_target.Height(), m_target.Row0(), m_target.Stride());
    if (!target) return;
    // Channels of 16 bits; the fourth byte of a filled pixel is zero.
    pixman_color_t color{static_cast<uint16_t>(((pixel >> 16) & 0xFF) * 257),
                         static_cast<uint16_t>(((pixel >> 8) & 0xFF) * 257), static_cast<uint16_t>((pixel & 0xFF) * 257),
                         0};
    int count = 0;
    const pixman_box32_t* boxes = m_area.Boxes(&count);
    if (count > 0) pixman_image_fill_boxes(PIXMAN_OP_SRC, target.Get(), &color, count, boxes);
}

void RasterBlit::Combine(DWORD rop, std::uint32_t pattern, SourceTile* tile, int originX, int originY) {
    // Converts a target coordinate back into tile coordinates.
    auto source = [&](int x, int y) { return tile->At(x - originX, y - originY); };
    switch (rop) {
        case SRCCOPY:
            Copy(*tile, originX, originY);
            break;
        case SRCPAINT:
            // These bitwise operations act on all 32 bits, alpha byte included.
            ForEachPixel([&](int x, int y, std::uint32_t& pixel) { pixel |= source(x, y); });
            break;
        case SRCAND:
            ForEachPixel([&](int x, int y, std::uint32_t& pixel) { pixel &= source(x, y); });
            break;
        case SRCINVERT:
            ForEachPixel([&](int x, int y, std::uint32_t& pixel) { pixel ^= source(x, y); });
            break;
        case PATINVERT:
            ForEachPixel([&](int, int, std::uint32_t& pixel) { pixel ^= pattern; });
            break;
        case DSTINVERT:
            // Inverting the whole pixel also flips its alpha byte.
            ForEachPixel([&](int, int, std::uint32_t& pixel) { pixel = ~pixel; });
            break;
        case PATCOPY:
            Fill(pattern);
            break;
        case BLACKNESS:
            Fill(0);
            break;
        case WHITENESS:
            Fill(0xFFFFFF);
            break;
        // An operation not handled here leaves the target unchanged.
        default:
            break;
    }
}

void RasterBlit::Copy(SourceTile& tile, int originX, int originY) {
    PixmanImage target(PIXMAN_a8r8g8b8, m_target.Width(), m_target.Height(), m_target.Row0(), m_target.Stride());
    const RECT& part = tile.Part();
    const int height = static_cast<int>(part.bottom - part.top);
    PixmanImage source(PIXMAN_a8r8g8b8, tile.Width(), height, tile.Data(), tile.Width() * 4);
    if (!target || !source) return;
    pixman_image_set_clip_region32(target.Get(), const_cast<PixmanRegion&>(m_area).Get());
    // PIXMAN_OP_SRC replaces destination pixels, alpha byte included. The tile's first row lands
    // at origin plus the part's corner.
    pixman_image_composite32(PIXMAN_OP_SRC, source.Get(), nullptr, target.Get(), 0, 0, 0, 0,
                             originX + static_cast<int>(part.left), originY + static_cast<int>(part.top), tile.Width(),
                             height);
}

void RasterBlit::CopyUnlessKey(const SourceTile& tile, int originX, int originY, std::uint32_t key) {
    ForEachPixel([&](int x, int y, std::uint32_t& pixel) {
        const std::uint32_t value = tile.At(x - originX, y - originY);
        // Pixels whose RGB equals the key keep the destination. All other pixels are copied whole,
        // alpha byte included.
        if ((value & 0xFFFFFF) != key) pixel = value;
    });
}

void RasterBlit::Blend(SourceTile& tile, int originX, int originY, std::uint8_t constantAlpha, bool perPixelAlpha) {
    const RECT& part = tile.Part();
    PixmanImage target(PIXMAN_a8r8g8b8, m_target.Width(), m_target.Height(), m_target.Row0(), m_target.Stride());
    // Without per-pixel alpha every source pixel counts as opaque.
    PixmanImage source(perPixelAlpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, tile.Width(),
                       static_cast<int>(part.bottom - part.top), tile.Data(), tile.Width() * 4);
    // A solid mask of constantAlpha scales the source. For example, 128 * 257 = 32896, so an
    // opaque source lands at about half strength over the destination. At 255 the mask is skipped.
    const pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(constantAlpha * 257)};
    PixmanImage mask(alpha);
    if (!target || !source || !mask) return;
    pixman_image_set_clip_region32(target.Get(), const_cast<PixmanRegion&>(m_area).Get());
    const int left = originX + static_cast<int>(part.left);
    const int top = originY + static_cast<int>(part.top);
    pixman_image_composite32(PIXMAN_OP_OVER, source.Get(), constantAlpha == 255 ? nullptr : mask.Get(), target.Get(),
                             0, 0, 0, 0, left, top, tile.Width(), static_cast<int>(part.bottom - part.top));
}
