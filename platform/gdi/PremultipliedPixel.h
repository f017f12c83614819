// A straight-alpha pixel 0xAARRGGBB with its colour multiplied by its alpha
// (each channel rounded to the nearest of 255 steps), as pixman composites.
#pragma once

#include <cstdint>

inline std::uint32_t PremultipliedPixel(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) return pixel;
    auto channel = [&](int shift) { return ((((pixel >> shift) & 0xFFu) * alpha + 127u) / 255u) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}
