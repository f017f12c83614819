/*
 * Turns a device context into the pixels it draws on, the offset from logical to device
 * coordinates, and the region it may touch. Open reads the context's state and then branches. A
 * memory context uses its selected bitmap. A context without a window composes the whole screen. A
 * window context takes the window's pixels, origin and visible region. The clip and the offset are
 * then both moved by the window origin, so that later queries work in the surface's own pixel
 * coordinates.
 */
#include "platform/gdi/RasterTarget.h"

#include <algorithm>

#include "platform/BitmapTable.h"
#include "platform/GdiObjectTable.h"
#include "platform/WindowSystem.h"
#include "platform/gdi/ScreenComposer.h"
#include "platform/gdi/WindowPixels.h"

bool RasterTarget::Open(HDC dc) {
    DeviceContextState state;
    if (dc == nullptr || !WindowSystem::Get().Gdi().DeviceContextOf(dc, &state)) return false;
    // Logical to device is a plain translation: viewport origin (10,5) with window origin (3,2)
    // maps logical (0,0) to device (7,3).
    m_offset = POINT{state.viewportOrg.x - state.windowOrg.x, state.viewportOrg.y - state.windowOrg.y};
    m_brush = state.brush;
    m_pen = state.pen;
    m_position = state.position;
    m_surface = nullptr;
    m_drawable = PixmanRegion();
    if (state.memory) {
        m_surface = BitmapTable::Get().Surface(state.bitmap);
        if (m_surface != nullptr) m_drawable = PixmanRegion(RECT{0, 0, m_surface->Width(), m_surface->Height()});
    } else if (state.window == nullptr) {
        OpenScreen();
    } else {
        OpenWindow(state.window);
    }
    // A context without pixels still opens with success, and callers then find a null surface.
    if (m_surface == nullptr) return true;
    if (state.hasClip) {
        // The clip region is in the context's device units, whose origin is
        // the window's client origin.
        PixmanRegion clip(state.clip);
        clip.Translate(m_origin.x, m_origin.y);
        m_drawable.Intersect(clip);
    }
    // A window origin of (100,40) turns the offset (7,3) into (107,43).
    m_offset.x += m_origin.x;
    m_offset.y += m_origin.y;
    return true;
}

void RasterTarget::OpenScreen() {
    m_surface = ScreenComposer::Compose(RECT{0, 0, WindowManager::kScreenWidth, WindowManager::kScreenHeight},
                                        ScreenComposer::DesktopPixel());
    if (m_surface != nullptr) m_drawable = PixmanRegion(RECT{0, 0, m_surface->Width(), m_surface->Height()});
}

void RasterTarget::OpenWindow(HWND window) {
    WindowPixels pixels;
    if (!pixels.Open(window)) return;
    m_surface = pixels.Surface();
    m_origin = pixels.Origin();
    m_drawable = pixels.Visible();
}

PixmanRegion RasterTarget::DrawableIn(int x, int y, int width, int height) const {
    PixmanRegion area = m_drawable;
    const long long left = static_cast<long long>(x) + m_offset.x;
    const long long top = static_cast<long long>(y) + m_offset.y;
    const RECT bounds = m_drawable.Bounds();
    // Clamped to the drawable bounds first so that huge sizes cannot overflow.
    RECT rect{static_cast<LONG>(std::max<long long>(left, bounds.left)),
              static_cast<LONG>(std::max<long long>(top, bounds.top)),
              static_cast<LONG>(std::min<long long>(left + width, bounds.right)),
              static_cast<LONG>(std::min<long long>(top + height, bounds.bottom))};
    area.Intersect(rect);
    return area;
}
