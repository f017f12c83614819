/*
 * Loads icons and cursors, either from .ico and .cur files or as blank pictures for the system's
 * ordinals, and keeps them in IconTable. Shared loads go through IconTable::Shared under a text
 * key built from the kind, the size and the path or ordinal; unshared loads go through Add. One
 * process-wide atomic handle holds the cursor shown; DestroyIcon clears it when the handle being
 * destroyed is the one shown. GetIconInfo turns a stored icon into a new colour bitmap and a mask
 * bitmap in BitmapTable. A window's icons are kept in its window record and are read and written
 * under the window manager's lock.
 */
#include "platform/WinUserIcon.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/BitmapTable.h"
#include "platform/IconFile.h"
#include "platform/IconTable.h"
#include "platform/WinUserDetail.h"
#include "platform/WindowIcons.h"

using winuser::Windows;

namespace {

constexpr int kSystemIconSide = 32;
constexpr int kCursorSide = 32;

std::atomic<HCURSOR> g_cursor{nullptr};

bool ReadFile(const char* path, std::vector<unsigned char>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Reads the whole file; an empty file succeeds with no bytes, and IconFile::Decode decides
    // what to do with it.
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool LoadIconFile(const char* path, bool cursor, int cx, int cy, IconImage* icon) {
    std::vector<unsigned char> bytes;
    if (path == nullptr || *path == '\0' || !ReadFile(path, &bytes)) return false;
    return IconFile::Decode(bytes.data(), bytes.size(), cursor, cx, cy, icon);
}

bool IsSystemOrdinal(ULONG_PTR ordinal, bool cursor) {
    // The ranges match the IDI_ and IDC_ ordinals in WinUserIcon.h. For cursors they leave gaps,
    // so 32517 and 32647 are refused.
    if (!cursor) return ordinal >= 32512 && ordinal <= 32517;
    return (ordinal >= 32512 && ordinal <= 32516) || (ordinal >= 32642 && ordinal <= 32646) ||
           (ordinal >= 32648 && ordinal <= 32650);
}

// The system's icons and cursors have no picture of their own here: a clear
// square of the system size, hot spot at the corner.
HICON LoadSystem(LPCSTR name, bool cursor) {
    if (!IS_INTRESOURCE(name)) return nullptr;
    const auto ordinal = reinterpret_cast<ULONG_PTR>(name);
    if (!IsSystemOrdinal(ordinal, cursor)) return nullptr;
    // Icons and cursors use different prefixes, so IDI_APPLICATION and IDC_ARROW, both 32512, get
    // different handles.
    const std::string key = std::string(cursor ? "system-cursor:" : "system-icon:") + std::to_string(ordinal);
    return IconTable::Get().Shared(key, [cursor](IconImage* icon) {
        icon->cursor = cursor;
        icon->image.width = icon->image.height = kSystemIconSide;
        // Every pixel is zero, so the alpha is zero and the whole 32 x 32 picture is clear.
        icon->image.pixels.assign(static_cast<size_t>(kSystemIconSide) * kSystemIconSide, 0);
        return true;
    });
}

}  // namespace

HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if ((type != IMAGE_ICON && type != IMAGE_CURSOR) || name == nullptr || cx < 0 || cy < 0) return nullptr;
    const bool cursor = type == IMAGE_CURSOR;
    // Without LR_LOADFROMFILE, only the system's ordinals load, and only with no instance; any
    // instance gives null.
    if (!(flags & LR_LOADFROMFILE)) return instance == nullptr ? LoadSystem(name, cursor) : nullptr;
    if (IS_INTRESOURCE(name)) return nullptr;
    // LR_DEFAULTSIZE fills in only the sides that are 0: 32 for cursors, the SM_CXICON and
    // SM_CYICON metrics for icons. Without the flag, a 0 side is passed on to the decoder as it
    // is.
    if (flags & LR_DEFAULTSIZE) {
        if (cx == 0) cx = cursor ? kCursorSide : GetSystemMetrics(SM_CXICON);
        if (cy == 0) cy = cursor ? kCursorSide : GetSystemMetrics(SM_CYICON);
    }
    if (flags & LR_SHARED) {
        // The size is part of the key, so one file loaded at two sizes gives two handles. Example:
        // cursor "a.cur" at 0 x 0 gives the key "cursor:0x0:a.cur".
        const std::string key = std::string(cursor ? "cursor:" : "icon:") + std::to_string(cx) + "x" +
                                std::to_string(cy) + ":" + name;
        return IconTable::Get().Shared(
            key, [&](IconImage* icon) { return LoadIconFile(name, cursor, cx, cy, icon); });
    }
    IconImage icon;
    if (!LoadIconFile(name, cursor, cx, cy, &icon)) return nullptr;
    return IconTable::Get().Add(std::move(icon));
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return instance == nullptr ? LoadSystem(name, false) : nullptr; }

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    return instance == nullptr ? LoadSystem(name, true) : nullptr;
}

