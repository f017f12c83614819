/*
 * Wraps a few GDI calls so that each leaves the context as it found it. Brushes are made and
 * deleted per call, text colour and background mode are restored after drawing, and the window
 * overloads measure on a window context with the font selected only for the call.
 */
#include "controls/CZelPaint.h"

#include <algorithm>
#include <cstring>

#include "platform/WinGdi.h"
#include "platform/gdi/WinGdiRaster.h"

namespace {

// A window's context with `font` selected for the time of a measure.
class FontContext {
public:
    FontContext(HWND window, HFONT font) : m_window(window), m_dc(::GetDC(window)) {
        if (m_dc != nullptr && font != nullptr) m_previous = ::SelectObject(m_dc, font);
    }
    ~FontContext() {
        if (m_dc == nullptr) return;
        // The font is taken out again before the context goes back to the window.
        if (m_previous != nullptr) ::SelectObject(m_dc, m_previous);
        ::ReleaseDC(m_window, m_dc);
    }
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

}  // namespace

void CZelPaint::Fill(HDC dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = ::CreateSolidBrush(color);
    if (brush == nullptr) return;
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

void CZelPaint::Frame(HDC dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = ::CreateSolidBrush(color);
    if (brush == nullptr) return;
    ::FrameRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

void CZelPaint::Text(HDC dc, const char* text, const RECT& rect, UINT format, COLORREF color) {
    if (text == nullptr || *text == '\0') return;
    // DrawText takes a writable rectangle, so a copy is passed.
    RECT area = rect;
    const int mode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF previous = ::SetTextColor(dc, color);
    ::DrawText(dc, text, -1, &area, format);
    ::SetTextColor(dc, previous);
    ::SetBkMode(dc, mode);
}

SIZE CZelPaint::MeasureText(HDC dc, const char* text) {
    SIZE size{};
    if (dc == nullptr || text == nullptr || *text == '\0') return size;
    if (!::GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size)) return SIZE{};
    return size;
}

int CZelPaint::LineHeight(HDC dc) {
    TEXTMETRIC metrics{};
    // A null context or failed metrics also gives 1.
    if (dc == nullptr || !::GetTextMetrics(dc, &metrics)) return 1;
    return std::max<int>(1, metrics.tmHeight);
}

SIZE CZelPaint::MeasureText(HWND window, HFONT font, const char* text) {
    FontContext context(window, font);
    return MeasureText(context.Get(), text);
}

int CZelPaint::LineHeight(HWND window, HFONT font) {
    FontContext context(window, font);
    return LineHeight(context.Get());
}

RECT CZelPaint::Deflate(const RECT& rect, int by) {
    RECT inner{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
    // An amount larger than half the size collapses the rectangle at its shrunk left or top edge:
    // {0, 0, 10, 10} by 6 gives {6, 6, 6, 6}. A negative amount grows the rectangle.
    if (inner.right < inner.left) inner.right = inner.left;
    if (inner.bottom < inner.top) inner.bottom = inner.top;
    return inner;
}
