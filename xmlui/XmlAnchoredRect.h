// A rectangle of a window file ("COORD", "RESIZE") with its anchors: each of
// the values "x", "y", "cx", "cy" written with a "#" ("10#") measures from
// the parent's right or bottom edge instead of its left or top edge.
#pragma once

#include "platform/WinGdiTypes.h"

class TiXmlElement;

class XmlAnchoredRect {
public:
    // left = x, top = y, right = x + cx, bottom = y + cy, read from the
    // element's "x", "y", "cx", "cy"; the number stands before any "#".
    static XmlAnchoredRect Read(const TiXmlElement* element);

    // The width and height as written (cx and cy).
    LONGLONG Width() const { return static_cast<LONGLONG>(m_rect.right) - m_rect.left; }
    LONGLONG Height() const { return static_cast<LONGLONG>(m_rect.bottom) - m_rect.top; }

    // The rectangle in a parent whose client rectangle is `parent`.
    //
    // With a non-zero `align` (HALIGN_* | VALIGN_*), the width and height are
    // kept and the position follows the alignment, the checks running LEFT,
    // TOP, RIGHT, BOTTOM, HCENTER, VCENTER (a later one wins); the anchors
    // are then ignored. Otherwise each anchor applies: "x#" puts the left
    // edge x from the parent's right edge, "y#" the top edge y from its
    // bottom, "cx#" the right edge cx from its right edge, "cy#" the bottom
    // edge cy from its bottom. Results beyond the 32-bit range are clamped.
    RECT PlaceIn(const RECT& parent, DWORD align) const;

    RECT m_rect{};
    BOOL m_fromRight = FALSE;         // "x" carried "#"
    BOOL m_fromBottom = FALSE;        // "y" carried "#"
    BOOL m_rightFromRight = FALSE;    // "cx" carried "#"
    BOOL m_bottomFromBottom = FALSE;  // "cy" carried "#"
};
