// A decoded picture in memory: width x height pixels, rows top-down, each
// pixel one 32-bit value 0xAARRGGBB (in memory: blue, green, red, alpha).
#pragma once

#include <cstdint>
#include <vector>

struct PixelImage {
    // The largest picture the decoders accept, in pixels, so that a forged
    // header cannot ask for an allocation of gigabytes.
    static constexpr std::uint64_t kMaxPixels = 64u * 1024u * 1024u;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;
};
