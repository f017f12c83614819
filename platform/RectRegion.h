// An area of the plane as a list of disjoint, non-empty rectangles: the
// value behind a region handle.
#pragma once

#include <vector>

#include "platform/WinGdiTypes.h"

class RectRegion {
public:
    RectRegion() = default;
    explicit RectRegion(const RECT& rect);

    const std::vector<RECT>& Rects() const { return m_rects; }
    bool IsEmpty() const { return m_rects.empty(); }
    // Smallest rectangle around the area; all zero when empty.
    RECT Bounds() const;
    // NULLREGION, SIMPLEREGION (exactly one rectangle) or COMPLEXREGION.
    int Kind() const;
    bool Contains(LONG x, LONG y) const;
    void Offset(LONG dx, LONG dy);
    bool SameArea(const RectRegion& other) const;

    static RectRegion Union(const RectRegion& a, const RectRegion& b);
    static RectRegion Intersect(const RectRegion& a, const RectRegion& b);
    static RectRegion Subtract(const RectRegion& a, const RectRegion& b);
    static RectRegion Xor(const RectRegion& a, const RectRegion& b);

private:
    void AddPiece(const RECT& rect);

    std::vector<RECT> m_rects;
};
