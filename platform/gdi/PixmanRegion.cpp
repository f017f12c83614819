/*
 * Wraps pixman's 32-bit region for the rectangle sets that drawing calls clip to. Regions are
 * built from a RECT or a RectRegion, copied, and combined in place by intersection, subtraction
 * and union. Callers then read back the disjoint boxes or the extents. The const_casts exist only
 * because pixman's query functions take non-const pointers.
 */
#include "platform/gdi/PixmanRegion.h"

#include <vector>

namespace {

// A rectangle whose edges are in order; empty ones become a zero box.
pixman_box32_t Box(const RECT& rect) {
    // Inverted or zero-size rectangles all map to the same zero box, which the single-rectangle
    // constructor treats as empty.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return pixman_box32_t{0, 0, 0, 0};
    return pixman_box32_t{rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

PixmanRegion::PixmanRegion(const RECT& rect) {
    pixman_box32_t box = Box(rect);
    if (box.x2 > box.x1)
        pixman_region32_init_rects(&m_region, &box, 1);
    else
        pixman_region32_init(&m_region);
}

PixmanRegion::PixmanRegion(const RectRegion& region) {
    std::vector<pixman_box32_t> boxes;
    for (const RECT& rect : region.Rects()) boxes.push_back(Box(rect));
    pixman_region32_init_rects(&m_region, boxes.data(), static_cast<int>(boxes.size()));
}

// pixman_region32_copy needs an initialised destination, so the region is initialised first.
PixmanRegion::PixmanRegion(const PixmanRegion& other) {
    pixman_region32_init(&m_region);
    pixman_region32_copy(&m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

PixmanRegion& PixmanRegion::operator=(const PixmanRegion& other) {
    // Assignment copies into the region that already exists, and assigning a region to itself does
    // nothing.
    if (this != &other) pixman_region32_copy(&m_region, const_cast<pixman_region32_t*>(&other.m_region));
    return *this;
}

void PixmanRegion::Intersect(const PixmanRegion& other) {
    pixman_region32_intersect(&m_region, &m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

void PixmanRegion::Intersect(const RECT& rect) { Intersect(PixmanRegion(rect)); }

void PixmanRegion::Subtract(const PixmanRegion& other) {
    pixman_region32_subtract(&m_region, &m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

void PixmanRegion::Union(const PixmanRegion& other) {
    pixman_region32_union(&m_region, &m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

bool PixmanRegion::Contains(int x, int y) const {
    return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&m_region), x, y, nullptr) != 0;
}

const pixman_box32_t* PixmanRegion::Boxes(int* count) const {
    return pixman_region32_rectangles(const_cast<pixman_region32_t*>(&m_region), count);
}

RECT PixmanRegion::Bounds() const {
    const pixman_box32_t* box = pixman_region32_extents(const_cast<pixman_region32_t*>(&m_region));
    return RECT{box->x1, box->y1, box->x2, box->y2};
}
