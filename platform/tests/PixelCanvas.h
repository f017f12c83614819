// A top-down DIB section of known pixels selected into its own memory
// context, for tests that read back what a drawing call wrote.
#pragma once

#include <cstdint>

#include "platform/WinGdi.h"

class PixelCanvas {
public:
    PixelCanvas(int width, int height, std::uint32_t fill) : m_width(width) {
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<std::uint32_t*>(bits);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        for (int i = 0; i < width * height; ++i) m_bits[i] = fill;
    }
    ~PixelCanvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    HDC dc() const { return m_dc; }
    // The pixel at (x, y) as stored (0xAARRGGBB).
    std::uint32_t& At(int x, int y) { return m_bits[y * m_width + x]; }
    // Its colour without the fourth byte.
    std::uint32_t Rgb(int x, int y) { return At(x, y) & 0xFFFFFFu; }

private:
    int m_width;
    HBITMAP m_bitmap = nullptr;
    std::uint32_t* m_bits = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};
