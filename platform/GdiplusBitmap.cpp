/*
 * Builds pictures from a file, from a bitmap handle or from caller memory, and turns them back
 * into bitmap handles. File bytes go through ReadWholeFile and Decode, which tests for PNG before
 * BMP; bitmap handles pass through BitmapTable, with copies made opaque on the way in and their
 * alpha blended over a background on the way out. Each maker stores its outcome in m_status for
 * GetLastStatus instead of failing to construct.
 */
#include "platform/GdiplusBitmap.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <vector>

#include "platform/BitmapTable.h"
#include "platform/BmpDecoder.h"
#include "platform/PngDecoder.h"

namespace Gdiplus {

namespace {

bool ReadWholeFile(LPCSTR fileName, std::vector<unsigned char>* bytes) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // False when the file cannot be opened or the read ends with a stream error.
    return !in.bad();
}

// Data that matches a signature but fails to decode gives GenericError; data matching neither
// gives UnknownImageFormat.
Status Decode(const std::vector<unsigned char>& bytes, PixelImage* image) {
    if (IsPngData(bytes.data(), bytes.size())) return DecodePng(bytes.data(), bytes.size(), image) ? Ok : GenericError;
    if (IsBmpData(bytes.data(), bytes.size())) return DecodeBmp(bytes.data(), bytes.size(), image) ? Ok : GenericError;
    return UnknownImageFormat;
}

// Mixes the one 8-bit channel at `shift` by the pixel's alpha, rounding to nearest: front 200,
// back 100 and alpha 128 give (25600 + 12700 + 127) / 255 = 150.
std::uint32_t Blend(std::uint32_t pixel, std::uint32_t background, int shift) {
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t front = (pixel >> shift) & 0xFFu;
    const std::uint32_t back = (background >> shift) & 0xFFu;
    return ((front * alpha + back * (255u - alpha) + 127u) / 255u) << shift;
}

}  // namespace

// Returns null only when allocation fails; a null name or an unreadable file still yields a
// picture, marked FileNotFound.
Bitmap* Bitmap::FromFile(LPCSTR fileName, BOOL /*useEmbeddedColorManagement*/) {
    auto* bitmap = new (std::nothrow) Bitmap;
    if (bitmap == nullptr) return nullptr;
    std::vector<unsigned char> bytes;
    if (fileName == nullptr || !ReadWholeFile(fileName, &bytes))
        bitmap->m_status = FileNotFound;
    else
        bitmap->m_status = Decode(bytes, &bitmap->m_pixels.image);
    return bitmap;
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP handle, void* /*palette*/) {
    auto* bitmap = new (std::nothrow) Bitmap;
    if (bitmap == nullptr) return nullptr;
    // An unknown handle leaves an empty picture marked InvalidParameter.
    if (!BitmapTable::Get().Find(handle, &bitmap->m_pixels.image)) {
        bitmap->m_status = InvalidParameter;
        return bitmap;
    }
    for (std::uint32_t& pixel : bitmap->m_pixels.image.pixels) pixel |= 0xFF000000u;
    return bitmap;
}

// The status stays InvalidParameter until every check passes. A negative stride is judged by its
// size, and rows are then read upward from scan0. For width 3 a row is 12 bytes, so a stride of 12
// or 16 passes while 14 or 8 fails.
Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, const BYTE* scan0) {
    m_status = InvalidParameter;
    if (width <= 0 || height <= 0 || scan0 == nullptr) return;
    if (format != PixelFormat32bppRGB && format != PixelFormat32bppARGB) return;
    const auto rowBytes = static_cast<long long>(width) * 4;
    if (std::llabs(stride) < rowBytes || stride % 4 != 0) return;
    // The product is taken in 64 bits so a large width times height cannot wrap before the
    // kMaxPixels check.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > PixelImage::kMaxPixels) return;
    PixelImage& image = m_pixels.image;
    image.width = static_cast<std::uint32_t>(width);
    image.height = static_cast<std::uint32_t>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (INT y = 0; y < height; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * width], scan0 + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(rowBytes));
    if (format == PixelFormat32bppRGB)
        for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000u;
    m_status = Ok;
}

Status Bitmap::GetPixel(INT x, INT y, ARGB* color) const {
    if (color == nullptr || x < 0 || y < 0 || static_cast<UINT>(x) >= m_pixels.image.width ||
        static_cast<UINT>(y) >= m_pixels.image.height)
        return InvalidParameter;
    *color = m_pixels.image.pixels[static_cast<std::size_t>(y) * m_pixels.image.width + static_cast<std::size_t>(x)];
    return Ok;
}

// Blends a copy, so the picture keeps its own alpha. A failed or empty picture gives
// InvalidParameter, a null handle from BitmapTable gives GenericError, and `*bitmap` is null after
// every failure.
Status Bitmap::GetHBITMAP(ARGB background, HBITMAP* bitmap) const {
    if (bitmap == nullptr) return InvalidParameter;
    *bitmap = nullptr;
    if (m_status != Ok || m_pixels.image.pixels.empty()) return InvalidParameter;
    PixelImage drawn = m_pixels.image;
    for (std::uint32_t& pixel : drawn.pixels)
        pixel = 0xFF000000u | Blend(pixel, background, 16) | Blend(pixel, background, 8) | Blend(pixel, background, 0);
    *bitmap = BitmapTable::Get().Add(std::move(drawn));
    return *bitmap != nullptr ? Ok : GenericError;
}

}  // namespace Gdiplus
