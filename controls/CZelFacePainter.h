// The plain faces of the drawn controls when they have no skin image, and
// the text they draw: solid fills, frames, raised and sunken 3D edges, the
// marks of check and radio boxes, the combo box's arrow, and text in a
// colour over a transparent background. Every call leaves the context's
// objects and text state as it found them.
#pragma once

#include "platform/WinGdi.h"

class CZelFacePainter {
public:
    // Colours of the plain faces (0x00BBGGRR).
    static constexpr COLORREF kFace = 0xC8D0D4;        // button face
    static constexpr COLORREF kLight = 0xFFFFFF;       // lit edge
    static constexpr COLORREF kShadow = 0x808080;      // inner shadow edge
    static constexpr COLORREF kDarkShadow = 0x404040;  // outer shadow edge
    static constexpr COLORREF kWindow = 0xFFFFFF;      // fields and lists
    static constexpr COLORREF kFrame = 0x808080;       // field frames
    static constexpr COLORREF kText = 0x000000;
    static constexpr COLORREF kGrayText = 0x808080;
    static constexpr COLORREF kHighlight = 0x6A240A;   // selection background
    static constexpr COLORREF kHighlightText = 0xFFFFFF;
    static constexpr COLORREF kMark = 0x000000;        // check and radio marks
    // Check and radio boxes are this many pixels square.
    static constexpr int kBoxSize = 13;

    static void Fill(HDC dc, const RECT& rect, COLORREF color);
    // A one-pixel frame just inside `rect`.
    static void Frame(HDC dc, const RECT& rect, COLORREF color);
    // A button face: filled with kFace, with a two-pixel edge, raised (lit
    // top and left, shadow bottom and right) or sunken (the other way).
    static void Edge3D(HDC dc, const RECT& rect, bool sunken);
    // A check box of kBoxSize at (x, y): white, framed, with the tick when
    // checked; greyed when disabled.
    static void CheckBox(HDC dc, int x, int y, bool checked, bool enabled);
    // A round radio box of kBoxSize at (x, y), with the dot when checked.
    static void RadioBox(HDC dc, int x, int y, bool checked, bool enabled);
    // A downward triangle, 7 pixels wide and 4 high, centred in `rect`.
    static void DownArrow(HDC dc, const RECT& rect, COLORREF color);
    // Text in `color` over a transparent background, laid out by DrawText.
    static void Text(HDC dc, LPCSTR text, const RECT& rect, UINT format, COLORREF color);
};
