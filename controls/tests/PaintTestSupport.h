// Helpers of the face tests: a memory canvas to paint a control into and read
// pixels back, and a wrapper that lets a test call a control's paint step
// with that canvas (as WM_PAINT does with the window's context).
#pragma once

#include <string>

#include "platform/WinGdi.h"
#include "platform/WinUser.h"
#include "platform/gdi/WinGdiRaster.h"

// A bitmap of `width` x `height` filled with `fill`, selected into its own
// memory context.
class PaintCanvas {
public:
    PaintCanvas(int width, int height, COLORREF fill) : m_width(width), m_height(height) {
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(m_dc, width, height);
        m_old = SelectObject(m_dc, m_bitmap);
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, width, height};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }
    ~PaintCanvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    PaintCanvas(const PaintCanvas&) = delete;
    PaintCanvas& operator=(const PaintCanvas&) = delete;

    HDC dc() const { return m_dc; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }
    // Pixels of row `y` from x0 up to, not including, x1: 'X' where the pixel
    // is `on`, '.' elsewhere.
    std::string Row(int y, int x0, int x1, COLORREF on) const {
        std::string row;
        for (int x = x0; x < x1; ++x) row += At(x, y) == on ? 'X' : '.';
        return row;
    }
    std::string Column(int x, int y0, int y1, COLORREF on) const {
        std::string column;
        for (int y = y0; y < y1; ++y) column += At(x, y) == on ? 'X' : '.';
        return column;
    }
    // Pixels that differ from `fill` anywhere inside `rect`.
    int CountOther(const RECT& rect, COLORREF fill) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) count += At(x, y) != fill ? 1 : 0;
        return count;
    }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// A control whose face a test paints into a canvas, with the control's font
// selected as WM_PAINT does.
template <class Control>
class Painted : public Control {
public:
    using Control::Control;

    void PaintInto(const PaintCanvas& canvas) {
        RECT client{};
        this->GetClientRect(&client);
        HGDIOBJ previous = this->GetFont() != nullptr ? SelectObject(canvas.dc(), this->GetFont()) : nullptr;
        this->OnPaintControl(canvas.dc(), client);
        if (previous != nullptr) SelectObject(canvas.dc(), previous);
    }
};
