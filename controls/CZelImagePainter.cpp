/*
 * Draws rectangles of skin pictures loaded by path. The cell functions turn a style and an index
 * into a source rectangle, and DrawPart cuts that rectangle to the picture and picks the blit that
 * fits the style's flags and the two sizes. Keyed blending copies the source part into a 32-bit
 * bitmap with the mask colour made transparent, then blends that copy. SourceContext selects a
 * bitmap for the length of one draw.
 */
#include "controls/CZelImagePainter.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }
LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// A memory context with a bitmap selected, released at the end of a draw.
class SourceContext {
public:
    SourceContext(HDC compatible, HBITMAP bitmap) : m_dc(CreateCompatibleDC(compatible)) {
        if (m_dc != nullptr && bitmap != nullptr) m_previous = SelectObject(m_dc, bitmap);
    }
    ~SourceContext() {
        if (m_dc == nullptr) return;
        // Putting the old object back before DeleteDC frees the bitmap from the context, so it can
        // be deleted afterwards.
        if (m_previous != nullptr) SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
    }
    SourceContext(const SourceContext&) = delete;
    SourceContext& operator=(const SourceContext&) = delete;
    // Null unless the bitmap was selected, so a null bitmap or a failed selection makes callers
    // draw nothing.
    HDC Get() const { return m_previous != nullptr ? m_dc : nullptr; }

private:
    HDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

// A copy of part of the picture in which the pixels of the mask colour are
// fully transparent; null when it cannot be made.
HBITMAP KeyedCopy(const CZelSkinPicture& picture, const RECT& source, COLORREF mask) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = Width(source);
    // A negative height makes the section top-down, so rows are written in the same order the loop
    // reads them.
    info.bmiHeader.biHeight = -Height(source);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (copy == nullptr) return nullptr;
    // Pixels are 0xAARRGGBB while a COLORREF is 0x00BBGGRR: RGB(0x10, 0x20, 0x30) gives the key
    // 0xFF102030. Only an opaque pixel of exactly that colour matches, and it becomes fully
    // transparent zero.
    const std::uint32_t key = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(mask)) << 16) |
                              (static_cast<std::uint32_t>(GetGValue(mask)) << 8) | GetBValue(mask);
    auto* out = static_cast<std::uint32_t*>(bits);
    for (LONG y = source.top; y < source.bottom; ++y)
        for (LONG x = source.left; x < source.right; ++x) {
            // DrawPart has already cut `source` to the picture, so the index stays inside its
            // pixels.
            std::uint32_t pixel = picture.Pixels()[static_cast<std::size_t>(y) * picture.Width() + x];
            *out++ = pixel == key ? 0u : pixel;
        }
    return copy;
}

BOOL Blend(HDC dc, const RECT& destination, HDC source, const RECT& from, BYTE alpha) {
    // AC_SRC_ALPHA blends by each pixel's own alpha, which AlphaBlend takes as premultiplied,
    // scaled by the constant `alpha`.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    return AlphaBlend(dc, destination.left, destination.top, Width(destination), Height(destination), source,
                      from.left, from.top, Width(from), Height(from), blend);
}

BOOL DrawKeyedBlend(HDC dc, const RECT& destination, const CZelSkinPicture& picture, const RECT& source,
                    COLORREF mask, BYTE alpha) {
    HBITMAP copy = KeyedCopy(picture, source, mask);
    if (copy == nullptr) return FALSE;
    BOOL drawn = FALSE;
    {
        SourceContext from(dc, copy);
        if (from.Get() != nullptr)
            drawn = Blend(dc, destination, from.Get(), RECT{0, 0, Width(source), Height(source)}, alpha);
    }
    DeleteObject(copy);
    return drawn;
}

}  // namespace

UINT CZelImagePainter::CellCount(const CZelImageStyle& style) {
    if (!style.frames.empty()) return static_cast<UINT>(style.frames.size());
    return std::max<UINT>(style.count, 1);
}

RECT CZelImagePainter::CellRect(SIZE picture, const CZelImageStyle& style, UINT index) {
    if (index >= CellCount(style)) index = 0;
    if (!style.frames.empty()) return style.frames[index];
    // Integer division: a 100-pixel-wide picture with count 3 gives cells 33 wide, with cell 2
    // spanning 66 to 99 and the last column unused.
    const LONG cellWidth = picture.cx / static_cast<LONG>(CellCount(style));
    return RECT{cellWidth * static_cast<LONG>(index), 0, cellWidth * static_cast<LONG>(index + 1), picture.cy};
}

