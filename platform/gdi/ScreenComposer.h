// The screen as it would show: the visible top-level windows, the lowest in
// Z order first, each shaped by its window region and composed with its
// layered attributes (a colour key leaves its pixels out, a constant alpha
// blends the window over what lies below), over a background.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/WinGdiTypes.h"
#include "platform/WinTypes.h"
#include "platform/gdi/BitmapSurface.h"

class ScreenComposer {
public:
    // The colour of the screen where no window lies.
    static constexpr COLORREF kDesktopColor = RGB(58, 110, 165);
    // The desktop colour as an opaque pixel.
    static std::uint32_t DesktopPixel();

    // Composes `area` (screen coordinates, above zero in size) into a new
    // surface of its size whose pixels are 0xAARRGGBB with premultiplied
    // alpha, starting from `background`. With `only`, just that top-level
    // window is composed (hidden or not). Null for an area that is empty or
    // too large.
    static std::shared_ptr<BitmapSurface> Compose(const RECT& area, std::uint32_t background, HWND only = nullptr);
};
