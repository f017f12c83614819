// What a drawing call on a context reaches: the pixels (a memory context's
// selected bitmap; for a window's context, its top-level window's surface;
// for the screen's context, a composition of the screen made when it is
// opened, which drawing does not change), the mapping of logical to device
// coordinates and the area it may touch (within the pixels, the window's
// visible part and the clip region, in device units).
#pragma once

#include <memory>

#include "platform/WinTypes.h"
#include "platform/gdi/BitmapSurface.h"
#include "platform/gdi/PixmanRegion.h"

class RasterTarget {
public:
    // False for a handle that is not a context.
    bool Open(HDC dc);

    // Null for a context without pixels (a window without area).
    BitmapSurface* Surface() const { return m_surface.get(); }
    const std::shared_ptr<BitmapSurface>& SharedSurface() const { return m_surface; }
    // Device coordinates of a logical point.
    int DeviceX(int x) const { return x + m_offset.x; }
    int DeviceY(int y) const { return y + m_offset.y; }
    POINT Offset() const { return m_offset; }
    const PixmanRegion& Drawable() const { return m_drawable; }
    // The drawable area inside a logical rectangle, in device units.
    PixmanRegion DrawableIn(int x, int y, int width, int height) const;
    HBRUSH Brush() const { return m_brush; }
    HPEN Pen() const { return m_pen; }
    POINT Position() const { return m_position; }

private:
    void OpenScreen();
    void OpenWindow(HWND window);

    std::shared_ptr<BitmapSurface> m_surface;
    // Where the context's device origin lies in the pixels.
    POINT m_origin{0, 0};
    POINT m_offset{0, 0};
    PixmanRegion m_drawable;
    HBRUSH m_brush = nullptr;
    HPEN m_pen = nullptr;
    POINT m_position{0, 0};
};
