// Helpers of the drawing tests: skin picture files written to the test's
// temporary folder (BMP of opaque pixels, PNG with alpha), and the canvas
// the tests paint into and read back pixel by pixel.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "controls/CZelSkinPicture.h"
#include "platform/WinGdi.h"
#include "platform/tests/PixelCanvas.h"

// 0x00BBGGRR, as GetPixel answers.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kMagenta = 0xFF00FF;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

inline std::string SkinPath(const std::string& name) {
    return testing::TempDir() + "skin_" + std::to_string(getpid()) + "_" + name;
}

// A 24-bit bitmap file whose pixel (x, y), y from the top, is pixels[y * width + x].
inline std::string WriteBmp(const std::string& name, int width, int height, const std::vector<COLORREF>& pixels) {
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    std::vector<unsigned char> out(54 + stride * static_cast<std::size_t>(height), 0);
    auto put = [&out](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, static_cast<std::uint32_t>(out.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF color = pixels[static_cast<std::size_t>(y * width + x)];
            unsigned char* pixel = out.data() + 54 + stride * static_cast<std::size_t>(height - 1 - y) + x * 3;
            pixel[0] = GetBValue(color);
            pixel[1] = GetGValue(color);
            pixel[2] = GetRValue(color);
        }
    const std::string path = SkinPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                static_cast<std::streamsize>(out.size()));
    CZelSkinPicture::ForgetAll();
    return path;
}

// A strip of equal cells of solid colours, `cellWidth` x `height` each.
inline std::string WriteStrip(const std::string& name, int cellWidth, int height, const std::vector<COLORREF>& cells) {
    const int width = cellWidth * static_cast<int>(cells.size());
    std::vector<COLORREF> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y * width + x)] = cells[x / cellWidth];
    return WriteBmp(name, width, height, pixels);
}

struct Rgba {
    unsigned char r, g, b, a;
};

// A PNG file of straight (not premultiplied) RGBA pixels, y from the top.
inline std::string WritePng(const std::string& name, int width, int height, const std::vector<Rgba>& pixels) {
    const std::string path = SkinPath(name);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    EXPECT_NE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr), 0);
    CZelSkinPicture::ForgetAll();
    return path;
}
