// Fills, frames, rectangles, lines and single pixels with brushes and pens.
#include <cstdlib>

#include "platform/GdiObjectTable.h"
#include "platform/WindowSystem.h"
#include "platform/gdi/RasterBlit.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/WinGdiRaster.h"

namespace {

// Shapes read brushes, pens and contexts from the window system's shared object table.
GdiObjectTable& Gdi() { return WindowSystem::Get().Gdi(); }

// Fills a logical rectangle (edges in any order count as empty) with a pixel.
void FillArea(const RasterTarget& target, const RECT& rect, std::uint32_t pixel) {
    // A context without a surface draws nothing, and so does a rectangle with reversed or equal
    // edges.
    if (target.Surface() == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return;
    // Sizes are computed in long long, so right - left cannot overflow int. Spans above 2^30 are
    // dropped rather than narrowed.
    const long long width = static_cast<long long>(rect.right) - rect.left;
    const long long height = static_cast<long long>(rect.bottom) - rect.top;
    if (width > (1 << 30) || height > (1 << 30)) return;
    // DrawableIn gives the device region of the rectangle that lies inside both the bitmap and the
    // clip; Fill writes only there.
    PixmanRegion area = target.DrawableIn(rect.left, rect.top, static_cast<int>(width), static_cast<int>(height));
    RasterBlit(*target.Surface(), area).Fill(pixel);
}

// The one-pixel border of a logical rectangle.
void FrameArea(const RasterTarget& target, const RECT& rect, std::uint32_t pixel) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // The top and bottom rows span the full width, and the side columns leave out the corners. For
    // a 1-high rectangle (0,0,5,1), both rows are the same single row and the sides are empty,
    // since top + 1 = 1 is past bottom - 1 = 0.
    FillArea(target, RECT{rect.left, rect.top, rect.right, rect.top + 1}, pixel);
    FillArea(target, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, pixel);
    FillArea(target, RECT{rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, pixel);
    FillArea(target, RECT{rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, pixel);
}

// Hollowness is reported apart from success, so callers can succeed while drawing nothing.
bool SolidBrush(HBRUSH brush, std::uint32_t* pixel, bool* hollow) {
    BrushState state;
    if (!Gdi().BrushOf(brush, &state)) return false;
    *hollow = state.hollow;
    *pixel = RasterBlit::PixelOf(state.color);
    return true;
}

// The pen's pixel; false for the null pen.
bool PenPixel(HPEN pen, std::uint32_t* pixel) {
    PenState state;
    // A null pen yields false, so callers skip the outline instead of failing.
    if (!Gdi().PenOf(pen, &state) || state.style == PS_NULL) return false;
    *pixel = RasterBlit::PixelOf(state.color);
    return true;
}

void Plot(const RasterTarget& target, int x, int y, std::uint32_t pixel) {
    const int deviceX = target.DeviceX(x);
    const int deviceY = target.DeviceY(y);
    // The point is tested in device units against the drawable region; points outside it are
    // dropped silently.
    if (target.Surface() != nullptr && target.Drawable().Contains(deviceX, deviceY))
        target.Surface()->At(deviceX, deviceY) = pixel;
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    RasterTarget target;
    std::uint32_t pixel = 0;
    bool hollow = false;
    // FillRect uses the brush passed in, not the context's brush. A hollow brush still returns 1.
    if (rect == nullptr || !target.Open(dc) || !SolidBrush(brush, &pixel, &hollow)) return 0;
    if (!hollow) FillArea(target, *rect, pixel);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    RasterTarget target;
    std::uint32_t pixel = 0;
    bool hollow = false;
    if (rect == nullptr || !target.Open(dc) || !SolidBrush(brush, &pixel, &hollow)) return 0;
    if (!hollow) FrameArea(target, *rect, pixel);
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    RasterTarget target;
    if (!target.Open(dc)) return FALSE;
    std::uint32_t pixel = 0;
    bool hollow = false;
    // The inside is filled before the outline, so the pen's border ends up on top. `pixel` is
    // reused for the pen.
    if (SolidBrush(target.Brush(), &pixel, &hollow) && !hollow) FillArea(target, RECT{left, top, right, bottom}, pixel);
    if (PenPixel(target.Pen(), &pixel)) FrameArea(target, RECT{left, top, right, bottom}, pixel);
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    POINT old{};
    // Only the current position changes; nothing is drawn.
    if (!Gdi().UpdateDeviceContext(dc, [&](DeviceContextState& state) {
            old = state.position;
            state.position = POINT{x, y};
        }))
        return FALSE;
    if (previous != nullptr) *previous = old;
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    RasterTarget target;
    if (!target.Open(dc)) return FALSE;
    std::uint32_t pixel = 0;
    if (PenPixel(target.Pen(), &pixel) && target.Surface() != nullptr) {
        // Bresenham's steps from the current position; the end point stays
        // undrawn. Steps outside the bitmap are skipped, not written.
        long long cx = target.Position().x;
        long long cy = target.Position().y;
        const long long dx = std::llabs(x - cx);
        // dy is kept negative, as integer Bresenham needs, with the running error starting at dx +
        // dy. Coordinates are long long, so x - cx cannot overflow.
        const long long dy = -std::llabs(y - cy);
        const int stepX = cx < x ? 1 : -1;
        const int stepY = cy < y ? 1 : -1;
        long long error = dx + dy;
        // The step count is capped at 2^26, so a very long line stops early and leaves its tail
        // undrawn.
        const long long limit = 1LL << 26;
        // Tracing (0,0) to (3,1): dx = 3, dy = -1, error = 2. The loop plots (0,0), then (1,0),
        // then (2,1), and stops at (3,1) without plotting it.
        for (long long steps = 0; (cx != x || cy != y) && steps < limit; ++steps) {
            Plot(target, static_cast<int>(cx), static_cast<int>(cy), pixel);
            const long long twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                cx += stepX;
            }
            if (twice <= dx) {
                error += dx;
                cy += stepY;
            }
        }
    }
    // The position moves to (x, y) even when no pen or surface drew anything; the result is
    // MoveToEx's.
    return MoveToEx(dc, x, y, nullptr);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    RasterTarget target;
    if (!target.Open(dc) || target.Surface() == nullptr) return CLR_INVALID;
    // The point is checked before Plot, so a point outside the drawable region returns CLR_INVALID
    // instead of being dropped silently.
    if (!target.Drawable().Contains(target.DeviceX(x), target.DeviceY(y))) return CLR_INVALID;
    Plot(target, x, y, RasterBlit::PixelOf(color));
    // The requested colour comes back with its high byte removed; the stored pixel is not read
    // back.
    return RGB(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF GetPixel(HDC dc, int x, int y) {
    RasterTarget target;
    if (!target.Open(dc) || target.Surface() == nullptr) return CLR_INVALID;
    const int deviceX = target.DeviceX(x);
    const int deviceY = target.DeviceY(y);
    if (!target.Drawable().Contains(deviceX, deviceY)) return CLR_INVALID;
    // ColorOf turns the stored pixel back into a COLORREF.
    return RasterBlit::ColorOf(target.Surface()->At(deviceX, deviceY));
}
