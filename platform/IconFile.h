// Reader of icon (.ico) and cursor (.cur) files: a directory of pictures of
// several sizes, each a PNG file or a device-independent bitmap of twice
// its height (the colour pixels, then a 1-bit AND mask).
#pragma once

#include <cstddef>

#include "platform/IconImage.h"

class IconFile {
public:
    // Most pictures a file may list (the directory counts them in 16 bits).
    static constexpr unsigned kMaxEntries = 256;

    // Decodes the picture of the file that best fits `width` x `height`
    // (the nearest size, then the deepest colour; 0 for either takes the
    // first picture's size) and scales it to that size when it differs.
    // `cursor`: the file must be a cursor file (type 2), else an icon file
    // (type 1). False, and `icon` unchanged, for anything that is not such
    // a file or whose picture is damaged.
    static bool Decode(const unsigned char* data, std::size_t size, bool cursor, int width, int height,
                       IconImage* icon);
};
