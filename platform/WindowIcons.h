// What DefWindowProc does with a window's icons and the cursor; for the
// sources of the window system only.
#pragma once

#include "platform/WinUserIcon.h"

namespace winuser {

// WM_SETICON: stores the icon of the kind wParam names (ICON_BIG or
// ICON_SMALL) and returns the previous one; any other kind changes nothing.
LRESULT SetWindowIcon(HWND window, WPARAM kind, LPARAM icon);
// WM_GETICON: the icon of that kind; ICON_SMALL2 gives the small icon, else
// the big one.
LRESULT GetWindowIcon(HWND window, WPARAM kind);
// WM_SETCURSOR: a child first asks its parent (TRUE ends it there); in the
// client area the class cursor, when the class has one, is shown (TRUE).
// FALSE otherwise.
LRESULT DefSetCursor(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace winuser
