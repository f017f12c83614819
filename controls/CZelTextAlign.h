// Placing drawn text by the alignment bits of the text-drawing and
// number-drawing controls (TDA_* / NDA_*, one layout of bits):
// horizontally _LEFT, _RIGHT, _HCENTER or _LEFTMARGIN / _RIGHTMARGIN (that
// edge kMargin pixels in), vertically _TOP, _BOTTOM, _VCENTER or
// _TOPMARGIN / _BOTTOMMARGIN. A centre bit wins over an edge bit, an edge
// bit over a margin bit; no bit of a direction means left or top.
#pragma once

#include "platform/WinGdiTypes.h"
#include "platform/WinTypes.h"

constexpr DWORD TDA_LEFT = 0x1;
constexpr DWORD TDA_TOP = 0x2;
constexpr DWORD TDA_RIGHT = 0x4;
constexpr DWORD TDA_BOTTOM = 0x8;
constexpr DWORD TDA_VCENTER = 0x10;
constexpr DWORD TDA_HCENTER = 0x20;
constexpr DWORD TDA_LEFTMARGIN = 0x40;
constexpr DWORD TDA_TOPMARGIN = 0x80;
constexpr DWORD TDA_RIGHTMARGIN = 0x100;
constexpr DWORD TDA_BOTTOMMARGIN = 0x200;

constexpr DWORD NDA_LEFT = TDA_LEFT;
constexpr DWORD NDA_TOP = TDA_TOP;
constexpr DWORD NDA_RIGHT = TDA_RIGHT;
constexpr DWORD NDA_BOTTOM = TDA_BOTTOM;
constexpr DWORD NDA_VCENTER = TDA_VCENTER;
constexpr DWORD NDA_HCENTER = TDA_HCENTER;
constexpr DWORD NDA_LEFTMARGIN = TDA_LEFTMARGIN;
constexpr DWORD NDA_TOPMARGIN = TDA_TOPMARGIN;
constexpr DWORD NDA_RIGHTMARGIN = TDA_RIGHTMARGIN;
constexpr DWORD NDA_BOTTOMMARGIN = TDA_BOTTOMMARGIN;

class CZelTextAlign {
public:
    static constexpr int kMargin = 4;

    // The rectangle of a `size` block placed in `area` by `align`. The block
    // keeps its size even when it is larger than the area.
    static RECT Place(const RECT& area, SIZE size, DWORD align);

private:
    static LONG PlaceSpan(LONG low, LONG high, LONG extent, DWORD align, DWORD lowBit, DWORD highBit,
                          DWORD centreBit, DWORD lowMargin, DWORD highMargin);
};
