// A skin image file decoded once: its pixels as a 32-bit top-down DIB
// section with premultiplied alpha, ready to be blitted, keyed or blended
// (CZelImagePainter). Pictures are shared per path for the life of the
// binary; a file that exists but does not decode is remembered as such, so
// it is not decoded again on every paint, while a file that is missing is
// looked for again next time (a download may still bring it).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/WinGdi.h"

class CZelSkinPicture {
public:
    // The picture of the file at `path` (BMP or PNG); null for a null or
    // empty path or a file that is missing or does not decode.
    static std::shared_ptr<const CZelSkinPicture> Load(LPCSTR path);
    // Forgets every picture (the resource-cache owner at its end; tests that
    // rewrite a file under the same name).
    static void ForgetAll();

    CZelSkinPicture(const CZelSkinPicture&) = delete;
    CZelSkinPicture& operator=(const CZelSkinPicture&) = delete;
    ~CZelSkinPicture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    SIZE Size() const { return SIZE{m_width, m_height}; }
    HBITMAP Bitmap() const { return m_bitmap; }
    // Row-major pixels, 0xAARRGGBB premultiplied (the bitmap's own bits).
    const std::uint32_t* Pixels() const { return m_pixels; }
    // Whether any pixel is not fully opaque.
    bool HasAlpha() const { return m_hasAlpha; }

private:
    CZelSkinPicture() = default;
    static std::shared_ptr<const CZelSkinPicture> Decode(LPCSTR path);

    HBITMAP m_bitmap = nullptr;
    const std::uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
};
