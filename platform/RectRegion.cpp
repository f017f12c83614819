/*
 * Keeps an area as a vector of disjoint, non-empty rectangles and builds the set operations on
 * rectangle subtraction. Subtract cuts each piece by each rectangle of the other region, Union
 * appends only the parts of the second region outside the first, and Intersect pairs every piece
 * with every piece. Kind and SameArea depend on the pieces staying disjoint, which these
 * operations keep.
 */
#include "platform/RectRegion.h"

#include <algorithm>
#include <climits>

namespace {

// Edges are half-open, so a zero or reversed width or height covers nothing.
bool IsEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

RECT Normalized(const RECT& rect) {
    // For example, {5,5,0,0} becomes {0,0,5,5}, so a rectangle given corner-reversed still covers
    // its area.
    return RECT{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                std::max(rect.top, rect.bottom)};
}

RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// The parts of `a` outside `b`: up to four rectangles.
void SubtractRect(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    RECT overlap = Intersection(a, b);
    if (IsEmptyRect(overlap)) {
        out.push_back(a);
        return;
    }
    // For a {0,0,10,10} and b {2,3,5,4}, this gives above {0,0,10,3}, below {0,4,10,10}, left
    // {0,3,2,4} and right {5,3,10,4}. The top and bottom strips take the full width, so the four
    // never overlap.
    RECT pieces[] = {
        {a.left, a.top, a.right, overlap.top},               // above
        {a.left, overlap.bottom, a.right, a.bottom},         // below
        {a.left, overlap.top, overlap.left, overlap.bottom}, // left
        {overlap.right, overlap.top, a.right, overlap.bottom} // right
    };
    for (const RECT& piece : pieces)
        if (!IsEmptyRect(piece)) out.push_back(piece);
}

long long Area(const RECT& rect) {
    return static_cast<long long>(rect.right - rect.left) * static_cast<long long>(rect.bottom - rect.top);
}

LONG Shift(LONG value, LONG delta) {
    // The sum is taken in long long, so it cannot overflow, and is then clamped into int range. A
    // piece pushed wholly past a limit collapses to zero width, and Offset drops it.
    return static_cast<LONG>(std::clamp<long long>(static_cast<long long>(value) + delta, INT_MIN, INT_MAX));
}

}  // namespace

RectRegion::RectRegion(const RECT& rect) { AddPiece(Normalized(rect)); }

void RectRegion::AddPiece(const RECT& rect) {
    if (!IsEmptyRect(rect)) m_rects.push_back(rect);
}

RECT RectRegion::Bounds() const {
    if (m_rects.empty()) return RECT{0, 0, 0, 0};
    RECT bounds = m_rects.front();
    for (const RECT& rect : m_rects)
        bounds = RECT{std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                      std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
    return bounds;
}

int RectRegion::Kind() const {
    constexpr int kNull = 1, kSimple = 2, kComplex = 3;
    if (m_rects.empty()) return kNull;
    long long area = 0;
    for (const RECT& rect : m_rects) area += Area(rect);
    // Disjoint pieces that fill their bounds make one rectangle.
    return area == Area(Bounds()) ? kSimple : kComplex;
}

bool RectRegion::Contains(LONG x, LONG y) const {
    return std::any_of(m_rects.begin(), m_rects.end(), [&](const RECT& rect) {
        // The right and bottom edges are excluded, matching IsEmptyRect.
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    });
}

void RectRegion::Offset(LONG dx, LONG dy) {
    std::vector<RECT> moved;
    for (const RECT& rect : m_rects) {
        RECT shifted{Shift(rect.left, dx), Shift(rect.top, dy), Shift(rect.right, dx), Shift(rect.bottom, dy)};
        if (!IsEmptyRect(shifted)) moved.push_back(shifted);
    }
    m_rects = std::move(moved);
}

bool RectRegion::SameArea(const RectRegion& other) const {
    // Compares coverage, not the piece lists: regions split into different rectangles are equal
    // when neither has anything outside the other.
    return Subtract(*this, other).IsEmpty() && Subtract(other, *this).IsEmpty();
}

RectRegion RectRegion::Subtract(const RectRegion& a, const RectRegion& b) {
    std::vector<RECT> remaining = a.m_rects;
    for (const RECT& cut : b.m_rects) {
        std::vector<RECT> next;
        for (const RECT& rect : remaining) SubtractRect(rect, cut, next);
        remaining = std::move(next);
    }
    RectRegion result;
    result.m_rects = std::move(remaining);
    return result;
}

RectRegion RectRegion::Union(const RectRegion& a, const RectRegion& b) {
    RectRegion result = a;
    RectRegion added = Subtract(b, a);
    result.m_rects.insert(result.m_rects.end(), added.m_rects.begin(), added.m_rects.end());
    return result;
}

RectRegion RectRegion::Intersect(const RectRegion& a, const RectRegion& b) {
    RectRegion result;
    for (const RECT& first : a.m_rects)
        for (const RECT& second : b.m_rects) result.AddPiece(Intersection(first, second));
    return result;
}

RectRegion RectRegion::Xor(const RectRegion& a, const RectRegion& b) {
    return Union(Subtract(a, b), Subtract(b, a));
}
