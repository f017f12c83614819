// The picture class of the platform's imaging library: a decoded picture of
// 32-bit pixels made from a file (BMP or PNG) or from a bitmap handle, and
// turned back into a bitmap handle drawn over a background colour.
#pragma once

#include "platform/GdiplusImage.h"
#include "platform/WinTypes.h"

namespace Gdiplus {

// Pixel formats of pictures made from memory: 32 bits, blue, green, red and
// alpha (straight) or an unused fourth byte (every pixel opaque).
using PixelFormat = INT;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;

class Bitmap : public Image {
public:
    // Decodes the file at `fileName`. The imaging library has no colour
    // management here, so `useEmbeddedColorManagement` changes nothing. The
    // picture is always made; GetLastStatus tells whether decoding worked.
    static Bitmap* FromFile(LPCSTR fileName, BOOL useEmbeddedColorManagement = FALSE);
    // A copy of a bitmap of WinGdiBitmap.h; `palette` is not used (the
    // bitmaps have 32 bits per pixel). Every pixel is taken as opaque.
    static Bitmap* FromHBITMAP(HBITMAP bitmap, void* palette);

    Bitmap() = default;
    // A copy of width x height pixels whose rows lie `stride` bytes apart
    // from `scan0` on (the buffer is not kept). InvalidParameter for sizes
    // not above zero, a stride shorter than a row or not a multiple of four,
    // another format or a null buffer.
    Bitmap(INT width, INT height, INT stride, PixelFormat format, const BYTE* scan0);

    // The pixel at (x, y) as 0xAARRGGBB; InvalidParameter outside the picture.
    Status GetPixel(INT x, INT y, ARGB* color) const;
    // A new bitmap of the picture drawn over `background` (its alpha is
    // ignored): every pixel blended by its alpha, the result opaque. The
    // caller deletes it with DeleteBitmap.
    Status GetHBITMAP(ARGB background, HBITMAP* bitmap) const;
};

}  // namespace Gdiplus
