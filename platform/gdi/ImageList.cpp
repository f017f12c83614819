/*
 * Builds and draws the cell strip of an image list. Add cuts a source bitmap into cells and
 * appends them under the strip, so the cell with index i starts i * cy rows down. Each pixel is
 * stored premultiplied, forced opaque, or zero where it is masked, so Draw needs only an optional
 * background fill and then one OVER composite. A single mutex guards the strip and the background
 * colour in every public call except Width and Height.
 */
#include "platform/gdi/ImageList.h"

#include <algorithm>
#include <utility>

#include "platform/gdi/PixmanImage.h"
#include "platform/gdi/PremultipliedPixel.h"
#include "platform/gdi/RasterBlit.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/WinImageList.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// True when any pixel has a nonzero alpha byte. Add uses it to decide, for the whole source,
// whether alpha is taken from the pixels or every pixel is made opaque.
bool HasAlpha(const BitmapSurface& image) {
    return std::any_of(image.image.pixels.begin(), image.image.pixels.end(),
                       [](std::uint32_t pixel) { return (pixel >> 24) != 0; });
}

}  // namespace

bool ImageList::KeepsMask() const { return (m_flags & ILC_MASK) != 0; }

// Only lists of 32-bit colour take the alpha byte of their images.
bool ImageList::KeepsAlpha() const { return (m_flags & 0xFEu) == ILC_COLOR32; }

int ImageList::Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_cells.image.height / static_cast<std::uint32_t>(m_cy));
}

COLORREF ImageList::SetBackground(COLORREF color) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_background, color);
}

COLORREF ImageList::Background() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_background;
}

// Masked pixels become 0, which is fully transparent in premultiplied form, so the OVER step in
// Draw leaves the background or destination under them.
std::uint32_t ImageList::Stored(std::uint32_t pixel, bool masked, bool alpha) const {
    if (masked) return 0;
    // Images are given with straight alpha; without it every pixel is opaque.
    return alpha ? PremultipliedPixel(pixel) : (pixel | kOpaque);
}

// The colour key is compared on the RGB bytes only. A mask pixel counts only when it is pure
// white, and source pixels beyond the mask's size are never masked by it.
bool ImageList::Masked(const Source& source, std::uint32_t pixel, int x, int y) const {
    if (!KeepsMask()) return false;
    if (source.key != CLR_NONE && (pixel & 0xFFFFFFu) == RasterBlit::PixelOf(source.key)) return true;
    BitmapSurface* mask = source.mask;
    return mask != nullptr && x < mask->Width() && y < mask->Height() && (mask->At(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
}

// Example: a 50-pixel-wide source with cx 16 gives 3 cells, and its 2 leftover columns are
// dropped.
int ImageList::Add(const Source& source) {
    BitmapSurface& image = *source.image;
    const int count = image.Width() / m_cx;
    if (count <= 0) return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The size check uses 64-bit arithmetic, so a very large count cannot wrap around before it is
    // compared with kMaxPixels.
    const std::uint64_t rows = m_cells.image.height + static_cast<std::uint64_t>(count) * m_cy;
    if (rows * static_cast<std::uint64_t>(m_cx) > PixelImage::kMaxPixels) return -1;
    const int first = static_cast<int>(m_cells.image.height / static_cast<std::uint32_t>(m_cy));
    const bool alpha = KeepsAlpha() && HasAlpha(image);
    // The source's cells lie side by side; here each goes under the last.
    m_cells.image.pixels.resize(static_cast<std::size_t>(rows) * m_cx, 0u);
    const int height = std::min(image.Height(), m_cy);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < count * m_cx; ++x) {
            // Example with cx 16, cy 16 and first 2: source column 20 belongs to cell 3, so it
            // goes to strip row 48 + y, column 4.
            const std::size_t row = static_cast<std::size_t>(first + x / m_cx) * m_cy + y;
            const std::uint32_t pixel = image.At(x, y);
            m_cells.image.pixels[row * m_cx + x % m_cx] = Stored(pixel, Masked(source, pixel, x, y), alpha);
        }
    m_cells.image.height = static_cast<std::uint32_t>(rows);
    return first;
}

bool ImageList::Remove(int index) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int count = static_cast<int>(m_cells.image.height / static_cast<std::uint32_t>(m_cy));
    // Index -1 clears the list. Erasing one cell moves every later cell up by one index.
    if (index == -1) {
        m_cells.image.pixels.clear();
        m_cells.image.height = 0;
        return true;
    }
    if (index < 0 || index >= count) return false;
    auto& pixels = m_cells.image.pixels;
    const std::size_t cellSize = static_cast<std::size_t>(m_cx) * m_cy;
    pixels.erase(pixels.begin() + static_cast<std::ptrdiff_t>(index * cellSize),
                 pixels.begin() + static_cast<std::ptrdiff_t>((index + 1) * cellSize));
    m_cells.image.height -= static_cast<std::uint32_t>(m_cy);
    return true;
}

bool ImageList::Draw(int index, RasterTarget& target, int x, int y, bool transparent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int count = static_cast<int>(m_cells.image.height / static_cast<std::uint32_t>(m_cy));
    if (index < 0 || index >= count) return false;
    BitmapSurface* surface = target.Surface();
    // A context without pixels accepts the call and changes nothing.
    if (surface == nullptr) return true;
    PixmanRegion area = target.DrawableIn(x, y, m_cx, m_cy);
    if (area.IsEmpty()) return true;
    // The fill and the composite are both confined to the same drawable area. With transparent
    // set, or a background of CLR_NONE, masked pixels keep the destination.
    if (!transparent && m_background != CLR_NONE) RasterBlit(*surface, area).Fill(RasterBlit::PixelOf(m_background));
    PixmanImage to(PIXMAN_a8r8g8b8, surface->Width(), surface->Height(), surface->Row0(), surface->Stride());
    PixmanImage from(PIXMAN_a8r8g8b8, m_cx, m_cy, m_cells.image.pixels.data() + static_cast<std::size_t>(index) * m_cx * m_cy,
                     m_cx * 4);
    if (!to || !from) return false;
    pixman_image_set_clip_region32(to.Get(), area.Get());
    pixman_image_composite32(PIXMAN_OP_OVER, from.Get(), nullptr, to.Get(), 0, 0, 0, 0, target.DeviceX(x),
                             target.DeviceY(y), m_cx, m_cy);
    return true;
}