SIZE CZelImagePainter::CellSize(LPCSTR path, const CZelImageStyle& style) {
    std::shared_ptr<const CZelSkinPicture> picture = CZelSkinPicture::Load(path);
    if (!picture) return SIZE{0, 0};
    RECT cell = CellRect(picture->Size(), style, 0);
    // An inverted frame rectangle would give a negative size, reported as 0.
    return SIZE{std::max<LONG>(Width(cell), 0), std::max<LONG>(Height(cell), 0)};
}

BOOL CZelImagePainter::DrawCell(HDC dc, int x, int y, LPCSTR path, const CZelImageStyle& style, UINT index) {
    std::shared_ptr<const CZelSkinPicture> picture = CZelSkinPicture::Load(path);
    if (!picture) return FALSE;
    RECT cell = CellRect(picture->Size(), style, index);
    // Same size as the cell, so DrawPart cuts the destination along with the source.
    RECT destination{x, y, x + Width(cell), y + Height(cell)};
    return DrawPart(dc, destination, *picture, cell, style);
}

BOOL CZelImagePainter::DrawCellStretched(HDC dc, const RECT& destination, LPCSTR path, const CZelImageStyle& style,
                                         UINT index) {
    std::shared_ptr<const CZelSkinPicture> picture = CZelSkinPicture::Load(path);
    if (!picture) return FALSE;
    return DrawPart(dc, destination, *picture, CellRect(picture->Size(), style, index), style);
}

BOOL CZelImagePainter::DrawPart(HDC dc, const RECT& destination, const CZelSkinPicture& picture, const RECT& source,
                                const CZelImageStyle& style) {
    if (dc == nullptr || IsEmpty(destination) || IsEmpty(source)) return FALSE;
    RECT from{std::max<LONG>(source.left, 0), std::max<LONG>(source.top, 0),
              std::min<LONG>(source.right, picture.Width()), std::min<LONG>(source.bottom, picture.Height())};
    if (IsEmpty(from)) return FALSE;
    RECT to = destination;
    // Example: source {-5, 0, 20, 10} over destination {100, 50, 125, 60} cuts `from` to {0, 0,
    // 20, 10} and `to` to {105, 50, 125, 60}, keeping the pixels where they were. With unequal
    // sizes, the cut part is stretched over the whole destination.
    if (Width(source) == Width(destination) && Height(source) == Height(destination)) {
        to = RECT{destination.left + (from.left - source.left), destination.top + (from.top - source.top),
                  destination.right - (source.right - from.right), destination.bottom - (source.bottom - from.bottom)};
    }
    const bool transparent = (style.drawType & CZelImageStyle::kTransparent) != 0;
    // The top byte of a given mask colour is dropped, so it compares as a plain RGB value.
    const COLORREF mask = style.maskColor == CZelImageStyle::kNoMask ? kDefaultMask : style.maskColor & 0xFFFFFF;
    if (style.drawType & CZelImageStyle::kAlphaBlend) {
        if (transparent) return DrawKeyedBlend(dc, to, picture, from, mask, style.alpha);
        SourceContext sourceDc(dc, picture.Bitmap());
        return sourceDc.Get() != nullptr && Blend(dc, to, sourceDc.Get(), from, style.alpha);
    }
    SourceContext sourceDc(dc, picture.Bitmap());
    if (sourceDc.Get() == nullptr) return FALSE;
    if (transparent)
        return TransparentBlt(dc, to.left, to.top, Width(to), Height(to), sourceDc.Get(), from.left, from.top,
                              Width(from), Height(from), mask);
    // Equal sizes, as after the cut above, need no stretching.
    if (Width(to) == Width(from) && Height(to) == Height(from))
        return BitBlt(dc, to.left, to.top, Width(to), Height(to), sourceDc.Get(), from.left, from.top, SRCCOPY);
    return StretchBlt(dc, to.left, to.top, Width(to), Height(to), sourceDc.Get(), from.left, from.top, Width(from),
                      Height(from), SRCCOPY);
}
