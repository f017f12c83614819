/*
 * Creates, reads back, describes and deletes 32-bit memory bitmaps kept in the shared BitmapTable,
 * which owns each PixelImage and hands out the HBITMAP that names it. CreateBitmap checks and
 * fills an image before adding it, and the other calls look the handle up again in that table.
 */
#include "platform/WinGdiBitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/BitmapTable.h"

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    if (width <= 0 || height <= 0 || planes != 1 || bitCount != 32) return nullptr;
    // The product is taken in 64 bits so that it cannot wrap before the kMaxPixels check; 65536 x
    // 65536, for example, is 2^32 and would wrap to 0 in 32 bits.
    const auto count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (count > PixelImage::kMaxPixels) return nullptr;
    PixelImage image;
    image.width = static_cast<std::uint32_t>(width);
    image.height = static_cast<std::uint32_t>(height);
    image.pixels.assign(static_cast<std::size_t>(count), 0u);
    // Reads exactly width * height * 4 bytes from `bits`, so the caller's buffer must hold that
    // many.
    if (bits != nullptr) std::memcpy(image.pixels.data(), bits, image.pixels.size() * sizeof(std::uint32_t));
    return BitmapTable::Get().Add(std::move(image));
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits) {
    PixelImage image;
    // Find fills the local `image`, so the copy below reads from it and not from the table.
    if (size <= 0 || bits == nullptr || !BitmapTable::Get().Find(bitmap, &image)) return 0;
    const std::size_t total = image.pixels.size() * sizeof(std::uint32_t);
    // A smaller `size` gives a partial copy: 10 bytes of a 2 x 2 bitmap (16 bytes) copies the
    // first two pixels and half of the third.
    const std::size_t count = std::min(total, static_cast<std::size_t>(size));
    std::memcpy(bits, image.pixels.data(), count);
    return static_cast<LONG>(count);
}

BOOL GetBitmapInfo(HBITMAP bitmap, BITMAP* info) {
    std::shared_ptr<BitmapSurface> surface = BitmapTable::Get().Surface(bitmap);
    if (info == nullptr || surface == nullptr) return FALSE;
    *info = BITMAP{};
    info->bmWidth = surface->Width();
    info->bmHeight = surface->Height();
    info->bmWidthBytes = surface->Width() * 4;
    // bmType stays 0 from the reset above, and bmBits stays null unless the surface is a DIB
    // section.
    if (surface->dibSection) info->bmBits = surface->image.pixels.data();
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    return TRUE;
}

BOOL DeleteBitmap(HBITMAP bitmap) { return BitmapTable::Get().Remove(bitmap) ? TRUE : FALSE; }
