/*
 * Produces pixel images of one window or of the whole screen by redrawing windows and then having
 * ScreenComposer compose a rectangle. OfWindow checks the handle, redraws the window's top-level
 * tree and checks again, since painting can change the window. It then composes the window's
 * rectangle from that top-level window alone. OfScreen redraws everything and composes the union
 * of the visible top-level rectangles over the desktop pixel. TakePixels moves the result out and
 * reads a null surface as a picture too large.
 */
#include "platform/gdi/WindowSnapshot.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/WinUser.h"
#include "platform/gdi/ScreenComposer.h"

namespace {

// With RDW_UPDATENOW the painting happens inside the RedrawWindow call, before any pixels are
// read.
constexpr UINT kRedrawTree = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;

bool TakePixels(const std::shared_ptr<BitmapSurface>& surface, PixelImage* image, std::string* error) {
    if (surface == nullptr) {
        *error = "the picture would be too large";
        return false;
    }
    *image = std::move(surface->image);
    return true;
}

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

bool WindowSnapshot::OfWindow(HWND window, PixelImage* image, std::string* error) {
    // Lets callers pass a null error; the messages then go to a local that is discarded.
    std::string ignored;
    if (error == nullptr) error = &ignored;
    RECT rect{};
    // A null image fails with the same message as a bad handle.
    if (image == nullptr || window == GetDesktopWindow() || !GetWindowRect(window, &rect)) {
        *error = "not a window";
        return false;
    }
    if (!IsWindowVisible(window)) {
        *error = "the window is hidden";
        return false;
    }
    if (IsEmpty(rect)) {
        *error = "the window has no area";
        return false;
    }
    HWND top = GetAncestor(window, GA_ROOT);
    RedrawWindow(top, nullptr, nullptr, kRedrawTree);
    // Painting may have moved, hidden or destroyed it.
    if (!GetWindowRect(window, &rect) || !IsWindowVisible(window) || IsEmpty(rect)) {
        *error = "the window went away while it painted";
        return false;
    }
    return TakePixels(ScreenComposer::Compose(rect, 0, top), image, error);
}

bool WindowSnapshot::OfScreen(PixelImage* image, std::string* error) {
    std::string ignored;
    if (error == nullptr) error = &ignored;
    // A null image fails here without a message.
    if (image == nullptr) return false;
    RedrawWindow(nullptr, nullptr, nullptr, kRedrawTree);
    RECT bounds{};
    bool any = false;
    // Walks the desktop's children in GW_HWNDNEXT order. The first visible one with area seeds the
    // bounds, and each later one widens them; for example, {0,0,100,100} and {50,-20,300,80} give
    // {0,-20,300,100}.
    for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
        RECT rect{};
        if (!IsWindowVisible(top) || !GetWindowRect(top, &rect) || IsEmpty(rect)) continue;
        bounds = any ? RECT{std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                            std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)}
                     : rect;
        any = true;
    }
    if (!any) {
        *error = "no top-level window is visible";
        return false;
    }
    return TakePixels(ScreenComposer::Compose(bounds, ScreenComposer::DesktopPixel()), image, error);
}
