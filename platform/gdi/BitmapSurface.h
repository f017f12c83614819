// The pixels behind a bitmap handle: 32 bits per pixel (blue, green, red and
// a fourth byte), shared by the handle table and the drawing calls so that a
// DIB section's bits stay where its owner was told they are. A bottom-up
// bitmap keeps its rows in memory from the bottom row up; Row0 and Stride
// present every bitmap top-down.
#pragma once

#include <cstdint>

#include "platform/PixelImage.h"
#include "platform/WinTypes.h"

struct BitmapSurface {
    PixelImage image;
    bool bottomUp = false;
    bool dibSection = false;
    // The one memory context the bitmap is selected into (null: none). The
    // stock bitmap of new memory contexts may be in any number of them.
    HDC selectedInto = nullptr;
    bool stock = false;

    int Width() const { return static_cast<int>(image.width); }
    int Height() const { return static_cast<int>(image.height); }
    // The top row's first pixel and the distance between rows, in bytes.
    std::uint32_t* Row0() {
        if (!bottomUp || image.height == 0) return image.pixels.data();
        return image.pixels.data() + static_cast<std::size_t>(image.height - 1) * image.width;
    }
    int Stride() const { return (bottomUp ? -4 : 4) * static_cast<int>(image.width); }
    std::uint32_t& At(int x, int y) { return Row0()[static_cast<std::ptrdiff_t>(y) * Stride() / 4 + x]; }
};
