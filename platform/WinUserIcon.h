// Icons and cursors of the stand-in: loaded from icon (.ico) and cursor
// (.cur) files, or the system's own by their ordinals; a window's icons
// (WM_SETICON / WM_GETICON) and the cursor shown (SetCursor, WM_SETCURSOR).
// Nothing is drawn on a screen: the current cursor and the icons are kept
// and read back. The module has no resources, so only files and the
// system's icons and cursors load.
#pragma once

#include "platform/WinGdiTypes.h"
#include "platform/WinUserTypes.h"

// Integer resource names: an ordinal in the low word of a name pointer.
#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(name) ((reinterpret_cast<ULONG_PTR>(name) >> 16) == 0)
#endif

// LoadImage types and flags.
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;
constexpr UINT LR_DEFAULTCOLOR = 0x00000000;
constexpr UINT LR_LOADFROMFILE = 0x00000010;
constexpr UINT LR_DEFAULTSIZE = 0x00000040;
constexpr UINT LR_SHARED = 0x00008000;

// WM_SETICON / WM_GETICON: which icon of the window (wParam).
constexpr UINT WM_GETICON = 0x007F;
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;
constexpr WPARAM ICON_SMALL2 = 2;

// Hit-test codes (the low word of WM_SETCURSOR's lParam).
constexpr int HTERROR = -2;
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;

// The system's cursors and icons (LoadCursor / LoadIcon with no instance).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WINLOGO MAKEINTRESOURCE(32517)

// Loads an icon or cursor. With LR_LOADFROMFILE `name` is the path of an
// .ico (IMAGE_ICON) or .cur (IMAGE_CURSOR) file; the picture nearest to
// cx x cy is taken and scaled to that size (0 with LR_DEFAULTSIZE: the
// system size, SM_CXICON / SM_CYICON; 0 without it: the file's first
// picture's size). Without LR_LOADFROMFILE and without an instance `name`
// is one of the system's ordinals. LR_SHARED gives the same handle for the
// same load each time, kept until the process ends. Null for a file that is
// missing or no icon or cursor, an unknown name, a negative size, and every
// other type (IMAGE_BITMAP included).
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
// The system's icons and cursors by ordinal (shared); null with an
// instance (the module has no resources) or for an unknown ordinal.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Destroys an icon or cursor that is not shared; FALSE for a shared or
// unknown one.
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

// The cursor shown (null: none). SetCursor returns the previous one; a
// handle that is not a cursor or icon changes nothing and gives null.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// A new colour bitmap (32 bits, the icon's pixels with their alpha) and a
// monochrome-like mask bitmap (white where the icon is clear, black
// elsewhere) of the icon; the caller deletes both. FALSE for an unknown
// handle.
struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};
BOOL GetIconInfo(HICON icon, ICONINFO* info);
