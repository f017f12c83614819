/*
 * Reads a rectangle and its edge anchors from a window element and places it inside a parent
 * rectangle. Read converts x, y, cx and cy with XmlType::ToRect and notes which of them carry "#".
 * PlaceIn then works in 64-bit arithmetic and clamps each edge to LONG, so extreme parents or
 * sizes saturate instead of wrapping.
 */
#include "xmlui/XmlAnchoredRect.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "xmlui/XmlAttribute.h"
#include "xmlui/XmlType.h"

namespace {

// The alignment flags of the "align" attribute.
constexpr DWORD kHAlignLeft = 1;
constexpr DWORD kHAlignCenter = 2;
constexpr DWORD kHAlignRight = 4;
constexpr DWORD kVAlignTop = 8;
constexpr DWORD kVAlignCenter = 16;
constexpr DWORD kVAlignBottom = 32;

// A "#" anywhere in the text counts; a missing attribute is unanchored.
bool HasAnchor(const char* text) { return text != nullptr && std::strchr(text, '#') != nullptr; }

// Out-of-range values saturate: 3000000000 becomes 2147483647.
LONG Clamp(LONGLONG value) {
    return static_cast<LONG>(std::clamp<LONGLONG>(value, std::numeric_limits<LONG>::min(),
                                                  std::numeric_limits<LONG>::max()));
}

RECT MakeRect(LONGLONG left, LONGLONG top, LONGLONG right, LONGLONG bottom) {
    return RECT{Clamp(left), Clamp(top), Clamp(right), Clamp(bottom)};
}

}  // namespace

XmlAnchoredRect XmlAnchoredRect::Read(const TiXmlElement* element) {
    const char* x = XmlAttribute(element, "x");
    const char* y = XmlAttribute(element, "y");
    const char* cx = XmlAttribute(element, "cx");
    const char* cy = XmlAttribute(element, "cy");
    XmlAnchoredRect result;
    result.m_rect = XmlType::ToRect(x, y, cx, cy);
    result.m_fromRight = HasAnchor(x);
    result.m_fromBottom = HasAnchor(y);
    result.m_rightFromRight = HasAnchor(cx);
    result.m_bottomFromBottom = HasAnchor(cy);
    return result;
}

RECT XmlAnchoredRect::PlaceIn(const RECT& parent, DWORD align) const {
    const LONGLONG pl = parent.left, pt = parent.top, pr = parent.right, pb = parent.bottom;
    const LONGLONG w = Width(), h = Height();
    LONGLONG x = m_rect.left, y = m_rect.top;
    if (align != 0) {
        if (align & kHAlignLeft) x = pl;
        if (align & kVAlignTop) y = pt;
        if (align & kHAlignRight) x = pr - w;
        if (align & kVAlignBottom) y = pb - h;
        // Parent left 0 and right 100 with width 20 give x = 0 + (100 - 0 - 20) / 2 = 40.
        if (align & kHAlignCenter) x = pl + (pr - pl - w) / 2;
        if (align & kVAlignCenter) y = pt + (pb - pt - h) / 2;
        return MakeRect(x, y, x + w, y + h);
    }
    LONGLONG right = m_rect.right, bottom = m_rect.bottom;
    if (m_fromRight) {
        // An x of 10 with "#" in a parent whose right is 300 and a width of 50 gives left 290 and
        // right 340.
        x = pr - x;
        right = x + w;
    }
    if (m_fromBottom) {
        y = pb - y;
        bottom = y + h;
    }
    // A cx of 20 with "#" and a parent right of 300 gives right 280, whatever the left edge is.
    if (m_rightFromRight) right = pr - w;
    if (m_bottomFromBottom) bottom = pb - h;
    return MakeRect(x, y, right, bottom);
}
