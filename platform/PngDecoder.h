// Decoder of PNG files (every colour type and depth), through libpng.
#pragma once

#include <cstddef>

#include "platform/PixelImage.h"

// True when the bytes start with the PNG signature.
bool IsPngData(const unsigned char* data, std::size_t size);
// Decodes the file in `data`; false (and `image` unchanged) for a damaged or
// oversized file.
bool DecodePng(const unsigned char* data, std::size_t size, PixelImage* image);
