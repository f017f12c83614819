/*
 * Parses an icon or cursor file's directory, picks the listed picture nearest the requested size,
 * and decodes it into 0xAARRGGBB pixels. The picture is decoded either as PNG or as a bitmap with
 * an AND mask, then scaled by nearest neighbour when its size differs from the request.
 * ReadEntries checks the directory and keeps only the entries whose bytes lie inside the buffer,
 * and BestFit chooses among them. Decode passes the chosen bytes to DecodePng or DecodeDib, then
 * scales the picture and the hot spot by the same ratio. Every multi-byte field is read
 * little-endian through U16 and U32, so the host's byte order does not matter.
 */
#include "platform/IconFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/PngDecoder.h"

namespace {

// The directory header is three 16-bit fields: a reserved 0, the type (1 for an icon, 2 for a
// cursor) and the entry count.
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
// Bounds both the decoded picture and the requested size, so pixel counts stay within 1024 x 1024
// and the index products below cannot overflow.
constexpr std::uint32_t kMaxSide = 1024;

// Little-endian: the bytes 0x34 0x12 give 0x1234. The caller must have checked that both bytes lie
// inside the buffer.
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A stored width or height of 0 means 256. For cursors, bits stays 0 and hotspot is filled; for
// icons, hotspot stays 0, 0.
struct Entry {
    int width = 0;
    int height = 0;
    int bits = 0;
    POINT hotspot{0, 0};
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

// A device-independent bitmap of an icon: BITMAPINFOHEADER with twice the
// picture's height, a palette for 1, 4 and 8 bits, the colour rows and the
// AND mask rows, both bottom-up and padded to 32 bits.
bool DecodeDib(const unsigned char* data, std::size_t size, PixelImage* out) {
    // The fixed header must be present before fields up to offset 36 are read from it.
    if (size < kInfoHeaderSize) return false;
    const std::uint32_t headerSize = U32(data);
    const auto width = static_cast<std::int32_t>(U32(data + 4));
    const auto doubleHeight = static_cast<std::int32_t>(U32(data + 8));
    const std::uint16_t bits = U16(data + 14);
    const std::uint32_t compression = U32(data + 16);
    std::uint32_t colours = U32(data + 32);
    if (headerSize < kInfoHeaderSize || headerSize > size || compression != 0) return false;
    // The height counts both the colour rows and the mask rows, so it must be even. A negative
    // (top-down) height is rejected.
    if (width <= 0 || doubleHeight <= 0 || doubleHeight % 2 != 0) return false;
    const auto height = static_cast<std::uint32_t>(doubleHeight / 2);
    if (static_cast<std::uint32_t>(width) > kMaxSide || height > kMaxSide) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    // A count of 0, or one beyond what `bits` can index, means a full palette: 4 bits give 16
    // entries, or 64 bytes.
    if (bits <= 8 && (colours == 0 || colours > (1u << bits))) colours = 1u << bits;
    if (bits > 8) colours = 0;
    // The palette starts after the header's own stated size, so a larger header is skipped whole.
    const std::size_t palette = headerSize;
    const std::size_t pixels = palette + static_cast<std::size_t>(colours) * 4;
    // Rows are padded to 4 bytes. At width 20 and 4 bits, (80 + 31) / 32 * 4 = 12 bytes; the 1-bit
    // mask row is (20 + 31) / 32 * 4 = 4 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t maskStride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t mask = pixels + stride * height;
    // Palette, colour rows and mask rows must all lie inside the buffer; this one check covers
    // every read in the loops below.
    if (mask + maskStride * height > size) return false;

    PixelImage image;
    image.width = static_cast<std::uint32_t>(width);
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    bool anyAlpha = false;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so output row y reads stored row height - 1 - y.
        const unsigned char* row = data + pixels + stride * (height - 1 - y);
        for (std::uint32_t x = 0; x < image.width; ++x) {
            std::uint32_t argb = 0;
            if (bits == 32) {
                argb = U32(row + x * 4);
                // Records whether any 32-bit pixel carries alpha of its own; this decides below
                // whether the mask is applied.
                anyAlpha = anyAlpha || (argb >> 24) != 0;
            } else if (bits == 24) {
                const unsigned char* p = row + x * 3;
                // A stored pixel is blue, green, red; it is rearranged here and made opaque.
                argb = 0xFF000000u | (static_cast<std::uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
            } else {
                // Packed indexes put the leftmost pixel in the high bits. At 4 bits, x = 2 gives
                // bit 8 and shift 4, the high nibble of byte 1; x = 3 gives shift 0, the low
                // nibble.
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
                const unsigned index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
                // An index past the palette's colour count takes entry 0, so the read stays inside
                // the palette checked above.
                const unsigned char* p = data + palette + std::size_t{4} * (index < colours ? index : 0);
                argb = 0xFF000000u | (static_cast<std::uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
            }
            image.pixels[static_cast<std::size_t>(y) * image.width + x] = argb;
        }
    }
    // Without alpha of its own, the AND mask says which pixels are clear.
    for (std::uint32_t y = 0; y < height; ++y) {
        const unsigned char* row = data + mask + maskStride * (height - 1 - y);
        for (std::uint32_t x = 0; x < image.width; ++x) {
            std::uint32_t& argb = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            // Mask bits are taken most significant first; a 1 marks a clear pixel.
            const bool clear = (row[x / 8] >> (7 - x % 8)) & 1;
            // A 32-bit picture whose alpha is all zero is treated like the lower depths: the mask
            // decides, and opaque alpha is added.
            if (bits == 32 && anyAlpha) continue;
            argb = clear ? 0 : (argb | 0xFF000000u);
        }
    }
    *out = std::move(image);
    return true;
}

// Nearest-neighbour scaling to `width` x `height`.
PixelImage Scale(const PixelImage& source, std::uint32_t width, std::uint32_t height) {
    // Output pixel (x, y) takes source pixel (x * sw / w, y * sh / h): scaling 16 to 32 maps x = 0
    // and x = 1 both to source 0. Both sides are at most kMaxSide, so the products fit in 32 bits.
    PixelImage scaled;
    scaled.width = width;
    scaled.height = height;
    scaled.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            scaled.pixels[static_cast<std::size_t>(y) * width + x] =
                source.pixels[static_cast<std::size_t>(y * source.height / height) * source.width +
                              x * source.width / width];
    return scaled;
}

bool ReadEntries(const unsigned char* data, std::size_t size, bool cursor, std::vector<Entry>* entries) {
    // The first field must be 0. The second must be the type that matches `cursor`.
    if (data == nullptr || size < kDirectorySize || U16(data) != 0) return false;
    if (U16(data + 2) != (cursor ? 2 : 1)) return false;
    const unsigned count = U16(data + 4);
    // At most 256 entries of 16 bytes, so the size check cannot overflow.
    if (count == 0 || count > IconFile::kMaxEntries || kDirectorySize + count * kEntrySize > size) return false;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned char* p = data + kDirectorySize + i * kEntrySize;
        Entry entry;
        entry.width = p[0] == 0 ? 256 : p[0];
        entry.height = p[1] == 0 ? 256 : p[1];
        // In cursor entries, bytes 4 to 7 hold the hot spot's x and y, so no bit depth is read.
        entry.bits = cursor ? 0 : U16(p + 6);
        if (cursor) entry.hotspot = POINT{U16(p + 4), U16(p + 6)};
        entry.size = U32(p + 8);
        entry.offset = U32(p + 12);
        // Written as a subtraction so offset + size cannot overflow. An entry outside the buffer
        // is dropped instead of failing, and the file fails only when none remain.
        if (entry.offset > size || entry.size > size - entry.offset) continue;
        entries->push_back(entry);
    }
    return !entries->empty();
}

// Distance is the sum of the absolute side differences, and a tie goes to more bits; a full tie
// keeps the earlier entry. For 32x32, entries 16x16 and 48x48 both score 32. `entries` is
// non-empty, as ReadEntries guarantees.
const Entry& BestFit(const std::vector<Entry>& entries, int width, int height) {
    const Entry* best = &entries.front();
    for (const Entry& entry : entries) {
        const int distance = std::abs(entry.width - width) + std::abs(entry.height - height);
        const int bestDistance = std::abs(best->width - width) + std::abs(best->height - height);
        if (distance < bestDistance || (distance == bestDistance && entry.bits > best->bits)) best = &entry;
    }
    return *best;
}

}  // namespace

bool IconFile::Decode(const unsigned char* data, std::size_t size, bool cursor, int width, int height,
                      IconImage* icon) {
    std::vector<Entry> entries;
    if (icon == nullptr || width < 0 || height < 0 || !ReadEntries(data, size, cursor, &entries)) return false;
    // A 0 takes the size of the first entry that survived ReadEntries.
    if (width == 0) width = entries.front().width;
    if (height == 0) height = entries.front().height;
    if (static_cast<std::uint32_t>(width) > kMaxSide || static_cast<std::uint32_t>(height) > kMaxSide) return false;
    const Entry& entry = BestFit(entries, width, height);
    const unsigned char* picture = data + entry.offset;
    PixelImage image;
    // The format is chosen by the bytes themselves, not by the entry's bit depth.
    const bool decoded = IsPngData(picture, entry.size) ? DecodePng(picture, entry.size, &image)
                                                        : DecodeDib(picture, entry.size, &image);
    if (!decoded || image.width == 0 || image.height == 0) return false;
    IconImage result;
    result.cursor = cursor;
    result.hotspot = entry.hotspot;
    if (image.width != static_cast<std::uint32_t>(width) || image.height != static_cast<std::uint32_t>(height)) {
        // The hot spot is scaled by the same ratio as the picture, with integer division: x = 15
        // on a 32-wide picture shown at 48 becomes 15 * 48 / 32 = 22.
        result.hotspot.x = result.hotspot.x * width / static_cast<LONG>(image.width);
        result.hotspot.y = result.hotspot.y * height / static_cast<LONG>(image.height);
        image = Scale(image, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    }
    // `icon` is written only here, so every failure above leaves it unchanged.
    result.image = std::move(image);
    *icon = std::move(result);
    return true;
}
