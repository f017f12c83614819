// The blits: BitBlt, StretchBlt, TransparentBlt, AlphaBlend and PatBlt.
#include <memory>

#include "platform/GdiObjectTable.h"
#include "platform/WindowSystem.h"
#include "platform/gdi/RasterBlit.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/SourceTile.h"
#include "platform/gdi/WinGdiRaster.h"

namespace {

// The largest width or height a blit takes: the platform's coordinates are
// 27-bit, and this keeps every sum of a coordinate and a size in range.
constexpr int kMaxExtent = 1 << 27;

bool BadExtent(int width, int height) { return width < 0 || height < 0 || width > kMaxExtent || height > kMaxExtent; }

// The pixel of the context's brush; false for the null brush.
bool BrushPixel(HBRUSH brush, std::uint32_t* pixel) {
    BrushState state;
    if (!WindowSystem::Get().Gdi().BrushOf(brush, &state) || state.hollow) return false;
    *pixel = RasterBlit::PixelOf(state.color);
    return true;
}

// One blit from a source rectangle onto a destination rectangle.
struct BlitRequest {
    HDC dc;
    int x, y, width, height;
    HDC source;
    int sourceX, sourceY, sourceWidth, sourceHeight;
};

// Opens both ends and samples the source for the part of the destination
// that can change. `run` gets the blitter, the tile and the destination's
// device corner; nothing runs when nothing can change. FALSE for bad input.
template <class Run>
BOOL Blit(const BlitRequest& request, Run run) {
    RasterTarget target;
    RasterTarget source;
    if (!target.Open(request.dc) || !source.Open(request.source)) return FALSE;
    if (BadExtent(request.width, request.height) || BadExtent(request.sourceWidth, request.sourceHeight)) return FALSE;
    if (request.width == 0 || request.height == 0 || request.sourceWidth == 0 || request.sourceHeight == 0) return TRUE;
    BitmapSurface* from = source.Surface();
    BitmapSurface* to = target.Surface();
    if (from == nullptr || to == nullptr) return TRUE;
    SourceTile tile(source.DeviceX(request.sourceX), source.DeviceY(request.sourceY), request.sourceWidth,
                    request.sourceHeight, request.width, request.height);
    const int originX = target.DeviceX(request.x);
    const int originY = target.DeviceY(request.y);
    PixmanRegion area = target.DrawableIn(request.x, request.y, request.width, request.height);
    PixmanRegion covered(tile.Covered(from->Width(), from->Height()));
    covered.Translate(originX, originY);
    area.Intersect(covered);
    if (area.IsEmpty()) return TRUE;
    RECT part = area.Bounds();
    part = RECT{part.left - originX, part.top - originY, part.right - originX, part.bottom - originY};
    // Sampled before anything is written, so a blit within one bitmap reads
    // the pixels as they were.
    tile.Sample(*from, part);
    RasterBlit blit(*to, area);
    run(blit, tile, originX, originY);
    return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    if (!RasterBlit::Known(rop)) return FALSE;
    if (!RasterBlit::NeedsSource(rop)) return PatBlt(dc, x, y, width, height, rop);
    return StretchBlt(dc, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop) {
    if (!RasterBlit::Known(rop)) return FALSE;
    if (!RasterBlit::NeedsSource(rop)) return PatBlt(dc, x, y, width, height, rop);
    const BlitRequest request{dc, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight};
    return Blit(request, [rop](RasterBlit& blit, SourceTile& tile, int originX, int originY) {
        blit.Combine(rop, 0, &tile, originX, originY);
    });
}

BOOL TransparentBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparent) {
    const BlitRequest request{dc, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight};
    const std::uint32_t key = RasterBlit::PixelOf(transparent);
    return Blit(request, [key](RasterBlit& blit, SourceTile& tile, int originX, int originY) {
        blit.CopyUnlessKey(tile, originX, originY, key);
    });
}

BOOL AlphaBlend(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BLENDFUNCTION blend) {
    if (blend.BlendOp != AC_SRC_OVER || blend.BlendFlags != 0) return FALSE;
    if (blend.AlphaFormat != 0 && blend.AlphaFormat != AC_SRC_ALPHA) return FALSE;
    RasterTarget from;
    if (!from.Open(source) || BadExtent(sourceWidth, sourceHeight)) return FALSE;
    if (from.Surface() != nullptr) {
        const long long left = from.DeviceX(sourceX);
        const long long top = from.DeviceY(sourceY);
        if (left < 0 || top < 0 || left + sourceWidth > from.Surface()->Width() ||
            top + sourceHeight > from.Surface()->Height())
            return FALSE;
    }
    const BlitRequest request{dc, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight};
    return Blit(request, [&blend](RasterBlit& blit, SourceTile& tile, int originX, int originY) {
        blit.Blend(tile, originX, originY, blend.SourceConstantAlpha, blend.AlphaFormat == AC_SRC_ALPHA);
    });
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    if (rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS) return FALSE;
    RasterTarget target;
    if (!target.Open(dc) || BadExtent(width, height)) return FALSE;
    if (target.Surface() == nullptr) return TRUE;
    std::uint32_t pattern = 0;
    const bool patterned = rop == PATCOPY || rop == PATINVERT;
    if (patterned && !BrushPixel(target.Brush(), &pattern)) return TRUE;
    PixmanRegion area = target.DrawableIn(x, y, width, height);
    RasterBlit(*target.Surface(), area).Combine(rop, pattern, nullptr, 0, 0);
    return TRUE;
}
