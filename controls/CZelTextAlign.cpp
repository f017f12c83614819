/*
 * Places a block one axis at a time. Place hands each axis's edges, extent and bits to PlaceSpan,
 * whose order of tests decides which bit wins.
 */
#include "controls/CZelTextAlign.h"

RECT CZelTextAlign::Place(const RECT& area, SIZE size, DWORD align) {
    const LONG left = PlaceSpan(area.left, area.right, size.cx, align, TDA_LEFT, TDA_RIGHT, TDA_HCENTER,
                                TDA_LEFTMARGIN, TDA_RIGHTMARGIN);
    const LONG top = PlaceSpan(area.top, area.bottom, size.cy, align, TDA_TOP, TDA_BOTTOM, TDA_VCENTER,
                               TDA_TOPMARGIN, TDA_BOTTOMMARGIN);
    return RECT{left, top, left + size.cx, top + size.cy};
}

LONG CZelTextAlign::PlaceSpan(LONG low, LONG high, LONG extent, DWORD align, DWORD lowBit, DWORD highBit,
                              DWORD centreBit, DWORD lowMargin, DWORD highMargin) {
    // For an area of 0..100 and an extent of 30: centre gives 35, the high edge 70 and the high
    // margin 66. An extent of 120 centred gives -10, overhanging both sides.
    if (align & centreBit) return low + (high - low - extent) / 2;
    if (align & lowBit) return low;
    if (align & highBit) return high - extent;
    if (align & lowMargin) return low + kMargin;
    if (align & highMargin) return high - kMargin - extent;
    return low;
}
