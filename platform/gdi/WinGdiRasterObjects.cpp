// Bitmaps, brushes and pens of the raster calls, origins and clip regions.
#include <memory>

#include "platform/BitmapTable.h"
#include "platform/GdiObjectTable.h"
#include "platform/WinGdi.h"
#include "platform/WindowSystem.h"
#include "platform/gdi/WinGdiRaster.h"

namespace {

// Every helper in this file works through the one object table that the window system singleton
// owns.
GdiObjectTable& Gdi() { return WindowSystem::Get().Gdi(); }

// A handle counts as a context only when the table can fill in a state for it; that state is then
// thrown away.
bool IsContext(HDC dc) {
    DeviceContextState state;
    return dc != nullptr && Gdi().DeviceContextOf(dc, &state);
}

// A zeroed surface of width x height; null for sizes out of range.
std::shared_ptr<BitmapSurface> NewSurface(long long width, long long height) {
    if (width <= 0 || height <= 0) return nullptr;
    // Each side is bounded on its own first, so width * height cannot overflow before the product
    // itself is checked against kMaxPixels.
    if (width > static_cast<long long>(PixelImage::kMaxPixels) || height > static_cast<long long>(PixelImage::kMaxPixels) ||
        static_cast<unsigned long long>(width * height) > PixelImage::kMaxPixels)
        return nullptr;
    auto surface = std::make_shared<BitmapSurface>();
    surface->image.width = static_cast<std::uint32_t>(width);
    surface->image.height = static_cast<std::uint32_t>(height);
    // Every pixel starts at zero; the buffer holds width * height pixels, one row of width pixels
    // after another.
    surface->image.pixels.assign(static_cast<std::size_t>(width * height), 0u);
    return surface;
}

// The kind of a context's clip region after a change (no clip: the whole
// surface, a simple region).
int ClipKind(HDC dc) {
    DeviceContextState state;
    if (!Gdi().DeviceContextOf(dc, &state)) return RGN_ERROR;
    // A context with no clip counts as one simple region covering the whole surface.
    return state.hasClip ? state.clip.Kind() : SIMPLEREGION;
}

// `origin` is a pointer to a member, so one helper sets either the viewport or the window origin.
// `previous` is written only after the update succeeds.
BOOL SetOrigin(HDC dc, int x, int y, LPPOINT previous, POINT DeviceContextState::*origin) {
    POINT old{};
    if (!Gdi().UpdateDeviceContext(dc, [&](DeviceContextState& state) {
            old = state.*origin;
            state.*origin = POINT{x, y};
        }))
        return FALSE;
    if (previous != nullptr) *previous = old;
    return TRUE;
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (!IsContext(dc)) return nullptr;
    return BitmapTable::Get().AddSurface(NewSurface(width, height));
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD /*offset*/) {
    // `bits` is cleared first, so every failing path hands back null.
    if (bits != nullptr) *bits = nullptr;
    if (info == nullptr || usage != DIB_RGB_COLORS || section != nullptr) return nullptr;
    // A null dc is accepted, but any other handle must be a context.
    if (dc != nullptr && !IsContext(dc)) return nullptr;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biPlanes != 1 || header.biBitCount != 32 ||
        header.biCompression != BI_RGB)
        return nullptr;
    const long long height = header.biHeight;
    // A negative biHeight asks for a top-down image: the size comes from its absolute value, and
    // bottomUp records the direction. For example, -20 gives 20 rows with bottomUp false.
    std::shared_ptr<BitmapSurface> surface = NewSurface(header.biWidth, height < 0 ? -height : height);
    if (surface == nullptr) return nullptr;
    surface->bottomUp = height > 0;
    surface->dibSection = true;
    // The data pointer is read before the move, because `surface` is empty after it. Moving the
    // shared_ptr does not move the pixel buffer.
    void* data = surface->image.pixels.data();
    HBITMAP bitmap = BitmapTable::Get().AddSurface(std::move(surface));
    // The caller gets the bits only when the table accepted the surface.
    if (bitmap != nullptr && bits != nullptr) *bits = data;
    return bitmap;
}

// The colour is masked to 24 bits, and a solid brush is never hollow.
HBRUSH CreateSolidBrush(COLORREF color) { return Gdi().AddBrush(BrushState{color & 0xFFFFFFu, false}); }

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style != PS_SOLID && style != PS_NULL) return nullptr;
    // Only the solid and null styles are accepted. The width is stored as given, and the colour is
    // masked to 24 bits.
    return Gdi().AddPen(PenState{style, width, color & 0xFFFFFFu});
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    return SetOrigin(dc, x, y, previous, &DeviceContextState::viewportOrg);
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    return SetOrigin(dc, x, y, previous, &DeviceContextState::windowOrg);
}

int SelectClipRgn(HDC dc, HRGN region) {
    RectRegion clip;
    if (region != nullptr && !Gdi().RegionOf(region, &clip)) return RGN_ERROR;
    // A null region removes the clip. Otherwise the region's copy in `clip` becomes the new clip.
    if (!Gdi().SetClip(dc, region != nullptr ? &clip : nullptr)) return RGN_ERROR;
    return ClipKind(dc);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!Gdi().UpdateDeviceContext(dc, [&](DeviceContextState& state) {
            // The logical rectangle moves to device units by viewport minus window origin. With
            // viewport (10,0) and window origin (0,5), (0,0,4,4) becomes (10,-5,14,-1).
            const LONG dx = state.viewportOrg.x - state.windowOrg.x;
            const LONG dy = state.viewportOrg.y - state.windowOrg.y;
            RectRegion rect(RECT{left + dx, top + dy, right + dx, bottom + dy});
            // The first call replaces "no clip" with the rectangle alone; later calls intersect
            // with the current clip.
            state.clip = state.hasClip ? RectRegion::Intersect(state.clip, rect) : rect;
            state.hasClip = true;
        }))
        return RGN_ERROR;
    return ClipKind(dc);
}

int SetStretchBltMode(HDC dc, int mode) {
    // Any mode from BLACKONWHITE to HALFTONE is accepted, but the answer is always COLORONCOLOR,
    // since every mode samples the nearest pixel.
    if (!IsContext(dc) || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return COLORONCOLOR;
}
