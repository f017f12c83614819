// The base of the imaging library's pictures: pixels of 32 bits in rows
// top-down, 0xAARRGGBB with straight (not premultiplied) alpha, and the
// status of the call that made them.
#pragma once

#include <cstdint>

#include "platform/WinTypes.h"
#include "platform/gdi/BitmapSurface.h"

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

class Graphics;

class Image {
public:
    virtual ~Image() = default;

    Status GetLastStatus() const { return m_status; }
    UINT GetWidth() const { return m_pixels.image.width; }
    UINT GetHeight() const { return m_pixels.image.height; }

protected:
    Image() = default;

    Status m_status = Ok;
    BitmapSurface m_pixels;

private:
    // Graphics samples the pixels when it draws the picture.
    friend class Graphics;
};

}  // namespace Gdiplus
