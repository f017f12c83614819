// Relations between windows, geometry, showing and enabling.
#include <algorithm>

#include "platform/WinUserDetail.h"

using winuser::Windows;

namespace {

// True for the four HWND_ insert-after values, which SetWindowPos accepts without checking that
// they name a sibling.
bool IsSpecialInsertAfter(HWND insertAfter) {
    return insertAfter == HWND_TOP || insertAfter == HWND_BOTTOM || insertAfter == HWND_TOPMOST ||
           insertAfter == HWND_NOTOPMOST;
}

// Two windows are siblings when their records hold the same parent handle; an unknown handle never
// counts. A window passes this test against itself, so SetWindowPos handles insertAfter == window
// on its own.
bool IsSiblingOf(WindowManager& windows, const WindowRecord& record, HWND other) {
    const WindowRecord* otherRecord = windows.Find(other);
    return otherRecord != nullptr && otherRecord->parent == record.parent;
}

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// Applies a (possibly adjusted) position request to the record; returns the
// flags for WM_WINDOWPOSCHANGED, with SWP_NOMOVE and SWP_NOSIZE added when
// nothing moved or changed size.
UINT ApplyPosition(WindowRecord& record, const WINDOWPOS& pos, bool* hid) {
    RECT old = record.rect;
    RECT& rect = record.rect;
    // A move keeps the old width and height: old {10,10,110,60} moved to (0,0) becomes
    // {0,0,100,50}. A size change below then sets right and bottom from the new left and top.
    if (!(pos.flags & SWP_NOMOVE)) rect = RECT{pos.x, pos.y, pos.x + Width(old), pos.y + Height(old)};
    if (!(pos.flags & SWP_NOSIZE)) {
        // Negative sizes clamp to zero, so a cx of -5 leaves right equal to left.
        rect.right = rect.left + std::max(pos.cx, 0);
        rect.bottom = rect.top + std::max(pos.cy, 0);
    }
    // Reorder runs inside the caller's lock, using the insert-after value that SetWindowPos has
    // already checked.
    if (!(pos.flags & SWP_NOZORDER)) Windows().Reorder(record, pos.hwndInsertAfter);
    // SWP_SHOWWINDOW wins when both show and hide flags are given.
    if (pos.flags & SWP_SHOWWINDOW) {
        record.style |= WS_VISIBLE;
    } else if (pos.flags & SWP_HIDEWINDOW) {
        *hid = (record.style & WS_VISIBLE) != 0;
        // hid becomes true only when a visible window is hidden; hiding an already hidden window
        // leaves it false, so SetWindowPos does not move the focus.
        record.style &= ~WS_VISIBLE;
    }
    UINT flags = pos.flags;
    // The flags are compared with the rectangle from before the call, so a request that lands
    // where the window already was reports SWP_NOMOVE even if the caller did not pass it.
    if (rect.left == old.left && rect.top == old.top) flags |= SWP_NOMOVE;
    if (Width(rect) == Width(old) && Height(rect) == Height(old)) flags |= SWP_NOSIZE;
    return flags;
}

}  // namespace

HWND GetDesktopWindow() { return WindowManager::Desktop(); }

HWND GetParent(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return nullptr;
    // Child windows report their parent and popups report their owner; other top-level windows
    // report null.
    if (record->style & WS_CHILD) return record->parent;
    return (record->style & WS_POPUP) ? record->owner : nullptr;
}

HWND SetParent(HWND window, HWND newParent) {
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    // The desktop cannot be reparented.
    if (record == nullptr || window == WindowManager::Desktop()) return nullptr;
    // A null new parent means the desktop, so the window becomes top-level.
    if (newParent == nullptr) newParent = WindowManager::Desktop();
    // A window cannot become its own ancestor.
    if (newParent == window || Windows().Find(newParent) == nullptr || Windows().IsAncestor(window, newParent))
        return nullptr;
    // The parent from before the call is returned; reparenting to the current parent skips Relink
    // and still returns it.
    HWND previous = record->parent;
    if (previous != newParent) Windows().Relink(*record, newParent);
    return previous;
}

