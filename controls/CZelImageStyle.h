// How a skin image is drawn, as its description gives it: the draw type
// (OPAQUE 2, TRANSPARENT 1 with the mask colour, ALPHABLEND 4 with the
// alpha value; the flags combine), the number of frames or cells of the
// image and their rectangles, and the rectangles a window shaped by the
// image cuts out of itself. A default style draws the image plainly.
#pragma once

#include <vector>

#include "platform/WinGdiTypes.h"
#include "platform/WinTypes.h"

struct CZelImageStyle {
    static constexpr UINT kTransparent = 1;
    static constexpr UINT kOpaque = 2;
    static constexpr UINT kAlphaBlend = 4;
    static constexpr COLORREF kNoMask = 0xFFFFFFFF;

    UINT drawType = kOpaque;
    COLORREF maskColor = kNoMask;
    BYTE alpha = 255;
    // Frames (an animation) or cells (a strip of button states); 0 or 1: one.
    UINT count = 0;
    // Time between frames in milliseconds.
    UINT delay = 0;
    std::vector<RECT> frames;
    std::vector<RECT> regions;
};
