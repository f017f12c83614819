// The images of one image list: cells of cx by cy pixels stacked in one
// 32-bit surface, one cell under the other, as premultiplied alpha. The
// transparent part of a cell (its mask) is stored as fully transparent
// pixels, so drawing a cell is one compositing step over the destination.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/WinGdiTypes.h"
#include "platform/gdi/BitmapSurface.h"

class RasterTarget;

class ImageList {
public:
    // How the pixels of an added bitmap become cells.
    struct Source {
        BitmapSurface* image = nullptr;
        // White pixels of the mask mark the transparent part (null: none).
        BitmapSurface* mask = nullptr;
        // Pixels of this colour are transparent (CLR_NONE: none).
        COLORREF key = 0xFFFFFFFFu;
    };

    ImageList(int cx, int cy, UINT flags) : m_cx(cx), m_cy(cy), m_flags(flags) { m_cells.image.width = cx; }

    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    int Count();
    COLORREF SetBackground(COLORREF color);
    COLORREF Background();

    // Appends the cells of `source` (its width cut into cells of the list's
    // width); the index of the first, -1 when no whole cell fits or the list
    // would grow past the largest picture.
    int Add(const Source& source);
    // Removes cell `index`, or every cell for -1.
    bool Remove(int index);
    // Draws cell `index` with its device corner at (x, y) inside the target's
    // drawable area. `transparent`: masked pixels keep the destination;
    // otherwise they get the background colour unless that is CLR_NONE.
    bool Draw(int index, RasterTarget& target, int x, int y, bool transparent);

private:
    bool KeepsMask() const;
    bool KeepsAlpha() const;
    // Whether the source pixel at (x, y) of value `pixel` is transparent.
    bool Masked(const Source& source, std::uint32_t pixel, int x, int y) const;
    // The stored pixel of one source pixel.
    std::uint32_t Stored(std::uint32_t pixel, bool masked, bool alpha) const;

    const int m_cx;
    const int m_cy;
    const UINT m_flags;
    std::mutex m_mutex;
    BitmapSurface m_cells;
    COLORREF m_background = 0xFFFFFFFFu;
};
