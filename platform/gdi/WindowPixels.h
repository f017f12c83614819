// What the contexts of a window draw on: the surface of its top-level
// window, where the window's client area lies in that surface and the part
// of it the window may change.
//
// The part a window may change (in surface coordinates) is its client
// rectangle within the client rectangle of every ancestor, within the window
// region of the window and of each ancestor, less the visible children when
// the window has WS_CLIPCHILDREN, less the visible siblings above the window
// (and above each ancestor below the top-level window) that has
// WS_CLIPSIBLINGS. A window that is hidden, itself or through an ancestor,
// may change nothing.
#pragma once

#include <memory>

#include "platform/WinTypes.h"
#include "platform/WindowManager.h"
#include "platform/gdi/BitmapSurface.h"
#include "platform/gdi/PixmanRegion.h"

class WindowPixels {
public:
    // False for a handle that is not a window, or the desktop.
    bool Open(HWND window);

    // Null when the top-level window has no area.
    const std::shared_ptr<BitmapSurface>& Surface() const { return m_surface; }
    // The window's client origin in the surface.
    POINT Origin() const { return m_origin; }
    const PixmanRegion& Visible() const { return m_visible; }

    // The surface of a top-level window, made, or remade at the window's
    // size with the old pixels kept where they still fit; null for a window
    // without area. The manager's lock must be held.
    static std::shared_ptr<BitmapSurface> SurfaceOf(WindowManager& windows, WindowRecord& topLevel);

private:
    std::shared_ptr<BitmapSurface> m_surface;
    POINT m_origin{0, 0};
    PixmanRegion m_visible;
};
