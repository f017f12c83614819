// Decodes arbitrary bytes as a bitmap file. A decoded picture has a pixel for
// every place of its size, within the decoders' limit, every pixel opaque,
// and is never larger than the file could hold; a refused file leaves the
// picture as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/BmpDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    PixelImage image;
    image.width = 7;
    image.pixels.assign(3, 0x12345678u);
    if (!DecodeBmp(data, size, &image)) {
        if (image.width != 7 || image.height != 0 || image.pixels.size() != 3) std::abort();
        return 0;
    }
    if (!IsBmpData(data, size) || image.width == 0 || image.height == 0) std::abort();
    const uint64_t count = static_cast<uint64_t>(image.width) * image.height;
    // At least three bytes a pixel came from the file.
    if (count > PixelImage::kMaxPixels || count * 3 > size || image.pixels.size() != count) std::abort();
    for (uint32_t pixel : image.pixels)
        if ((pixel >> 24) != 0xFF) std::abort();
    return 0;
}
