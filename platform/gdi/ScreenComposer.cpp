/*
 * Builds a new surface that shows a screen area as the windows would appear. LayersOf takes a
 * snapshot of each eligible top-level window under the window manager's lock. It holds each
 * window's surface by shared pointer, so composing can run after the lock is released. Compose
 * fills the surface with the background and draws each layer in list order, so later layers cover
 * earlier ones. ComposeLayer clips a layer to its rectangle, its window region and the area.
 * LayerPixels turns the layer's pixels into opaque or keyed-out premultiplied pixels for pixman's
 * OVER operator.
 */
#include "platform/gdi/ScreenComposer.h"

#include <vector>

#include "platform/RectRegion.h"
#include "platform/WinUser.h"
#include "platform/WindowSystem.h"
#include "platform/gdi/PixmanImage.h"
#include "platform/gdi/PixmanRegion.h"
#include "platform/gdi/RasterBlit.h"
#include "platform/gdi/WindowPixels.h"

namespace {

// One top-level window as the composition needs it, copied under the lock.
struct Layer {
    RECT rect;
    HRGN region;
    bool layered;
    COLORREF key;
    BYTE alpha;
    DWORD flags;
    std::shared_ptr<BitmapSurface> surface;
};

// The layers to compose, the lowest first.
std::vector<Layer> LayersOf(HWND only) {
    std::vector<Layer> layers;
    WindowManager& windows = WindowSystem::Get().Windows();
    auto lock = windows.Lock();
    const WindowRecord* desktop = windows.Find(WindowManager::Desktop());
    // Walks the desktop's children from the back, so the last child is composed first and the
    // first child ends up on top.
    for (auto it = desktop->children.rbegin(); it != desktop->children.rend(); ++it) {
        WindowRecord* record = windows.Find(*it);
        if (record == nullptr || (only != nullptr && *it != only)) continue;
        // When a single window is asked for, its visibility and phase are not checked.
        if (only == nullptr && (!(record->style & WS_VISIBLE) || record->phase != WindowRecord::Phase::Alive)) continue;
        std::shared_ptr<BitmapSurface> surface = WindowPixels::SurfaceOf(windows, *record);
        if (surface == nullptr) continue;
        layers.push_back(Layer{record->rect, record->region, (record->exStyle & WS_EX_LAYERED) != 0,
                               record->layeredKey, record->layeredAlpha, record->layeredFlags, std::move(surface)});
    }
    return layers;
}

// The window's pixels as opaque premultiplied pixels, those of the colour
// key fully transparent.
std::vector<std::uint32_t> LayerPixels(Layer& layer) {
    BitmapSurface& surface = *layer.surface;
    const bool keyed = layer.layered && (layer.flags & LWA_COLORKEY);
    const std::uint32_t key = RasterBlit::PixelOf(layer.key);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface.Width()) * surface.Height());
    std::size_t index = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) {
            const std::uint32_t colour = surface.At(x, y) & 0xFFFFFFu;
            // A keyed pixel becomes 0, which is fully transparent in premultiplied form, so OVER
            // leaves the destination as it was. Every other pixel gets alpha 0xFF and covers what
            // lies below.
            pixels[index++] = keyed && colour == key ? 0u : 0xFF000000u | colour;
        }
    return pixels;
}

void ComposeLayer(Layer& layer, const RECT& area, BitmapSurface& target) {
    PixmanRegion shape(layer.rect);
    RectRegion region;
    if (layer.region != nullptr && WindowSystem::Get().Gdi().RegionOf(layer.region, &region)) {
        PixmanRegion cut(region);
        // The window region is relative to the window's corner, so it is moved into screen
        // coordinates before it cuts the rectangle.
        cut.Translate(layer.rect.left, layer.rect.top);
        shape.Intersect(cut);
    }
    shape.Intersect(area);
    if (shape.IsEmpty()) return;
    // Pixel (0,0) of the target is the area's top-left corner, so the clip is moved by the area's
    // origin.
    shape.Translate(-area.left, -area.top);
    std::vector<std::uint32_t> pixels = LayerPixels(layer);
    const int width = layer.surface->Width();
    const int height = layer.surface->Height();
    PixmanImage source(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4);
    PixmanImage destination(PIXMAN_a8r8g8b8, target.Width(), target.Height(), target.Row0(), target.Stride());
    const BYTE alpha = layer.layered && (layer.flags & LWA_ALPHA) ? layer.alpha : 255;
    // Scaling by 257 spreads 0..255 over pixman's 16-bit range: 255 gives 65535 and 128 gives
    // 32896.
    PixmanImage mask(pixman_color_t{0, 0, 0, static_cast<uint16_t>(alpha * 257)});
    if (!source || !destination || !mask) return;
    pixman_image_set_clip_region32(destination.Get(), shape.Get());
    // A fully opaque layer passes no mask. The layer lands at its rectangle minus the area's
    // origin: a window at (100,50) in an area starting at (40,20) is drawn at (60,30).
    pixman_image_composite32(PIXMAN_OP_OVER, source.Get(), alpha == 255 ? nullptr : mask.Get(), destination.Get(), 0,
                             0, 0, 0, layer.rect.left - area.left, layer.rect.top - area.top, width, height);
}

}  // namespace

std::uint32_t ScreenComposer::DesktopPixel() { return 0xFF000000u | RasterBlit::PixelOf(kDesktopColor); }

std::shared_ptr<BitmapSurface> ScreenComposer::Compose(const RECT& area, std::uint32_t background, HWND only) {
    const long long width = static_cast<long long>(area.right) - area.left;
    const long long height = static_cast<long long>(area.bottom) - area.top;
    // Width and height are computed in 64 bits, so extreme rectangles cannot overflow before the
    // pixel-count check.
    if (width <= 0 || height <= 0 || static_cast<unsigned long long>(width * height) > PixelImage::kMaxPixels)
        return nullptr;
    auto surface = std::make_shared<BitmapSurface>();
    surface->image.width = static_cast<std::uint32_t>(width);
    surface->image.height = static_cast<std::uint32_t>(height);
    surface->image.pixels.assign(static_cast<std::size_t>(width * height), background);
    for (Layer& layer : LayersOf(only)) ComposeLayer(layer, area, *surface);
    return surface;
}
