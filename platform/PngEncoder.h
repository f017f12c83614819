// Writer of PNG files (through libpng) from 32-bit pixels: a PixelImage
// (0xAARRGGBB, rows top-down) or a bitmap handle. The file is written beside
// its target under a temporary name and renamed over it once complete, so
// that a failed write never leaves a partial file behind.
#pragma once

#include <string>

#include "platform/PixelImage.h"
#include "platform/WinTypes.h"

class PngEncoder {
public:
    // What the fourth byte of a pixel means.
    enum class Alpha {
        // Nothing: an RGB file (a bitmap's fourth byte is rarely an alpha).
        None,
        // Straight alpha: an RGBA file.
        Straight,
        // Alpha that the colour channels are multiplied by: an RGBA file of
        // the colours divided back out.
        Premultiplied,
    };

    // False with a one-line reason in `error` for an image without pixels
    // (or fewer than it claims), a bitmap handle that is not one, or a file
    // that cannot be written.
    static bool Write(const std::string& path, const PixelImage& image, Alpha alpha, std::string* error);
    static bool Write(const std::string& path, HBITMAP bitmap, Alpha alpha, std::string* error);
    // The PNG file's bytes; false for an image without pixels.
    static bool Encode(const PixelImage& image, Alpha alpha, std::string* bytes);
};