HWND GetWindow(HWND window, UINT relation) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return nullptr;
    // GW_CHILD gives the front of the children list, or null when the window has no children.
    if (relation == GW_CHILD) return record->children.empty() ? nullptr : record->children.front();
    if (relation == GW_OWNER) return record->owner;
    // The sibling relations read the parent's children list, so a window whose parent is unknown,
    // such as the desktop, has no siblings.
    const WindowRecord* parent = Windows().Find(record->parent);
    if (parent == nullptr) return nullptr;
    const std::vector<HWND>& siblings = parent->children;
    // self is end() when the window is missing from the list; next and previous then return null.
    auto self = std::find(siblings.begin(), siblings.end(), window);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        case GW_HWNDNEXT:
            // With siblings {A,B,C}: next of A is B, next of C is null, and previous of A is null.
            return (self == siblings.end() || self + 1 == siblings.end()) ? nullptr : *(self + 1);
        case GW_HWNDPREV:
            return (self == siblings.begin() || self == siblings.end()) ? nullptr : *(self - 1);
        default:
            return nullptr;
    }
}

HWND GetAncestor(HWND window, UINT kind) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr || window == WindowManager::Desktop()) return nullptr;
    switch (kind) {
        case GA_PARENT:
            return record->parent;
        case GA_ROOT:
            return Windows().TopLevelOf(window);
        case GA_ROOTOWNER: {
            HWND root = Windows().TopLevelOf(window);
            // Follows the owner chain up from the top-level window and stops at a window with no
            // owner or with an unknown owner; the last owner reached is returned.
            for (const WindowRecord* top = Windows().Find(root); top != nullptr && top->owner != nullptr;
                 top = Windows().Find(top->owner))
                root = top->owner;
            return root;
        }
        default:
            return nullptr;
    }
}

BOOL IsChild(HWND parent, HWND window) {
    auto lock = Windows().Lock();
    // Walks up only while each window has WS_CHILD, so the walk ends at the first top-level or
    // popup window. The result is TRUE when parent appears anywhere on that chain, not only as the
    // direct parent.
    for (const WindowRecord* record = Windows().Find(window); record != nullptr && (record->style & WS_CHILD);
         record = Windows().Find(record->parent))
        if (record->parent == parent) return TRUE;
    return FALSE;
}

HWND GetDlgItem(HWND dialog, int id) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(dialog);
    if (record == nullptr) return nullptr;
    // Only direct children are searched, in list order, so the first child with a matching ID wins
    // when IDs repeat.
    for (HWND child : record->children) {
        const WindowRecord* childRecord = Windows().Find(child);
        if (childRecord != nullptr && static_cast<int>(childRecord->id) == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    // Only child windows have a control ID; every other window reports 0.
    if (record == nullptr || !(record->style & WS_CHILD)) return 0;
    return static_cast<int>(record->id);
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    // GetDlgItem takes and releases the lock, so SetWindowText runs without it held.
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? FALSE : SetWindowText(item, text);
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize) {
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr) {
        // A missing item still leaves an empty string in any usable buffer.
        if (buffer != nullptr && bufferSize > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, buffer, bufferSize));
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item == nullptr ? 0 : SendMessage(item, message, wParam, lParam);
}

