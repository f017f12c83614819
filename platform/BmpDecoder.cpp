/*
 * Decodes uncompressed 24- and 32-bit bitmap files into top-down 32-bit pixels. ReadLayout checks
 * the file and info headers and works out the row stride and pixel offset, with all header fields
 * read little-endian. DecodeBmp then builds a new PixelImage row by row and moves it into the
 * caller's image only once every row is done.
 */
#include "platform/BmpDecoder.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

// Little-endian: the bytes 0x10 0x00 0x00 0x00 give 16.
std::uint32_t ReadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t ReadU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct BmpLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool topDown = false;
    std::uint32_t bytesPerPixel = 0;
    std::uint64_t stride = 0;
    std::uint64_t pixelOffset = 0;
};

// Reads and checks the headers; false for anything the decoder cannot take.
bool ReadLayout(const unsigned char* data, std::size_t size, BmpLayout* layout) {
    // Both fixed headers must fit in the buffer before any field is read.
    if (!IsBmpData(data, size) || size < kFileHeaderSize + kInfoHeaderSize) return false;
    const unsigned char* info = data + kFileHeaderSize;
    // The info header must declare at least 40 bytes; a longer one is accepted, and only its first
    // 40 bytes are read.
    if (ReadU32(info) < kInfoHeaderSize) return false;
    const auto width = static_cast<std::int32_t>(ReadU32(info + 4));
    const auto height = static_cast<std::int32_t>(ReadU32(info + 8));
    const std::uint16_t bitCount = ReadU16(info + 14);
    // One colour plane and no compression are the only accepted forms.
    if (ReadU16(info + 12) != 1 || ReadU32(info + 16) != kUncompressed) return false;
    if (bitCount != 24 && bitCount != 32) return false;
    // A negative height marks top-down rows. INT32_MIN is refused because its absolute value does
    // not fit in int32.
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    layout->width = static_cast<std::uint32_t>(width);
    layout->height = static_cast<std::uint32_t>(std::abs(height));
    layout->topDown = height < 0;
    // The product is taken in 64 bits, so it cannot wrap before the comparison.
    if (static_cast<std::uint64_t>(layout->width) * layout->height > PixelImage::kMaxPixels) return false;
    layout->bytesPerPixel = bitCount / 8u;
    // Rows are padded to whole 32-bit words.
    layout->stride = (static_cast<std::uint64_t>(layout->width) * bitCount + 31u) / 32u * 4u;
    layout->pixelOffset = ReadU32(data + 10);
    // The whole pixel array, starting at the offset given in the file header, must lie inside the
    // buffer.
    return layout->pixelOffset + layout->stride * layout->height <= size;
}

}  // namespace

bool IsBmpData(const unsigned char* data, std::size_t size) {
    return data != nullptr && size >= 2 && data[0] == 'B' && data[1] == 'M';
}

bool DecodeBmp(const unsigned char* data, std::size_t size, PixelImage* image) {
    BmpLayout layout;
    if (image == nullptr || !ReadLayout(data, size, &layout)) return false;
    PixelImage decoded;
    decoded.width = layout.width;
    decoded.height = layout.height;
    decoded.pixels.resize(static_cast<std::size_t>(layout.width) * layout.height);
    for (std::uint32_t y = 0; y < layout.height; ++y) {
        // Bottom-up files store the last row first, so output row y reads file row height - 1 - y.
        // With height 4, y = 0 reads file row 3.
        const std::uint32_t fileRow = layout.topDown ? y : layout.height - 1 - y;
        const unsigned char* row = data + layout.pixelOffset + layout.stride * fileRow;
        std::uint32_t* out = decoded.pixels.data() + static_cast<std::size_t>(y) * layout.width;
        for (std::uint32_t x = 0; x < layout.width; ++x) {
            const unsigned char* pixel = row + static_cast<std::size_t>(x) * layout.bytesPerPixel;
            // File bytes are blue, green, red. They become 0xAARRGGBB with alpha forced to 0xFF,
            // and a 32-bit pixel's fourth byte is skipped.
            out[x] = 0xFF000000u | (static_cast<std::uint32_t>(pixel[2]) << 16) |
                     (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
        }
    }
    *image = std::move(decoded);
    return true;
}
