// A pixman region of 32-bit coordinates that frees itself: the area a
// drawing call may touch.
#pragma once

#include <pixman.h>

#include "platform/RectRegion.h"
#include "platform/WinGdiTypes.h"

class PixmanRegion {
public:
    PixmanRegion() { pixman_region32_init(&m_region); }
    explicit PixmanRegion(const RECT& rect);
    explicit PixmanRegion(const RectRegion& region);
    PixmanRegion(const PixmanRegion& other);
    PixmanRegion& operator=(const PixmanRegion& other);
    ~PixmanRegion() { pixman_region32_fini(&m_region); }

    void Intersect(const PixmanRegion& other);
    void Intersect(const RECT& rect);
    void Subtract(const PixmanRegion& other);
    void Union(const PixmanRegion& other);
    void Translate(int dx, int dy) { pixman_region32_translate(&m_region, dx, dy); }
    bool IsEmpty() const { return pixman_region32_not_empty(const_cast<pixman_region32_t*>(&m_region)) == 0; }
    bool Contains(int x, int y) const;
    // The disjoint boxes of the area.
    const pixman_box32_t* Boxes(int* count) const;
    RECT Bounds() const;
    pixman_region32_t* Get() { return &m_region; }

private:
    pixman_region32_t m_region;
};