BOOL DestroyIcon(HICON icon) {
    // Cleared whenever the handle matches the cursor shown, so GetCursor does not return a handle
    // that is being destroyed.
    if (icon == g_cursor.load()) g_cursor = nullptr;
    return IconTable::Get().Remove(icon) ? TRUE : FALSE;
}

BOOL DestroyCursor(HCURSOR cursor) { return DestroyIcon(cursor); }

HCURSOR SetCursor(HCURSOR cursor) {
    // Null is accepted and hides the cursor; exchange swaps in the new handle and returns the old
    // one in a single atomic step.
    if (cursor != nullptr && !IconTable::Get().Contains(cursor)) return nullptr;
    return g_cursor.exchange(cursor);
}

HCURSOR GetCursor() { return g_cursor.load(); }

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
    IconImage found;
    if (info == nullptr || !IconTable::Get().Find(icon, &found)) return FALSE;
    PixelImage mask = found.image;
    // The mask is white where a pixel's alpha is 0 and opaque black everywhere else. Example:
    // 0x80FF0000 becomes 0xFF000000, and 0x00123456 becomes 0xFFFFFFFF.
    for (std::uint32_t& pixel : mask.pixels) pixel = (pixel >> 24) == 0 ? 0xFFFFFFFFu : 0xFF000000u;
    HBITMAP color = BitmapTable::Get().Add(found.image);
    HBITMAP maskBitmap = BitmapTable::Get().Add(std::move(mask));
    // If either bitmap could not be added, both are removed, so a failed call leaves no bitmap
    // behind.
    if (color == nullptr || maskBitmap == nullptr) {
        BitmapTable::Get().Remove(color);
        BitmapTable::Get().Remove(maskBitmap);
        return FALSE;
    }
    *info = ICONINFO{found.cursor ? FALSE : TRUE, static_cast<DWORD>(found.hotspot.x),
                     static_cast<DWORD>(found.hotspot.y), maskBitmap, color};
    return TRUE;
}

namespace winuser {

LRESULT SetWindowIcon(HWND window, WPARAM kind, LPARAM icon) {
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    // Only ICON_BIG and ICON_SMALL can be set; any other kind, or an unknown window, changes
    // nothing and gives 0. The old handle is returned to the caller.
    if (record == nullptr || (kind != ICON_BIG && kind != ICON_SMALL)) return 0;
    HICON& slot = kind == ICON_BIG ? record->bigIcon : record->smallIcon;
    HICON previous = slot;
    slot = reinterpret_cast<HICON>(icon);
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT GetWindowIcon(HWND window, WPARAM kind) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return 0;
    HICON icon = nullptr;
    if (kind == ICON_BIG)
        icon = record->bigIcon;
    else if (kind == ICON_SMALL)
        icon = record->smallIcon;
    else if (kind == ICON_SMALL2)
        icon = record->smallIcon != nullptr ? record->smallIcon : record->bigIcon;
    return reinterpret_cast<LRESULT>(icon);
}

LRESULT DefSetCursor(HWND window, WPARAM wParam, LPARAM lParam) {
    // A child window first asks its parent, and a nonzero answer ends the matter. The low word is
    // cast to SHORT so that negative codes such as HTERROR (-2) compare correctly.
    if ((GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD) != 0) {
        HWND parent = GetParent(window);
        if (parent != nullptr && SendMessage(parent, WM_SETCURSOR, wParam, lParam) != 0) return TRUE;
    }
    if (static_cast<SHORT>(LOWORD(lParam)) != HTCLIENT) return FALSE;
    std::string className;
    HINSTANCE instance = nullptr;
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return FALSE;
        // The class name and instance are copied under the lock, so FindClass and SetCursor run
        // after the window record's lock is released.
        className = record->className;
        instance = record->instance;
    }
    WindowClassRecord windowClass;
    if (!Windows().FindClass(className.c_str(), instance, &windowClass) || windowClass.cursor == nullptr)
        return FALSE;
    SetCursor(windowClass.cursor);
    return TRUE;
}

}  // namespace winuser
