// One icon or cursor behind an HICON / HCURSOR: its picture (0xAARRGGBB,
// rows top-down, transparent where the icon's mask leaves the background),
// and for a cursor its hot spot.
#pragma once

#include "platform/PixelImage.h"
#include "platform/WinGdiTypes.h"

struct IconImage {
    PixelImage image;
    bool cursor = false;
    POINT hotspot{0, 0};
    // Loaded with LR_SHARED or a system icon: kept for the life of the
    // process, never destroyed by DestroyIcon / DestroyCursor.
    bool shared = false;
};
