/*
 * Reads a bitmap's header and pixels, records which pixels are key pixels, and turns that map into
 * GDI regions. ReadLayout checks the header and works out where each row lies. Parse uses that
 * layout to fill m_key row-major and top-down, whatever the file's row order. Width and height are
 * set only after the map is complete, so a failed read leaves an empty image. Both region builders
 * collect key pixels as one-pixel-high runs and subtract them from a full rectangle.
 */
#include "xmlui/XmlImageRegion.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/WinGdi.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderMinSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

// Reads a little-endian value, as bitmap headers are stored; the caller makes sure all four bytes
// exist.
std::uint32_t ReadU32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::uint16_t ReadU16(const std::string& bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

struct PixelLayout {
    LONG width = 0;
    LONG height = 0;
    bool topDown = false;
    unsigned bytesPerPixel = 0;
    size_t offset = 0;
    size_t stride = 0;
};

// The header of an uncompressed 24- or 32-bit image whose pixels lie within
// the bytes; false otherwise.
bool ReadLayout(const std::string& bytes, PixelLayout* layout) {
    // This size check covers every header field read below; the last one ends at byte 34.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderMinSize || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint32_t infoSize = ReadU32(bytes, kFileHeaderSize);
    if (infoSize < kInfoHeaderMinSize) return false;
    const auto width = static_cast<std::int32_t>(ReadU32(bytes, kFileHeaderSize + 4));
    const auto height = static_cast<std::int32_t>(ReadU32(bytes, kFileHeaderSize + 8));
    const std::uint16_t bits = ReadU16(bytes, kFileHeaderSize + 14);
    const std::uint32_t compression = ReadU32(bytes, kFileHeaderSize + 16);
    if (bits != 24 && bits != 32) return false;
    if (compression != kBiRgb && !(bits == 32 && compression == kBiBitfields)) return false;
    // A negative height means the rows are stored top-down. INT32_MIN is refused because its
    // negation overflows.
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    const LONG rows = height < 0 ? -height : height;
    if (width > XmlImageRegion::MaxSide || rows > XmlImageRegion::MaxSide) return false;
    layout->width = width;
    layout->height = rows;
    layout->topDown = height < 0;
    layout->bytesPerPixel = bits / 8u;
    layout->offset = ReadU32(bytes, 10);
    // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits give (72 + 31) / 32 * 4 =
    // 12 bytes.
    layout->stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    const size_t needed = layout->stride * static_cast<size_t>(rows);
    // The offset is checked first and then the space after it, so neither check can overflow past
    // the buffer size.
    return layout->offset <= bytes.size() && needed <= bytes.size() - layout->offset;
}

}  // namespace

bool XmlImageRegion::Load(const char* path) {
    // Clears the old image first, so any failure leaves none.
    m_width = m_height = 0;
    m_key.clear();
    if (path == nullptr || *path == '\0') return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes);
}

bool XmlImageRegion::Parse(const std::string& bytes) {
    m_width = m_height = 0;
    m_key.clear();
    PixelLayout layout;
    if (!ReadLayout(bytes, &layout)) return false;
    auto pixel = [&](LONG x, LONG y) {
        // Bottom-up files store the last image row first: with height 10, image row 0 is file row
        // 9.
        const LONG fileRow = layout.topDown ? y : layout.height - 1 - y;
        return reinterpret_cast<const unsigned char*>(bytes.data()) + layout.offset +
               layout.stride * static_cast<size_t>(fileRow) + static_cast<size_t>(x) * layout.bytesPerPixel;
    };
    bool hasAlpha = false;
    // Alpha counts only if some pixel's alpha byte is non-zero; otherwise all-zero alpha would
    // make every pixel transparent.
    for (LONG y = 0; layout.bytesPerPixel == 4 && y < layout.height && !hasAlpha; ++y)
        for (LONG x = 0; x < layout.width && !hasAlpha; ++x) hasAlpha = pixel(x, y)[3] != 0;
    m_key.assign(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height), false);
    for (LONG y = 0; y < layout.height; ++y) {
        for (LONG x = 0; x < layout.width; ++x) {
            const unsigned char* p = pixel(x, y);  // blue, green, red[, alpha]
            const bool magenta = p[0] == 0xFF && p[1] == 0x00 && p[2] == 0xFF;
            const bool transparent = hasAlpha && p[3] == 0;
            m_key[static_cast<size_t>(y) * static_cast<size_t>(layout.width) + static_cast<size_t>(x)] =
                magenta || transparent;
        }
    }
    // Set last, so a failed parse keeps size 0 and IsKey stays false everywhere.
    m_width = layout.width;
    m_height = layout.height;
    return true;
}

bool XmlImageRegion::IsKey(LONG x, LONG y) const {
    // Coordinates outside the image are not key pixels, which also keeps every read inside m_key.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    return m_key[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

bool XmlImageRegion::HasKeyPixels() const {
    for (bool key : m_key)
        if (key) return true;
    return false;
}

void XmlImageRegion::AddKeyRuns(HRGN keys, LONG y, LONG row, LONG from, LONG to, LONG left) const {
    for (LONG x = from; x < to;) {
        if (!IsKey(x, y)) {
            ++x;
            continue;
        }
        LONG end = x;
        while (end < to && IsKey(end, y)) ++end;
        // The window column is left plus the offset from `from`, so a quarter of the image can be
        // moved to any window column.
        HRGN run = CreateRectRgn(left + (x - from), row, left + (end - from), row + 1);
        CombineRgn(keys, keys, run, RGN_OR);
        DeleteObject(run);
        x = end;
    }
}

HRGN XmlImageRegion::Subtract(HRGN area, HRGN keys) {
    // The caller's area is changed in place and returned, and keys is consumed.
    CombineRgn(area, area, keys, RGN_DIFF);
    DeleteObject(keys);
    return area;
}

HRGN XmlImageRegion::CreateRegion() const {
    // The key region starts empty and grows run by run.
    HRGN keys = CreateRectRgn(0, 0, 0, 0);
    for (LONG y = 0; y < m_height; ++y) AddKeyRuns(keys, y, y, 0, m_width, 0);
    return Subtract(CreateRectRgn(0, 0, m_width, m_height), keys);
}

HRGN XmlImageRegion::CreateFrameRegion(SIZE size) const {
    const LONG halfWidth = m_width / 2;
    const LONG halfHeight = m_height / 2;
    HRGN keys = CreateRectRgn(0, 0, 0, 0);
    for (LONG y = 0; y < m_height; ++y) {
        // Rows in the top half keep their place, and rows in the bottom half are counted up from
        // the window's bottom. With an image 10 high and a window 100 high, image row 7 goes to
        // window row 97.
        const LONG row = y < halfHeight ? y : size.cy - (m_height - y);
        AddKeyRuns(keys, y, row, 0, halfWidth, 0);
        // The right half starts at its own width in from the window's right edge. For an image
        // width of 9, halfWidth is 4, so the right five columns start at size.cx - 5.
        AddKeyRuns(keys, y, row, halfWidth, m_width, size.cx - (m_width - halfWidth));
    }
    // When the window is smaller than the image, runs that fall outside it do not change the
    // subtraction.
    return Subtract(CreateRectRgn(0, 0, size.cx, size.cy), keys);
}
