/*
 * Checks the BMP and PNG decoders on files built in memory, then the Gdiplus Bitmap and the
 * HBITMAP calls built on them: the status FromFile reports, drawing over a background colour in
 * GetHBITMAP, the round trip through FromHBITMAP, and GetObject and DeleteObject on bitmap
 * handles. MakeBmp and MakePng build the input bytes, and WriteTemp puts them on disk for calls
 * that take a path. Each failing case also checks that the output was left as it was.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/BmpDecoder.h"
#include "platform/GdiplusBitmap.h"
#include "platform/PngDecoder.h"
#include "platform/WinGdi.h"
#include "platform/WinGdiBitmap.h"

namespace {

void Put16(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<unsigned char>(value);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

void Put32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A bitmap file of `width` x |height| pixels; pixel (x, y) of the picture
// (y counted from the top) has blue x, green y, red 0x80 (and 0x00 in the
// fourth byte of 32-bit pixels).
std::vector<unsigned char> MakeBmp(int width, int height, int bitCount, std::uint32_t compression = 0) {
    const int rows = height < 0 ? -height : height;
    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12
    // bytes, 9 of pixels and 3 of padding.
    const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    // 54 bytes hold the 14-byte file header and the 40-byte info header; the pixel data follows at
    // once, as the offset written at byte 10 says.
    std::vector<unsigned char> out(54 + stride * rows, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, 54);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(height));
    Put16(out, 26, 1);
    Put16(out, 28, static_cast<std::uint32_t>(bitCount));
    Put32(out, 30, compression);
    for (int y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so picture row y goes to file row rows -
        // 1 - y; a negative height keeps the rows top-down.
        const int fileRow = height < 0 ? y : rows - 1 - y;
        for (int x = 0; x < width; ++x) {
            // Only three bytes are written per pixel; the fourth byte of a 32-bit pixel keeps the
            // zero from the vector's fill.
            unsigned char* pixel = out.data() + 54 + stride * fileRow + static_cast<std::size_t>(x) * bitCount / 8;
            pixel[0] = static_cast<unsigned char>(x);
            pixel[1] = static_cast<unsigned char>(y);
            pixel[2] = 0x80;
        }
    }
    return out;
}

std::string WriteTemp(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = testing::TempDir() + name + std::to_string(getpid());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A PNG file of the given 0xAARRGGBB pixels, written by libpng.
std::vector<unsigned char> MakePng(std::uint32_t width, std::uint32_t height, const std::vector<std::uint32_t>& argb) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // With a null buffer, libpng only sets `size` to the bytes needed; the second call writes into
    // a buffer of that size, and resize trims it to what was written.
    png_image_write_to_memory(&image, nullptr, &size, 0, argb.data(), 0, nullptr);
    std::vector<unsigned char> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, argb.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// Pixel (x, y) is expected as 0xFF800000 | y << 8 | x, with alpha 0xFF even for 32-bit files whose
// fourth byte is 0, for top-down and bottom-up rows alike.
TEST(ImageDecoderTest, BmpRowsAndPixelLayouts) {
    struct Case {
        int width, height, bitCount;
    };
    // Width 3 at 24 bits leaves row padding; a negative height is top-down.
    for (const Case& c : {Case{3, 2, 24}, Case{3, -2, 24}, Case{2, 3, 32}, Case{1, -1, 32}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.bitCount));
        const std::vector<unsigned char> file = MakeBmp(c.width, c.height, c.bitCount);
        PixelImage image;
        ASSERT_TRUE(DecodeBmp(file.data(), file.size(), &image));
        const std::uint32_t rows = static_cast<std::uint32_t>(c.height < 0 ? -c.height : c.height);
        ASSERT_EQ(image.width, static_cast<std::uint32_t>(c.width));
        ASSERT_EQ(image.height, rows);
        for (std::uint32_t y = 0; y < rows; ++y)
            for (std::uint32_t x = 0; x < image.width; ++x)
                EXPECT_EQ(image.pixels[y * image.width + x], 0xFF800000u | (y << 8) | x) << x << "," << y;
    }
}

// Each case must fail and leave width at 77: one byte short, compression 1, 8 bits a pixel, zero
// width, a 1 x 1 file claiming 0x7FFFFFFF x 0x7FFFFFFF pixels, a pixel offset of 0xFFFFFFF0 in a
// tiny file, and a header cut after four bytes.
TEST(ImageDecoderTest, BmpRefusesWhatItCannotRead) {
    std::vector<unsigned char> truncated = MakeBmp(4, 4, 24);
    truncated.resize(truncated.size() - 1);
    std::vector<unsigned char> hugeClaim = MakeBmp(1, 1, 32);
    Put32(hugeClaim, 18, 0x7FFFFFFF);
    Put32(hugeClaim, 22, 0x7FFFFFFF);
    std::vector<unsigned char> farOffset = MakeBmp(1, 1, 32);
    Put32(farOffset, 10, 0xFFFFFFF0u);
    const std::vector<unsigned char> cases[] = {
        truncated, MakeBmp(2, 2, 24, 1), MakeBmp(2, 2, 8), MakeBmp(0, 2, 24), hugeClaim, farOffset,
        std::vector<unsigned char>{'B', 'M', 0, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        PixelImage image;
        image.width = 77;
        EXPECT_FALSE(DecodeBmp(cases[i].data(), cases[i].size(), &image)) << "case " << i;
        EXPECT_EQ(image.width, 77u) << "case " << i;
    }
}

// The straight 0xAARRGGBB pixels must come back unchanged, the half and fully transparent ones
// included. Half the file and its first 8 bytes alone (the signature) both fail.
TEST(ImageDecoderTest, PngKeepsAlphaAndRefusesDamage) {
    const std::vector<std::uint32_t> pixels = {0xFF102030u, 0x80FF0000u, 0x00000000u, 0xFF0000FFu};
    const std::vector<unsigned char> file = MakePng(2, 2, pixels);
    PixelImage image;
    ASSERT_TRUE(DecodePng(file.data(), file.size(), &image));
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(image.pixels, pixels);

    std::vector<unsigned char> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    EXPECT_FALSE(DecodePng(cut.data(), cut.size(), &image));
    EXPECT_FALSE(DecodePng(file.data(), 8, &image));
}

// FromFile gives an object even on failure, and the status tells why; the width is 0 whenever
// loading failed.
TEST(ImageDecoderTest, BitmapFromFileReportsStatus) {
    const std::string bmp = WriteTemp("decoder.bmp", MakeBmp(3, 2, 24));
    const std::string junk = WriteTemp("decoder.junk", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'g'});
    const std::string badPng = WriteTemp("decoder.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
    struct Case {
        std::string path;
        Gdiplus::Status status;
        UINT width;
    };
    const Case cases[] = {{bmp, Gdiplus::Ok, 3},
                          {junk, Gdiplus::UnknownImageFormat, 0},
                          {badPng, Gdiplus::GenericError, 0},
                          {bmp + ".absent", Gdiplus::FileNotFound, 0}};
    for (const Case& c : cases) {
        std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(c.path.c_str()));
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->GetLastStatus(), c.status) << c.path;
        EXPECT_EQ(bitmap->GetWidth(), c.width) << c.path;
    }
    std::remove(bmp.c_str());
    std::remove(junk.c_str());
    std::remove(badPng.c_str());
}

// GetHBITMAP paints the picture over the background colour. The last pixel, red at alpha 0x80 over
// blue, gives red 255 * 128 / 255 = 128 (0x80) and blue 255 * 127 / 255 = 127 (0x7F), so
// 0xFF80007F. The file is removed before use, so the later checks rest only on what FromFile read.
TEST(ImageDecoderTest, HbitmapIsDrawnOverTheBackground) {
    const std::string png =
        WriteTemp("blend.png", MakePng(3, 1, {0xFF112233u, 0x00FFFFFFu, 0x80FF0000u}));
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(png.c_str()));
    std::remove(png.c_str());
    ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
    HBITMAP handle = nullptr;
    ASSERT_EQ(bitmap->GetHBITMAP(0x000000FFu, &handle), Gdiplus::Ok);  // blue background
    BITMAP info{};
    ASSERT_TRUE(GetBitmapInfo(handle, &info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 1);
    std::uint32_t drawn[3] = {};
    EXPECT_EQ(GetBitmapBits(handle, sizeof(drawn), drawn), static_cast<LONG>(sizeof(drawn)));
    EXPECT_EQ(drawn[0], 0xFF112233u);  // opaque: the picture
    EXPECT_EQ(drawn[1], 0xFF0000FFu);  // transparent: the background
    EXPECT_EQ(drawn[2], 0xFF80007Fu);  // half: red and blue mixed
    EXPECT_TRUE(DeleteBitmap(handle));
    EXPECT_FALSE(DeleteBitmap(handle));
    EXPECT_FALSE(GetBitmapInfo(handle, &info));
}

// A CreateBitmap pixel whose top byte is 0 reads back through FromHBITMAP as opaque; x = 2 is one
// past the width of 2, so GetPixel refuses it.
TEST(ImageDecoderTest, BitmapHandlesRoundTrip) {
    const std::uint32_t pixels[2] = {0x00ABCDEFu, 0x12345678u};
    HBITMAP handle = CreateBitmap(2, 1, 1, 32, pixels);
    ASSERT_NE(handle, nullptr);
    std::unique_ptr<Gdiplus::Bitmap> copy(Gdiplus::Bitmap::FromHBITMAP(handle, nullptr));
    ASSERT_EQ(copy->GetLastStatus(), Gdiplus::Ok);
    Gdiplus::ARGB color = 0;
    EXPECT_EQ(copy->GetPixel(0, 0, &color), Gdiplus::Ok);
    EXPECT_EQ(color, 0xFFABCDEFu);  // taken as opaque
    EXPECT_EQ(copy->GetPixel(2, 0, &color), Gdiplus::InvalidParameter);
    EXPECT_TRUE(DeleteBitmap(handle));

    // FromHBITMAP on a deleted handle still gives an object, with status InvalidParameter.
    // GetHBITMAP on it fails and sets the out handle, filled with 1 beforehand, to null.
    std::unique_ptr<Gdiplus::Bitmap> gone(Gdiplus::Bitmap::FromHBITMAP(handle, nullptr));
    EXPECT_EQ(gone->GetLastStatus(), Gdiplus::InvalidParameter);
    HBITMAP none = reinterpret_cast<HBITMAP>(1);
    EXPECT_EQ(gone->GetHBITMAP(0, &none), Gdiplus::InvalidParameter);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(CreateBitmap(0, 1, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(1, 1, 1, 24, nullptr), nullptr);
}

// The general object calls of the drawing interface know bitmaps as well as
// fonts: GetObject describes them and DeleteObject deletes them once.
TEST(ImageDecoderTest, GetObjectAndDeleteObjectKnowBitmaps) {
    HBITMAP handle = CreateBitmap(3, 2, 1, 32, nullptr);
    ASSERT_NE(handle, nullptr);
    BITMAP info{};
    // A null buffer asks for the size needed; a buffer one byte short gets 0.
    EXPECT_EQ(GetObject(handle, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(GetObject(handle, sizeof(BITMAP) - 1, &info), 0);
    ASSERT_EQ(GetObject(handle, sizeof(BITMAP), &info), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 32);
    EXPECT_TRUE(DeleteObject(handle));
    EXPECT_FALSE(DeleteObject(handle));
    EXPECT_EQ(GetObject(handle, sizeof(BITMAP), &info), 0);
}

}  // namespace
