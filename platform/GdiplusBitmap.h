// The picture class of the platform's imaging library: a decoded picture of
// 32-bit pixels made from a file (BMP or PNG) or from a bitmap handle, and
// turned back into a bitmap handle drawn over a background colour.
#pragma once

#include <cstdint>

#include "platform/PixelImage.h"
#include "platform/WinTypes.h"

namespace Gdiplus {

using ARGB = std::uint32_t;

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    FileNotFound = 10,
    UnknownImageFormat = 13,
};

class Bitmap {
public:
    // Decodes the file at `fileName`. The imaging library has no colour
    // management here, so `useEmbeddedColorManagement` changes nothing. The
    // picture is always made; GetLastStatus tells whether decoding worked.
    static Bitmap* FromFile(LPCSTR fileName, BOOL useEmbeddedColorManagement = FALSE);
    // A copy of a bitmap of WinGdiBitmap.h; `palette` is not used (the
    // bitmaps have 32 bits per pixel). Every pixel is taken as opaque.
    static Bitmap* FromHBITMAP(HBITMAP bitmap, void* palette);

    Bitmap() = default;

    Status GetLastStatus() const { return m_status; }
    UINT GetWidth() const { return m_image.width; }
    UINT GetHeight() const { return m_image.height; }
    // The pixel at (x, y) as 0xAARRGGBB; InvalidParameter outside the picture.
    Status GetPixel(INT x, INT y, ARGB* color) const;
    // A new bitmap of the picture drawn over `background` (its alpha is
    // ignored): every pixel blended by its alpha, the result opaque. The
    // caller deletes it with DeleteBitmap.
    Status GetHBITMAP(ARGB background, HBITMAP* bitmap) const;

private:
    Status m_status = Ok;
    PixelImage m_image;
};

}  // namespace Gdiplus
