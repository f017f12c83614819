// Icon and cursor files made in memory for tests: a directory of pictures,
// each a device-independent bitmap (colour rows and AND mask, bottom-up) or
// a PNG file written by libpng.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace icontest {

using Bytes = std::vector<unsigned char>;

inline void Put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

inline void Put32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A w x h picture, rows top-down, pixels 0xAARRGGBB; `clear` marks the
// pixels the AND mask leaves clear (empty: none).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::vector<bool> clear;
};

// A picture of one colour.
inline Picture Solid(int width, int height, std::uint32_t argb) {
    return Picture{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width * height), argb), {}};
}

// BITMAPINFOHEADER (height doubled), colour rows of `bits` (24 or 32) and
// the AND mask, both bottom-up.
inline Bytes Dib(const Picture& picture, int bits) {
    Bytes out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(picture.width));
    Put32(out, static_cast<std::uint32_t>(picture.height * 2));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    const size_t stride = (static_cast<size_t>(picture.width) * bits + 31) / 32 * 4;
    const size_t maskStride = (static_cast<size_t>(picture.width) + 31) / 32 * 4;
    for (int y = picture.height - 1; y >= 0; --y) {
        Bytes row;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.argb[static_cast<size_t>(y * picture.width + x)];
            row.push_back(static_cast<unsigned char>(p));
            row.push_back(static_cast<unsigned char>(p >> 8));
            row.push_back(static_cast<unsigned char>(p >> 16));
            if (bits == 32) row.push_back(static_cast<unsigned char>(p >> 24));
        }
        row.resize(stride, 0);
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < picture.width; ++x)
            if (!picture.clear.empty() && picture.clear[static_cast<size_t>(y * picture.width + x)])
                row[static_cast<size_t>(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

inline Bytes Png(const Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, picture.argb.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, picture.argb.data(), 0, nullptr);
    out.resize(size);
    return out;
}

struct Entry {
    int width;
    int height;
    int bits;  // icons: colour depth; cursors: ignored
    Bytes data;
    int hotX = 0;
    int hotY = 0;
};

// An icon (type 1) or cursor (type 2) file of the entries, in order.
inline Bytes File(int type, const std::vector<Entry>& entries) {
    Bytes out;
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(type));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const Entry& entry : entries) {
        out.push_back(static_cast<unsigned char>(entry.width & 0xFF));
        out.push_back(static_cast<unsigned char>(entry.height & 0xFF));
        out.push_back(0);
        out.push_back(0);
        Put16(out, static_cast<std::uint32_t>(type == 2 ? entry.hotX : 1));
        Put16(out, static_cast<std::uint32_t>(type == 2 ? entry.hotY : entry.bits));
        Put32(out, static_cast<std::uint32_t>(entry.data.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(entry.data.size());
    }
    for (const Entry& entry : entries) out.insert(out.end(), entry.data.begin(), entry.data.end());
    return out;
}

inline void Write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace icontest
