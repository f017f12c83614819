/*
 * Draws glyph runs and solid strips onto a context's pixels. Open must succeed first, because it
 * fills in the target, the context state and the font that every later call reads. Each drawing
 * call starts from the target's drawable region, cut by the optional logical clip. It then fills
 * rectangles through RasterBlit and composites glyph masks in the text colour with pixman. Logical
 * coordinates stay in 64 bits until DeviceRect, or the culling test in DrawGlyphs, brings them
 * within the surface bounds.
 */
#include "platform/gdi/TextRenderer.h"

#include <algorithm>

#include "platform/WindowSystem.h"
#include "platform/gdi/PixmanImage.h"
#include "platform/gdi/RasterBlit.h"

namespace {

// A logical rectangle in device units, clamped to `bounds` (empty when the
// two do not meet), so that it always fits the 32-bit coordinates.
RECT DeviceRect(long long left, long long top, long long right, long long bottom, POINT offset,
                const RECT& bounds) {
    // The offset is added in 64 bits before clamping, so a left edge of 5,000,000,000 against a
    // bounds right of 800 leaves right <= left and yields the empty rectangle.
    left = std::max<long long>(left + offset.x, bounds.left);
    top = std::max<long long>(top + offset.y, bounds.top);
    right = std::min<long long>(right + offset.x, bounds.right);
    bottom = std::min<long long>(bottom + offset.y, bounds.bottom);
    if (right <= left || bottom <= top) return RECT{0, 0, 0, 0};
    return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                static_cast<LONG>(bottom)};
}

pixman_color_t SolidColor(COLORREF color) {
    // Each 8-bit channel times 257 fills the 16-bit range exactly (255 becomes 65535), and alpha
    // is opaque.
    return pixman_color_t{static_cast<uint16_t>(GetRValue(color) * 257), static_cast<uint16_t>(GetGValue(color) * 257),
                          static_cast<uint16_t>(GetBValue(color) * 257), 0xFFFF};
}

}  // namespace

bool TextRenderer::Open(HDC dc) {
    // The font is looked up last, so Open fails when the context's font handle cannot be resolved,
    // even for a valid context.
    if (!m_target.Open(dc) || !WindowSystem::Get().Gdi().DeviceContextOf(dc, &m_state)) return false;
    return WindowSystem::Get().Gdi().FontOf(m_state.font, &m_font);
}

bool TextRenderer::LayOut(const std::vector<unsigned>& codePoints, GlyphRun* run) const {
    return WindowSystem::Get().Fonts().LayOutRun(m_font, codePoints, run);
}

PixmanRegion TextRenderer::Area(const RECT* clip) const {
    PixmanRegion area = m_target.Drawable();
    if (clip != nullptr) {
        const RECT bounds = area.Bounds();
        // The clip is logical, so it goes through the offset. Clamping it to the drawable bounds
        // keeps it within 32-bit coordinates.
        area.Intersect(DeviceRect(clip->left, clip->top, clip->right, clip->bottom, m_target.Offset(), bounds));
    }
    return area;
}

void TextRenderer::Fill(const PixmanRegion& area, long long left, long long top, long long right, long long bottom,
                        COLORREF color) const {
    if (m_target.Surface() == nullptr) return;
    PixmanRegion part = area;
    part.Intersect(DeviceRect(left, top, right, bottom, m_target.Offset(), area.Bounds()));
    if (!part.IsEmpty()) RasterBlit(*m_target.Surface(), part).Fill(RasterBlit::PixelOf(color));
}

void TextRenderer::FillBackground(const RECT& rect, const RECT* clip) const {
    Fill(Area(clip), rect.left, rect.top, rect.right, rect.bottom, m_state.bkColor);
}

void TextRenderer::Draw(const GlyphRun& run, long long x, long long y, const RECT* clip) const {
    if (m_target.Surface() == nullptr) return;
    const PixmanRegion area = Area(clip);
    if (area.IsEmpty()) return;
    const long long right = x + run.Width();
    const long long baseline = y + run.ascent;
    // The background is filled first so the glyphs and lines are drawn over it. The cell runs from
    // y through the run's full height.
    if (m_state.bkMode == OPAQUE) Fill(area, x, y, right, y + run.Height(), m_state.bkColor);
    DrawGlyphs(area, run, x, baseline);
    if (m_font.lfUnderline) {
        const long long top = baseline + run.underlineOffset;
        // The underline sits underlineOffset below the baseline. The strike-out below subtracts
        // its own offset instead, which puts it above the baseline.
        Fill(area, x, top, right, top + run.underlineThickness, m_state.textColor);
    }
    if (m_font.lfStrikeOut) {
        const long long top = baseline - run.strikeOutOffset;
        Fill(area, x, top, right, top + run.strikeOutThickness, m_state.textColor);
    }
}

void TextRenderer::UnderlineGlyph(const GlyphRun& run, std::size_t index, long long x, long long y,
                                  const RECT* clip) const {
    if (m_target.Surface() == nullptr || index >= run.glyphs.size()) return;
    // The glyph's left edge is the sum of the preceding advances: advances 7 and 8 put glyph 2 at
    // x + 15.
    for (std::size_t i = 0; i < index; ++i) x += run.glyphs[i].advance;
    const long long top = y + run.ascent + run.underlineOffset;
    Fill(Area(clip), x, top, x + run.glyphs[index].advance, top + run.underlineThickness, m_state.textColor);
}

void TextRenderer::DrawGlyphs(const PixmanRegion& area, const GlyphRun& run, long long x, long long baseline) const {
    BitmapSurface& surface = *m_target.Surface();
    PixmanImage target(PIXMAN_a8r8g8b8, surface.Width(), surface.Height(), surface.Row0(), surface.Stride());
    PixmanImage source(SolidColor(m_state.textColor));
    if (!target || !source) return;
    PixmanRegion clip = area;
    pixman_image_set_clip_region32(target.Get(), clip.Get());
    const RECT bounds = area.Bounds();
    const POINT offset = m_target.Offset();
    long long pen = x;
    for (const GlyphRun::Glyph& glyph : run.glyphs) {
        const GlyphBitmap& bitmap = *glyph.bitmap;
        const long long left = pen + bitmap.left + offset.x;
        // A positive bitmap.top raises the glyph above the baseline. The pen advances even for
        // skipped or empty glyphs, so later glyphs keep their place.
        const long long top = baseline - bitmap.top + offset.y;
        pen += glyph.advance;
        // Glyphs that miss the area are not handed to pixman at all, so its
        // coordinates stay small whatever the text's position.
        if (bitmap.width == 0 || left >= bounds.right || top >= bounds.bottom || left + bitmap.width <= bounds.left ||
            top + bitmap.height <= bounds.top)
            continue;
        PixmanImage mask(PIXMAN_a8, bitmap.width, bitmap.height, const_cast<std::uint32_t*>(bitmap.rows.data()),
                         bitmap.stride);
        if (!mask) continue;
        // The solid text colour goes through the glyph's 8-bit coverage mask with OVER, so partly
        // covered pixels blend with what lies beneath. The clip region set on the target keeps the
        // drawing inside the area.
        pixman_image_composite32(PIXMAN_OP_OVER, source.Get(), mask.Get(), target.Get(), 0, 0, 0, 0,
                                 static_cast<int>(left), static_cast<int>(top), bitmap.width, bitmap.height);
    }
}
