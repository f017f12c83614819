// The imaging library's text: the string is drawn through ExtTextOutW, black
// on white in the font, on a scratch bitmap; its ink becomes the coverage
// mask through which the brush's colour is blended over the destination.
// The context's own font, colours and modes are never touched.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/CodePage.h"
#include "platform/gdi/GdiplusGraphics.h"
#include "platform/gdi/PixmanImage.h"
#include "platform/gdi/RasterTarget.h"

namespace Gdiplus {

namespace {

// Coordinates past this are far outside any surface.
constexpr double kFarAway = 1 << 28;

int Rounded(REAL value) { return static_cast<int>(std::lround(std::clamp<double>(value, -kFarAway, kFarAway))); }

// A memory context with the font selected and, once drawn, a white top-down
// bitmap holding the text in black.
class TextScratch {
public:
    explicit TextScratch(const LOGFONT& logFont)
        : m_dc(CreateCompatibleDC(nullptr)), m_font(CreateFontIndirect(&logFont)) {
        if (m_dc != nullptr && m_font != nullptr) m_oldFont = SelectObject(m_dc, m_font);
    }
    ~TextScratch() {
        if (m_oldBitmap != nullptr) SelectObject(m_dc, m_oldBitmap);
        if (m_oldFont != nullptr) SelectObject(m_dc, m_oldFont);
        if (m_bitmap != nullptr) DeleteObject(m_bitmap);
        if (m_font != nullptr) DeleteObject(m_font);
        if (m_dc != nullptr) DeleteDC(m_dc);
    }
    TextScratch(const TextScratch&) = delete;
    TextScratch& operator=(const TextScratch&) = delete;

    // The cell box of the text (measured in the system code page).
    bool Measure(const std::u16string& text, SIZE* size) const {
        if (m_oldFont == nullptr) return false;
        const std::string ansi = Utf16ToAnsi(text);
        return GetTextExtentPoint32(m_dc, ansi.data(), static_cast<int>(ansi.size()), size) != FALSE;
    }

    // Draws the text with its box's corner at (x, y) of a width x height bitmap.
    bool Draw(const std::u16string& text, int width, int height, int x, int y) {
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (m_bitmap == nullptr || (m_oldBitmap = SelectObject(m_dc, m_bitmap)) == nullptr) return false;
        m_bits = static_cast<std::uint32_t*>(bits);
        std::fill_n(m_bits, static_cast<std::size_t>(width) * height, 0x00FFFFFFu);
        return ExtTextOutW(m_dc, x, y, 0, nullptr, text.data(), static_cast<UINT>(text.size()), nullptr) != FALSE;
    }

    // Turns the drawn pixels into coverage in their alpha bytes; false when
    // there is no ink at all.
    bool ToCoverage(std::size_t count) {
        bool ink = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t pixel = m_bits[i];
            const std::uint32_t darkest = std::min({(pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu, pixel & 0xFFu});
            m_bits[i] = (255u - darkest) << 24;
            ink = ink || darkest != 255u;
        }
        return ink;
    }
    std::uint32_t* Bits() const { return m_bits; }

private:
    HDC m_dc;
    HFONT m_font;
    HGDIOBJ m_oldFont = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
    std::uint32_t* m_bits = nullptr;
};

// The text of a call: `length` -1 up to the terminating zero; false for
// other negative lengths.
bool TextOf(const WCHAR* text, INT length, std::u16string* out) {
    if (length < -1 || text == nullptr) return false;
    *out = length == -1 ? std::u16string(text) : std::u16string(text, static_cast<std::size_t>(length));
    return true;
}

// The brush colour with 16-bit premultiplied channels.
pixman_color_t SolidColor(ARGB argb) {
    const std::uint32_t alpha = argb >> 24;
    auto channel = [&](int shift) { return static_cast<uint16_t>(((argb >> shift) & 0xFFu) * alpha * 257u / 255u); };
    return pixman_color_t{channel(16), channel(8), channel(0), static_cast<uint16_t>(alpha * 257u)};
}

}  // namespace

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                            const Brush* brush) {
    return DrawWideText(text, length, font, RectF(origin.X, origin.Y, 0, 0), false, brush);
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout, const void*,
                            const Brush* brush) {
    return DrawWideText(text, length, font, layout, layout.Width > 0 && layout.Height > 0, brush);
}

Status Graphics::DrawWideText(const WCHAR* text, INT length, const Font* font, const RectF& layout, bool clipped,
                          const Brush* brush) {
    std::u16string wide;
    if (font == nullptr || brush == nullptr || font->GetLastStatus() != Ok || !TextOf(text, length, &wide))
        return InvalidParameter;
    if (!std::isfinite(layout.X) || !std::isfinite(layout.Y) || !std::isfinite(layout.Width) ||
        !std::isfinite(layout.Height))
        return InvalidParameter;
    RasterTarget target;
    if (!target.Open(m_dc)) return InvalidParameter;
    BitmapSurface* surface = target.Surface();
    if (surface == nullptr || wide.empty() || (brush->GetARGB() >> 24) == 0) return Ok;
    TextScratch scratch(font->LogFont());
    SIZE size{};
    if (!scratch.Measure(wide, &size)) return GenericError;
    // Room around the box for ink that overhangs it (italic and bold glyphs).
    const int margin = static_cast<int>(size.cy) / 2 + 2;
    const int width = static_cast<int>(size.cx) + 2 * margin;
    const int height = static_cast<int>(size.cy) + 2 * margin;
    const int left = Rounded(layout.X) - margin;
    const int top = Rounded(layout.Y) - margin;
    PixmanRegion area = target.DrawableIn(left, top, width, height);
    if (clipped)
        area.Intersect(target.DrawableIn(Rounded(layout.X), Rounded(layout.Y), Rounded(layout.Width),
                                         Rounded(layout.Height)));
    if (area.IsEmpty()) return Ok;
    if (!scratch.Draw(wide, width, height, margin, margin)) return GenericError;
    if (!scratch.ToCoverage(static_cast<std::size_t>(width) * height)) return Ok;
    PixmanImage to(PIXMAN_a8r8g8b8, surface->Width(), surface->Height(), surface->Row0(), surface->Stride());
    PixmanImage mask(PIXMAN_a8r8g8b8, width, height, scratch.Bits(), width * 4);
    PixmanImage ink(SolidColor(brush->GetARGB()));
    if (!to || !mask || !ink) return OutOfMemory;
    pixman_image_set_clip_region32(to.Get(), area.Get());
    pixman_image_composite32(PIXMAN_OP_OVER, ink.Get(), mask.Get(), to.Get(), 0, 0, 0, 0, target.DeviceX(left),
                             target.DeviceY(top), width, height);
    return Ok;
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                               RectF* bounds) const {
    std::u16string wide;
    if (font == nullptr || bounds == nullptr || font->GetLastStatus() != Ok || !TextOf(text, length, &wide))
        return InvalidParameter;
    RasterTarget target;
    if (!target.Open(m_dc)) return InvalidParameter;
    SIZE size{};
    if (!TextScratch(font->LogFont()).Measure(wide, &size)) return GenericError;
    *bounds = RectF(origin.X, origin.Y, static_cast<REAL>(size.cx), static_cast<REAL>(size.cy));
    return Ok;
}

}  // namespace Gdiplus
