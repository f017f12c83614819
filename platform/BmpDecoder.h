// Decoder of device-independent bitmap files: uncompressed 24- and 32-bit
// pictures, bottom-up or top-down. The fourth byte of a 32-bit pixel is not
// alpha in such files; every decoded pixel is opaque.
#pragma once

#include <cstddef>

#include "platform/PixelImage.h"

// True when the bytes start like a bitmap file.
bool IsBmpData(const unsigned char* data, std::size_t size);
// Decodes the file in `data`; false (and `image` unchanged) for a truncated,
// compressed or otherwise unsupported file.
bool DecodeBmp(const unsigned char* data, std::size_t size, PixelImage* image);
