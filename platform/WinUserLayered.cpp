// Attributes of layered windows.
#include "platform/WinUserDetail.h"

using winuser::Windows;

// Fails with FALSE for an unknown handle or for a window without WS_EX_LAYERED, and then stores
// nothing.
BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags) {
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    if (record == nullptr || !(record->exStyle & WS_EX_LAYERED)) return FALSE;
    record->layeredKey = key;
    record->layeredAlpha = alpha;
    // Other flag bits are dropped, so GetLayeredWindowAttributes reports at most LWA_COLORKEY and
    // LWA_ALPHA.
    record->layeredFlags = flags & (LWA_COLORKEY | LWA_ALPHA);
    return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND window, COLORREF* key, BYTE* alpha, DWORD* flags) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr || !(record->exStyle & WS_EX_LAYERED)) return FALSE;
    // Each out-pointer may be null; only the non-null ones are written.
    if (key != nullptr) *key = record->layeredKey;
    if (alpha != nullptr) *alpha = record->layeredAlpha;
    if (flags != nullptr) *flags = record->layeredFlags;
    return TRUE;
}
