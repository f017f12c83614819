#include "platform/gdi/RasterTarget.h"

#include <algorithm>

#include "platform/BitmapTable.h"
#include "platform/GdiObjectTable.h"
#include "platform/WindowSystem.h"

bool RasterTarget::Open(HDC dc) {
    DeviceContextState state;
    if (dc == nullptr || !WindowSystem::Get().Gdi().DeviceContextOf(dc, &state)) return false;
    m_offset = POINT{state.viewportOrg.x - state.windowOrg.x, state.viewportOrg.y - state.windowOrg.y};
    m_brush = state.brush;
    m_pen = state.pen;
    m_position = state.position;
    m_surface = state.memory ? BitmapTable::Get().Surface(state.bitmap) : nullptr;
    m_drawable = PixmanRegion();
    if (m_surface == nullptr) return true;
    m_drawable = PixmanRegion(RECT{0, 0, m_surface->Width(), m_surface->Height()});
    if (state.hasClip) m_drawable.Intersect(PixmanRegion(state.clip));
    return true;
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
