// RedrawWindow, UpdateWindow and PrintWindow: invalidating and painting
// window trees, and reading back what a window painted. RedrawWindow takes
// RDW_ERASENOW, RDW_INTERNALPAINT, RDW_NOINTERNALPAINT and RDW_NOERASE
// without acting on them: erasing and painting happen together, with
// RDW_UPDATENOW or in the message loop.
#include <vector>

#include "platform/WinGdi.h"
#include "platform/WinUserDetail.h"
#include "platform/gdi/WinGdiRaster.h"

using winuser::Windows;

namespace {

// Which children an operation on a window reaches.
enum class Children { All, None, UnlessClipped };

Children ChildRule(UINT flags) {
    if (flags & RDW_ALLCHILDREN) return Children::All;
    if (flags & RDW_NOCHILDREN) return Children::None;
    return Children::UnlessClipped;
}

struct ChildPlace {
    HWND window;
    POINT corner;
};

// A window's children, topmost first, with their corners in its client
// area; none when the rule leaves them out. False for a window that is gone.
bool ChildrenOf(HWND window, Children rule, std::vector<ChildPlace>* children) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return false;
    if (rule == Children::None || (rule == Children::UnlessClipped && (record->style & WS_CLIPCHILDREN))) return true;
    for (HWND child : record->children)
        if (const WindowRecord* each = Windows().Find(child))
            children->push_back(ChildPlace{child, POINT{each->rect.left, each->rect.top}});
    return true;
}

// Invalidates or validates `area` (client coordinates; null: all) of the
// window and of the children the flags reach.
void Mark(HWND window, const RECT* area, UINT flags) {
    if (flags & RDW_INVALIDATE)
        InvalidateRect(window, area, (flags & RDW_ERASE) ? TRUE : FALSE);
    else if (flags & RDW_VALIDATE)
        ValidateRect(window, area);
    std::vector<ChildPlace> children;
    if (!ChildrenOf(window, ChildRule(flags), &children)) return;
    for (const ChildPlace& child : children) {
        if (area == nullptr) {
            Mark(child.window, nullptr, flags);
            continue;
        }
        const RECT moved{area->left - child.corner.x, area->top - child.corner.y, area->right - child.corner.x,
                         area->bottom - child.corner.y};
        Mark(child.window, &moved, flags);
    }
}

bool NeedsPaint(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    return record != nullptr && record->hasUpdate && record->phase == WindowRecord::Phase::Alive;
}

// Sends WM_ERASEBKGND now when the window's update asks for erasing, so
// that the background is erased before WM_PAINT arrives.
void EraseNow(HWND window) {
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        if (record == nullptr || !record->hasUpdate || !record->eraseUpdate) return;
        record->eraseUpdate = false;
    }
    HDC dc = GetDC(window);
    if (dc == nullptr) return;
    const bool erased = SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
    ReleaseDC(window, dc);
    auto lock = Windows().Lock();
    if (WindowRecord* record = Windows().Find(window); record != nullptr && !erased) record->eraseLeft = true;
}

// Erases and paints the window, then the children the rule reaches, the
// lowest first so that the topmost lands on top where siblings overlap.
void PaintTree(HWND window, Children rule) {
    if (NeedsPaint(window)) {
        EraseNow(window);
        SendMessage(window, WM_PAINT, 0, 0);
    }
    std::vector<ChildPlace> children;
    if (!ChildrenOf(window, rule, &children)) return;
    for (auto it = children.rbegin(); it != children.rend(); ++it) PaintTree(it->window, rule);
}

std::vector<HWND> TopLevelWindows() {
    auto lock = Windows().Lock();
    return Windows().Find(WindowManager::Desktop())->children;
}

}  // namespace

BOOL UpdateWindow(HWND window) {
    if (!IsWindow(window)) return FALSE;
    PaintTree(window, Children::All);
    return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags) {
    RECT area{};
    if (region != nullptr) {
        if (GetRgnBox(region, &area) == RGN_ERROR) return FALSE;
    } else if (rect != nullptr) {
        area = *rect;
    }
    const RECT* where = region != nullptr || rect != nullptr ? &area : nullptr;
    if (window == nullptr || window == WindowManager::Desktop()) {
        // The desktop: each top-level window, `area` in screen coordinates.
        for (HWND top : TopLevelWindows()) {
            RECT placed{};
            if (!GetWindowRect(top, &placed)) continue;
            const RECT moved{area.left - placed.left, area.top - placed.top, area.right - placed.left,
                             area.bottom - placed.top};
            RedrawWindow(top, where != nullptr ? &moved : nullptr, nullptr, flags);
        }
        return TRUE;
    }
    if (!IsWindow(window)) return FALSE;
    if (flags & (RDW_INVALIDATE | RDW_VALIDATE)) Mark(window, where, flags);
    if (flags & RDW_UPDATENOW) PaintTree(window, ChildRule(flags));
    return TRUE;
}

BOOL PrintWindow(HWND window, HDC dc, UINT /*flags*/) {
    RECT rect{};
    if (window == WindowManager::Desktop() || !GetWindowRect(window, &rect)) return FALSE;
    const DWORD type = GetObjectType(dc);
    if (type != OBJ_DC && type != OBJ_MEMDC) return FALSE;
    HDC source = GetDC(window);
    if (source == nullptr) return FALSE;
    const BOOL copied =
        BitBlt(dc, 0, 0, rect.right - rect.left, rect.bottom - rect.top, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
    return copied;
}