BOOL GetClientRect(HWND window, LPRECT rect) {
    if (rect == nullptr) return FALSE;
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return FALSE;
    *rect = RECT{0, 0, Width(record->rect), Height(record->rect)};
    return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
    if (rect == nullptr) return FALSE;
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return FALSE;
    // The window's own rect is relative to its parent, so the screen position comes from
    // ScreenOrigin and the size comes from the rect.
    POINT origin = Windows().ScreenOrigin(window);
    *rect = RECT{origin.x, origin.y, origin.x + Width(record->rect), origin.y + Height(record->rect)};
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
    if (point == nullptr) return FALSE;
    auto lock = Windows().Lock();
    if (Windows().Find(window) == nullptr) return FALSE;
    POINT origin = Windows().ScreenOrigin(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
    if (point == nullptr) return FALSE;
    auto lock = Windows().Lock();
    if (Windows().Find(window) == nullptr) return FALSE;
    POINT origin = Windows().ScreenOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    auto lock = Windows().Lock();
    // A null window on either side means the desktop, that is, screen coordinates.
    if (from == nullptr) from = WindowManager::Desktop();
    if (to == nullptr) to = WindowManager::Desktop();
    if (Windows().Find(from) == nullptr || Windows().Find(to) == nullptr) return 0;
    POINT source = Windows().ScreenOrigin(from);
    POINT target = Windows().ScreenOrigin(to);
    // From a window at screen (100,50) to one at (30,20), dx is 70 and dy is 30, and each point
    // moves by that much.
    LONG dx = source.x - target.x;
    LONG dy = source.y - target.y;
    // A null points array with a nonzero count only computes the offset.
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // dx goes in the low word and dy in the high word, each cut to 16 bits.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    WINDOWPOS pos{window, insertAfter, x, y, width, height, flags};
    {
        // The first locked phase only checks and completes the request; the lock is released
        // before WM_WINDOWPOSCHANGING so that the window procedure can call back into these
        // functions.
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr || window == WindowManager::Desktop()) return FALSE;
        // A non-special insertAfter must name a sibling, or the call fails before any message is
        // sent.
        if (!(flags & SWP_NOZORDER) && !IsSpecialInsertAfter(insertAfter) &&
            !IsSiblingOf(Windows(), *record, insertAfter))
            return FALSE;
        // Inserting a window after itself is treated as no z-order change.
        if (insertAfter == window) pos.flags |= SWP_NOZORDER;
        // With SWP_NOMOVE or SWP_NOSIZE the current values are filled in, so WM_WINDOWPOSCHANGING
        // sees the real position and size.
        if (flags & SWP_NOMOVE) pos.x = record->rect.left, pos.y = record->rect.top;
        if (flags & SWP_NOSIZE) pos.cx = Width(record->rect), pos.cy = Height(record->rect);
    }
    // The handler may edit pos through the pointer, and the edited values are the ones applied
    // below.
    if (!(pos.flags & SWP_NOSENDCHANGING)) SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    WINDOWPOS changed = pos;
    bool hid = false;
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        // The window may have been destroyed while the message was handled.
        if (record == nullptr) return FALSE;
        // If the handler replaced hwndInsertAfter with a window that is not a sibling, the reorder
        // is dropped instead of failing the call.
        if (!(pos.flags & SWP_NOZORDER) && !IsSpecialInsertAfter(pos.hwndInsertAfter) &&
            !IsSiblingOf(Windows(), *record, pos.hwndInsertAfter))
            pos.flags |= SWP_NOZORDER;
        changed.flags = ApplyPosition(*record, pos, &hid);
    }
    // Focus moves only after the lock is released, and only when a visible window was hidden.
    if (hid) winuser::MoveFocusOut(window);
    SendMessage(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&changed));
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    // MoveWindow keeps the z-order and the activation; a FALSE repaint adds SWP_NOREDRAW.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(window, nullptr, x, y, width, height, flags);
}

// Only the z-order changes: the window is moved to HWND_TOP.
BOOL BringWindowToTop(HWND window) { return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// The values are fixed, and any unknown index returns 0.
int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return WindowManager::kScreenWidth;
        case SM_CYSCREEN:
            return WindowManager::kScreenHeight;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        default:
            return 0;
    }
}

BOOL ShowWindow(HWND window, int command) {
    bool wasVisible = false;
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr || window == WindowManager::Desktop()) return FALSE;
        wasVisible = (record->style & WS_VISIBLE) != 0;
    }
    // Every command other than SW_HIDE counts as showing.
    bool show = command != SW_HIDE;
    // When the visibility already matches, no message is sent and the previous visibility is
    // returned.
    if (show == wasVisible) return wasVisible ? TRUE : FALSE;
    // WM_SHOWWINDOW is sent before the style changes.
    SendMessage(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, flags);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return FALSE;
    // The window is visible only when it and every known ancestor carry WS_VISIBLE.
    for (; record != nullptr; record = Windows().Find(record->parent))
        if (!(record->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    bool wasDisabled = false;
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        if (record == nullptr || window == WindowManager::Desktop()) return FALSE;
        wasDisabled = (record->style & WS_DISABLED) != 0;
        // The style changes only when the requested state differs from the current one.
        if (wasDisabled != !enable) {
            if (enable)
                record->style &= ~WS_DISABLED;
            else
                record->style |= WS_DISABLED;
        }
    }
    // When nothing changed, no message is sent; the return value is always the state from before
    // the call.
    if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    // A disabled window takes no keyboard input, so it cannot keep the focus.
    if (!enable && winuser::IsOwnWindow(window)) {
        // GetFocus and IsChild take the lock themselves, which is why they run after the locked
        // block.
        HWND focus = GetFocus();
        if (focus == window || IsChild(window, focus)) SetFocus(nullptr);
    }
    // WM_ENABLE is sent after the style and the focus have changed.
    SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    // An unknown handle reports as disabled.
    return record != nullptr && !(record->style & WS_DISABLED);
}
