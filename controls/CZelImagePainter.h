// Draws skin pictures by their image style: OPAQUE copies the pixels
// (BitBlt), TRANSPARENT leaves out the pixels of the mask colour
// (TransparentBlt; magenta when the style names no mask colour), ALPHABLEND
// blends the premultiplied pixels with the style's constant alpha
// (AlphaBlend); TRANSPARENT | ALPHABLEND blends and leaves the mask colour out.
//
// A picture holds cells (button states, animation frames): the style's frame
// rectangles when it has any, otherwise `count` equal cells side by side
// (one cell for a count of 0 or 1). A cell index past the cells draws cell 0.
// Nothing is drawn, and FALSE returned, for a null context, a picture that
// does not load, or an empty rectangle.
#pragma once

#include "controls/CZelImageStyle.h"
#include "controls/CZelSkinPicture.h"
#include "platform/WinGdi.h"

class CZelImagePainter {
public:
    static constexpr COLORREF kDefaultMask = 0xFF00FF;

    static UINT CellCount(const CZelImageStyle& style);
    // Source rectangle of cell `index` in a picture of `picture` size.
    static RECT CellRect(SIZE picture, const CZelImageStyle& style, UINT index);
    // The size of one cell of the picture at `path`; 0 x 0 when it does not load.
    static SIZE CellSize(LPCSTR path, const CZelImageStyle& style);

    // Cell `index` at (x, y) at its own size.
    static BOOL DrawCell(HDC dc, int x, int y, LPCSTR path, const CZelImageStyle& style, UINT index);
    // Cell `index` stretched over `destination`.
    static BOOL DrawCellStretched(HDC dc, const RECT& destination, LPCSTR path, const CZelImageStyle& style,
                                  UINT index);
    // The part `source` of the picture over `destination` (stretched when the
    // sizes differ). A source reaching past the picture is cut to it; at equal
    // sizes the destination is cut alike.
    static BOOL DrawPart(HDC dc, const RECT& destination, const CZelSkinPicture& picture, const RECT& source,
                         const CZelImageStyle& style);
};
