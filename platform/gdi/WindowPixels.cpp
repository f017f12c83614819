/*
 * Works out, for one window, the top-level surface its contexts draw on, where its client area
 * sits in that surface and which pixels it may change. Open walks from the window up to its
 * top-level window under the window manager's lock, sums the client origins, and copies the
 * bounding rectangles and region handles into Bounds. After the lock is released, it builds the
 * visible region by intersecting the "within" shapes and subtracting the "without" shapes.
 * SurfaceOf, also called under the lock, makes or resizes the surface stored in the top-level
 * record.
 */
#include "platform/gdi/WindowPixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/RectRegion.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

namespace {

// A window's rectangle in surface coordinates with the window region that
// shapes it (window coordinates: offset by the rectangle's corner).
struct Shape {
    // In surface coordinates.
    RECT rect;
    // May be null, meaning the rectangle alone.
    HRGN region;
};

// What bounds a window's pixels, copied under the manager's lock and worked
// out after it, so that no region is read while the lock is held.
struct Bounds {
    // Cleared when any window of the chain lacks WS_VISIBLE.
    bool visible = true;
    // The area must lie inside each of these: the client rectangle and region of the window and of
    // each ancestor.
    std::vector<Shape> within;
    // Cut out of the area: clipped siblings, and the window's children when it has
    // WS_CLIPCHILDREN.
    std::vector<Shape> without;
};

RECT Moved(const RECT& rect, POINT by) {
    return RECT{rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

// A rectangle of the record's size with its corner at origin. For example, a rect of
// {10,20,110,70} at (5,5) gives {5,5,105,55}.
RECT ClientAt(const WindowRecord& record, POINT origin) {
    return RECT{origin.x, origin.y, origin.x + (record.rect.right - record.rect.left),
                origin.y + (record.rect.bottom - record.rect.top)};
}

bool Shown(const WindowRecord& record) { return (record.style & WS_VISIBLE) != 0; }

// Starts from the rectangle and, when the region handle resolves, narrows it to the region moved
// by the rectangle's corner. An unknown region handle leaves the plain rectangle.
PixmanRegion AreaOf(const Shape& shape) {
    PixmanRegion area(shape.rect);
    RectRegion region;
    if (shape.region != nullptr && WindowSystem::Get().Gdi().RegionOf(shape.region, &region)) {
        PixmanRegion cut(region);
        cut.Translate(shape.rect.left, shape.rect.top);
        area.Intersect(cut);
    }
    return area;
}

// The visible windows of `siblings` before `stop` (all when `stop` is not
// among them), placed at `origin`.
void AddSiblings(WindowManager& windows, const std::vector<HWND>& siblings, HWND stop, POINT origin,
                 std::vector<Shape>* shapes) {
    for (HWND sibling : siblings) {
        // Only the siblings listed before stop are taken. With stop null, every visible child is
        // taken.
        if (sibling == stop) break;
        const WindowRecord* record = windows.Find(sibling);
        // Sibling rects are relative to their parent's client origin, hence the move by origin.
        if (record != nullptr && Shown(*record)) shapes->push_back(Shape{Moved(record->rect, origin), record->region});
    }
}

// The window and its ancestors up to its top-level window, which is last.
std::vector<WindowRecord*> ChainOf(WindowManager& windows, WindowRecord* record) {
    std::vector<WindowRecord*> chain;
    while (record != nullptr) {
        chain.push_back(record);
        // The walk climbs only from a WS_CHILD window whose parent is not the desktop. A popup, or
        // a parent the manager cannot find, ends the chain.
        const bool child = (record->style & WS_CHILD) != 0 && record->parent != WindowManager::Desktop();
        record = child ? windows.Find(record->parent) : nullptr;
    }
    return chain;
}

}  // namespace

std::shared_ptr<BitmapSurface> WindowPixels::SurfaceOf(WindowManager& windows, WindowRecord& topLevel) {
    // Computed in long long so that a rect spanning the whole int range cannot overflow the
    // subtraction.
    const long long width = static_cast<long long>(topLevel.rect.right) - topLevel.rect.left;
    const long long height = static_cast<long long>(topLevel.rect.bottom) - topLevel.rect.top;
    std::shared_ptr<BitmapSurface>& current = topLevel.surface;
    // A surface that already matches the size is returned as it is.
    if (current != nullptr && current->Width() == width && current->Height() == height) return current;
    std::shared_ptr<BitmapSurface> made;
    // A zero, negative or oversized size leaves made null, so the record's surface is dropped
    // below.
    if (width > 0 && height > 0 && width <= INT32_MAX && height <= INT32_MAX)
        made = windows.NewSurface(static_cast<int>(width), static_cast<int>(height));
    // Copies the overlapping top-left block row by row, at four bytes a pixel. For example,
    // 300x200 remade at 200x250 copies 200 columns of the first 200 rows; the rest keeps what
    // NewSurface gave it.
    if (made != nullptr && current != nullptr) {
        const int columns = std::min(current->Width(), made->Width());
        for (int y = 0; y < std::min(current->Height(), made->Height()); ++y)
            std::memcpy(&made->At(0, y), &current->At(0, y), static_cast<std::size_t>(columns) * 4);
    }
    // Stored in the record, so every window of the tree draws on the same surface.
    current = made;
    return current;
}

bool WindowPixels::Open(HWND window) {
    Bounds bounds;
    {
        WindowManager& windows = WindowSystem::Get().Windows();
        auto lock = windows.Lock();
        WindowRecord* record = windows.Find(window);
        // Returns false before any member is touched, so an earlier Open's results remain.
        if (record == nullptr || window == WindowManager::Desktop()) return false;
        std::vector<WindowRecord*> chain = ChainOf(windows, record);
        // Each window's client origin in the top-level window's surface.
        std::vector<POINT> origins(chain.size(), POINT{0, 0});
        // Runs from the top-level window (last, at 0,0) down to the window: each origin is the
        // parent's origin plus the window's own rect corner. For a chain of a button at (5,5), a
        // panel at (10,20) and the top-level window, the panel's origin is (10,20) and the
        // button's is (15,25).
        for (size_t i = chain.size() - 1; i-- > 0;)
            origins[i] = POINT{origins[i + 1].x + chain[i]->rect.left, origins[i + 1].y + chain[i]->rect.top};
        for (size_t i = 0; i < chain.size(); ++i) {
            bounds.visible = bounds.visible && Shown(*chain[i]);
            bounds.within.push_back(Shape{ClientAt(*chain[i], origins[i]), chain[i]->region});
            // The siblings of chain[i] are chain[i+1]'s children, placed at the parent's origin.
            // The top-level window's own siblings are never cut.
            if (i + 1 < chain.size() && (chain[i]->style & WS_CLIPSIBLINGS))
                AddSiblings(windows, chain[i + 1]->children, chain[i]->handle, origins[i + 1], &bounds.without);
        }
        // With stop null, every visible child is cut out.
        if (record->style & WS_CLIPCHILDREN) AddSiblings(windows, record->children, nullptr, origins[0], &bounds.without);
        m_origin = origins[0];
        m_surface = SurfaceOf(windows, *chain.back());
    }
    // Reset here, so a null surface or a hidden chain gives an empty region while Open still
    // returns true.
    m_visible = PixmanRegion();
    if (m_surface == nullptr || !bounds.visible) return true;
    // Starts from the whole surface, then narrows it by each bound.
    m_visible = PixmanRegion(RECT{0, 0, m_surface->Width(), m_surface->Height()});
    for (const Shape& shape : bounds.within) m_visible.Intersect(AreaOf(shape));
    for (const Shape& shape : bounds.without) m_visible.Subtract(AreaOf(shape));
    return true;
}
