#include "xmlui/XmlBackgroundPainter.h"

#include <cstdint>

XmlBackgroundPainter::~XmlBackgroundPainter() { Release(); }

void XmlBackgroundPainter::Release() {
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
    m_bitmap = nullptr;
    m_width = m_height = 0;
    m_tried = false;
}

void XmlBackgroundPainter::SetImage(const char* path, const CZelImageStyle& style) {
    Release();
    m_path = path;
    m_style = style;
}

bool XmlBackgroundPainter::MakeBitmap() {
    if (m_tried) return m_bitmap != nullptr;
    m_tried = true;
    if (m_path.IsEmpty()) return false;
    std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromFile(m_path));
    if (!picture || picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0 || picture->GetHeight() == 0)
        return false;
    const auto width = static_cast<LONG>(picture->GetWidth());
    const auto height = static_cast<LONG>(picture->GetHeight());
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        return false;
    }
    const bool blend = (m_style.drawType & CZelImageStyle::kAlphaBlend) != 0;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            Gdiplus::ARGB argb = 0;
            picture->GetPixel(x, y, &argb);
            const std::uint32_t a = argb >> 24;
            if (blend) {
                // AlphaBlend takes the picture premultiplied by its alpha.
                auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                argb = (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
                       scale(argb & 0xFF);
            } else {
                argb |= 0xFF000000u;
            }
            out[y * width + x] = argb;
        }
    }
    m_bitmap = bitmap;
    m_width = width;
    m_height = height;
    return true;
}

RECT XmlBackgroundPainter::SourceRect() const {
    if (!m_style.frames.empty()) return m_style.frames.front();
    const LONG cells = m_style.count > 1 ? static_cast<LONG>(m_style.count) : 1;
    return RECT{0, 0, m_width / cells, m_height};
}

BOOL XmlBackgroundPainter::Paint(HDC dc) {
    if (dc == nullptr || !MakeBitmap()) return FALSE;
    const RECT source = SourceRect();
    const int width = source.right - source.left;
    const int height = source.bottom - source.top;
    if (width <= 0 || height <= 0) return FALSE;
    HDC memory = CreateCompatibleDC(dc);
    if (memory == nullptr) return FALSE;
    HGDIOBJ previous = SelectObject(memory, m_bitmap);
    BOOL drawn = FALSE;
    if (m_style.drawType & CZelImageStyle::kAlphaBlend) {
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, m_style.alpha, AC_SRC_ALPHA};
        drawn = AlphaBlend(dc, 0, 0, width, height, memory, source.left, source.top, width, height, blend);
    } else if ((m_style.drawType & CZelImageStyle::kTransparent) && m_style.maskColor != CZelImageStyle::kNoMask) {
        drawn = TransparentBlt(dc, 0, 0, width, height, memory, source.left, source.top, width, height,
                               m_style.maskColor);
    } else {
        drawn = BitBlt(dc, 0, 0, width, height, memory, source.left, source.top, SRCCOPY);
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    return drawn;
}
