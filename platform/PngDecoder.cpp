/*
 * Recognises PNG bytes by their eight-byte signature and decodes them through libpng's simplified
 * API into a PixelImage, checking the header's size before any pixel memory is allocated.
 */
#include "platform/PngDecoder.h"

#include <png.h>

#include <cstring>

bool IsPngData(const unsigned char* data, std::size_t size) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return data != nullptr && size >= sizeof(kSignature) && std::memcmp(data, kSignature, sizeof(kSignature)) == 0;
}

bool DecodePng(const unsigned char* data, std::size_t size, PixelImage* image) {
    if (image == nullptr || !IsPngData(data, size)) return false;
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data, size) == 0) return false;
    // The product is taken in 64 bits, so a 65536 x 65536 header gives 4294967296 instead of
    // wrapping to 0, and is then refused as over kMaxPixels.
    if (png.width == 0 || png.height == 0 ||
        static_cast<std::uint64_t>(png.width) * png.height > PixelImage::kMaxPixels) {
        png_image_free(&png);
        return false;
    }
    // Blue, green, red, alpha in memory: the 0xAARRGGBB pixel of PixelImage.
    png.format = PNG_FORMAT_BGRA;
    // The pixels go into a local image that is moved out only after a successful finish, so every
    // failure leaves the caller's image untouched.
    PixelImage decoded;
    decoded.width = png.width;
    decoded.height = png.height;
    decoded.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
    const auto stride = static_cast<png_int_32>(png.width * 4u);
    if (png_image_finish_read(&png, nullptr, decoded.pixels.data(), stride, nullptr) == 0) {
        png_image_free(&png);
        return false;
    }
    *image = std::move(decoded);
    return true;
}
