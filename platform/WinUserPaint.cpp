// Update regions, WM_PAINT and window regions.
#include <algorithm>

#include "platform/WinGdi.h"
#include "platform/WinUserDetail.h"

using winuser::Windows;

namespace {

// The client rectangle is the window's size placed at the origin.
RECT ClientOf(const WindowRecord& record) {
    return RECT{0, 0, record.rect.right - record.rect.left, record.rect.bottom - record.rect.top};
}

// The result is empty when the rectangles do not overlap, for example with right below left;
// callers check it with IsEmptyRect.
RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool IsEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    std::shared_ptr<MessageQueue> queue;
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        if (record == nullptr || window == WindowManager::Desktop()) return FALSE;
        // With a 100x50 client, the rect {-10,20,40,80} becomes {0,20,40,50}.
        RECT area = rect == nullptr ? ClientOf(*record) : Intersection(*rect, ClientOf(*record));
        // An empty area leaves the update unchanged and still returns TRUE.
        if (IsEmptyRect(area)) return TRUE;
        // The update is kept as one bounding rectangle: {0,0,10,10} plus {20,20,30,30} gives
        // {0,0,30,30}.
        record->update = record->hasUpdate ? RECT{std::min(record->update.left, area.left),
                                                  std::min(record->update.top, area.top),
                                                  std::max(record->update.right, area.right),
                                                  std::max(record->update.bottom, area.bottom)}
                                           : area;
        record->hasUpdate = true;
        // The erase request stays set until painting or validation clears it.
        record->eraseUpdate = record->eraseUpdate || erase;
        queue = record->queue;
    }
    // The queue is woken outside the lock so a waiting loop can produce WM_PAINT.
    if (queue) queue->Wake();
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect) {
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return FALSE;
    // The update region is kept as one rectangle: it goes only when the
    // validated rectangle covers it.
    if (rect == nullptr || Covers(*rect, record->update)) {
        record->hasUpdate = false;
        record->eraseUpdate = false;
        record->eraseLeft = false;
        record->update = RECT{0, 0, 0, 0};
    }
    return TRUE;
}

// The erase argument is ignored; the call only reports the stored update rectangle.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL /*erase*/) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return FALSE;
    if (rect != nullptr) *rect = record->hasUpdate ? record->update : RECT{0, 0, 0, 0};
    return record->hasUpdate ? TRUE : FALSE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    if (paint == nullptr) return nullptr;
    bool erase = false;
    bool left = false;
    RECT area{};
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return nullptr;
        // The update is read and cleared under the lock, so an invalidation made during painting
        // starts a new update.
        erase = record->eraseUpdate;
        left = record->eraseLeft;
        area = record->hasUpdate ? record->update : RECT{0, 0, 0, 0};
        record->hasUpdate = false;
        record->eraseUpdate = false;
        record->eraseLeft = false;
    }
    HDC dc = GetDC(window);
    if (dc == nullptr) return nullptr;
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = area;
    // fErase tells the painter that the background still needs erasing.
    paint->fErase = (erase && SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0) || left;
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (paint == nullptr) return FALSE;
    // EndPaint releases the DC from BeginPaint; the update was already cleared there.
    ReleaseDC(window, paint->hdc);
    return TRUE;
}

int SetWindowRgn(HWND window, HRGN region, BOOL /*redraw*/) {
    // A handle that is not a region is rejected before any window state changes.
    if (region != nullptr && GetObjectType(region) != OBJ_REGION) return 0;
    HRGN previous = nullptr;
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        if (record == nullptr || window == WindowManager::Desktop()) return 0;
        previous = record->region;
        record->region = region;
    }
    GdiObjectTable& gdi = WindowSystem::Get().Gdi();
    // After the swap, the window holds the new region, and the previous one is deleted unless it
    // is the same handle.
    if (region != nullptr) gdi.SetHeldByWindow(region, true);
    if (previous != nullptr && previous != region) gdi.Delete(previous, true);
    return 1;
}

int GetWindowRgn(HWND window, HRGN region) {
    HRGN held = nullptr;
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return RGN_ERROR;
        held = record->region;
    }
    // A window with no region reports RGN_ERROR.
    if (held == nullptr) return RGN_ERROR;
    // The held region is copied into the caller's region, which must already exist.
    return CombineRgn(region, held, nullptr, RGN_COPY);
}
