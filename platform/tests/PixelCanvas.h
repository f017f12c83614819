// A 32-bit DIB section of known pixels selected into its own memory context,
// for tests that draw (or paint a window into it) and read back what a
// drawing call wrote. Pixels are read either as stored (0xAARRGGBB, memory
// order) or as GetPixel answers them (0x00BBGGRR, logical coordinates).
// Header only: the tests of other folders and the benchmarks use it too.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/WinGdi.h"
#include "platform/WinUser.h"

class PixelCanvas {
public:
    enum class RowOrder { TopDown, BottomUp };

    // Every pixel holds `fill` as stored (0xAARRGGBB).
    PixelCanvas(int width, int height, std::uint32_t fill = 0, RowOrder order = RowOrder::TopDown)
        : m_width(width), m_height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = order == RowOrder::BottomUp ? height : -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<std::uint32_t*>(bits);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        Clear(fill);
    }
    // A top-down canvas painted all over in `color` (0x00BBGGRR), as a brush
    // of that colour would paint it.
    static PixelCanvas OfColor(int width, int height, COLORREF color) {
        return PixelCanvas(width, height, StoredPixel(color));
    }
    ~PixelCanvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    // The pixel a solid brush of `color` stores.
    static constexpr std::uint32_t StoredPixel(COLORREF color) {
        return (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
               (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
    }

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Every pixel set to `fill` as stored.
    void Clear(std::uint32_t fill) {
        if (m_bits == nullptr) return;
        for (int i = 0; i < m_width * m_height; ++i) m_bits[i] = fill;
    }
    // Paints `rect` with a solid brush of `color`.
    void Fill(const RECT& rect, COLORREF color) const {
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(m_dc, &rect, brush);
        DeleteObject(brush);
    }
    // Paints a window's client area into the canvas, as a renderer would.
    void Print(HWND window, LPARAM flags = PRF_CLIENT) const {
        SendMessage(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_dc), flags);
    }

    // The stored pixel at (x, y) in memory order (for a top-down canvas: the
    // pixel at x, y), and the one `index` pixels from the start of the bits.
    std::uint32_t& At(int x, int y) { return m_bits[y * m_width + x]; }
    std::uint32_t At(int x, int y) const { return m_bits[y * m_width + x]; }
    std::uint32_t& Bit(int index) { return m_bits[index]; }
    // The stored pixel's colour without the fourth byte (0x00RRGGBB).
    std::uint32_t Rgb(int x, int y) const { return At(x, y) & 0xFFFFFFu; }
    // The pixel at logical (x, y) as GetPixel answers it.
    COLORREF Color(int x, int y) const { return GetPixel(m_dc, x, y); }

    // One character a pixel, a '|' after each row: 'X' where the stored
    // colour is `on` (0x00RRGGBB), '.' elsewhere.
    std::string Map(std::uint32_t on) const {
        return EachPixel([&](int x, int y) { return Rgb(x, y) == on ? 'X' : '.'; });
    }
    // The same with the letter of each pixel's colour in `legend`, '.' for
    // colours not in it.
    std::string Letters(const std::vector<std::pair<COLORREF, char>>& legend) const {
        return EachPixel([&](int x, int y) {
            char letter = '.';
            for (const auto& [color, name] : legend)
                if (Color(x, y) == color) letter = name;
            return letter;
        });
    }
    // Pixels of row `y` from x0 up to, not including, x1 (or of column `x`
    // from y0 to y1): 'X' where the pixel is `on`, '.' elsewhere.
    std::string Row(int y, int x0, int x1, COLORREF on) const {
        std::string row;
        for (int x = x0; x < x1; ++x) row += Color(x, y) == on ? 'X' : '.';
        return row;
    }
    std::string Column(int x, int y0, int y1, COLORREF on) const {
        std::string column;
        for (int y = y0; y < y1; ++y) column += Color(x, y) == on ? 'X' : '.';
        return column;
    }

    // Pixels that differ from `color` anywhere inside `rect`.
    int CountOther(const RECT& rect, COLORREF color) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) count += Color(x, y) != color ? 1 : 0;
        return count;
    }
    // Pixels of the canvas inside `box` that differ from `background`, and
    // those outside it.
    std::pair<int, int> InkInsideAndOutside(const RECT& box, COLORREF background) const {
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                if (Color(x, y) == background) continue;
                const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                ++(in ? inside : outside);
            }
        return {inside, outside};
    }

private:
    template <class Letter>
    std::string EachPixel(Letter letter) const {
        std::string map;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) map += letter(x, y);
            map += '|';
        }
        return map;
    }

    int m_width;
    int m_height;
    HBITMAP m_bitmap = nullptr;
    std::uint32_t* m_bits = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};
