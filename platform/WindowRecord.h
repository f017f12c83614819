// The state of one window. Records live in the WindowManager and are read
// and written only under its lock.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/MessageQueue.h"
#include "platform/WinUserTypes.h"

struct BitmapSurface;

struct WindowRecord {
    enum class Phase { Alive, Destroying, NcDestroying };

    HWND handle = nullptr;
    std::string className;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    // The desktop for top-level windows, the parent window for children.
    HWND parent = nullptr;
    // Top-level windows only: the owner, or null.
    HWND owner = nullptr;
    // Child windows in Z order, topmost first.
    std::vector<HWND> children;
    // Window rectangle in the parent's client coordinates.
    RECT rect{0, 0, 0, 0};
    std::string text;
    // WM_SETICON: the window's icons (not owned).
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    // Child windows: the control identifier; top-level windows: the menu.
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    std::vector<std::pair<std::string, HANDLE>> props;
    HRGN region = nullptr;
    // Top-level windows: the pixels every context of the window and of its
    // descendants draws on, made when first drawn on and remade when the
    // window's size changes (see WindowPixels).
    std::shared_ptr<BitmapSurface> surface;
    // Layered windows (WS_EX_LAYERED): SetLayeredWindowAttributes.
    COLORREF layeredKey = 0;
    BYTE layeredAlpha = 255;
    DWORD layeredFlags = 0;
    bool hasUpdate = false;
    bool eraseUpdate = false;
    // The background was to be erased and WM_ERASEBKGND left it (BeginPaint
    // then reports fErase).
    bool eraseLeft = false;
    RECT update{0, 0, 0, 0};
    bool dialogEnded = false;
    INT_PTR dialogResult = 0;
    Phase phase = Phase::Alive;
    DWORD threadId = 0;
    std::shared_ptr<MessageQueue> queue;
};
