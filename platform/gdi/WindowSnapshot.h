// Pictures of windows as the screen would show them, for writing to files.
// The windows are redrawn first (RedrawWindow with RDW_INVALIDATE |
// RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW), so that every window of the
// tree has painted before its pixels are read.
#pragma once

#include <string>

#include "platform/PixelImage.h"
#include "platform/WinTypes.h"

class WindowSnapshot {
public:
    // The window's rectangle as it shows: its top-level window composed
    // alone, so that its window region, colour key and layered alpha become
    // transparency (pixels 0xAARRGGBB with premultiplied alpha). False with
    // a reason for a handle that is not a window and for a window that is
    // not visible or has no area.
    static bool OfWindow(HWND window, PixelImage* image, std::string* error);
    // Every visible top-level window composed as on the screen, over the
    // desktop colour, cut to the union of their rectangles (opaque pixels).
    // False with a reason when no top-level window is visible.
    static bool OfScreen(PixelImage* image, std::string* error);
};
