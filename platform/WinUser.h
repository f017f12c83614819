// The window system of the stand-in: window classes and procedures, windows
// and their relations, messages and the message loop, timers, focus and
// dialog navigation. Nothing is ever drawn on a screen; windows, messages and
// geometry behave as on the original platform so that the code above can be
// driven and tested headless.
//
// Model, where the original platform leaves room or differs:
// - Windows have no non-client area: the client rectangle is the whole window
//   rectangle. The screen is 1024 x 768 pixels.
// - Every thread that uses the window system gets a message queue. A window
//   belongs to the thread that created it; only that thread may destroy it,
//   give it the focus, set its timers or dispatch its messages.
// - SendMessage to a window of another thread is forwarded: the message waits
//   in the owner's queue until the owner retrieves messages (GetMessage,
//   PeekMessage, WaitMessage, or its own cross-thread SendMessage), which
//   calls the procedure on the owning thread; the sender blocks until then,
//   handling messages sent to its own thread meanwhile. When the owner thread
//   ends first, the sender gets 0. PostMessage and PostThreadMessage work from
//   any thread. When a thread ends, its queue closes: its windows stay valid
//   handles but take no more messages (posting fails, sending gives 0), and
//   no other thread may destroy them.
// - Retrieval order: messages sent from other threads, then posted messages
//   in order, then WM_QUIT, then WM_PAINT for windows with an update region,
//   then WM_TIMER of due timers (a timer that is due several times over gives
//   one WM_TIMER and then waits a whole interval again).
// - Time comes from MessageClock (real monotonic time, or a clock that tests
//   set).
// - Creation sends WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, then, when the
//   style asked for WS_VISIBLE, WM_SHOWWINDOW. New child windows go below
//   their siblings (creation order is tab order); new top-level windows go on
//   top.
// - DestroyWindow(w): first destroys the windows that w owns, moves the focus
//   out of w (to w's parent, or to none for a top-level window), then sends
//   WM_DESTROY to w and to its descendants in pre-order (parent before
//   children, siblings top to bottom), then WM_NCDESTROY in post-order
//   (children before parent, siblings top to bottom); each window's handle
//   stops being valid right after its WM_NCDESTROY. Its timers and
//   properties go with it.
#pragma once

#include "platform/WinUserTypes.h"
#include "platform/WinUserTrackMouse.h"

// Window classes.
ATOM RegisterClass(const WNDCLASS* wndClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wndClass);

// Windows. A parent of a WS_CHILD window is its parent; for any other window
// it names the owner (the parent's top-level window).
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
inline HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                         HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance, param);
}
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
DWORD GetWindowThreadProcessId(HWND window, DWORD* processId);
DWORD GetCurrentThreadId();

// Window words: GWLP_WNDPROC, GWLP_HINSTANCE, GWLP_HWNDPARENT (read only),
// GWLP_ID, GWL_STYLE, GWL_EXSTYLE, GWLP_USERDATA. Setting returns the
// previous value; an unknown index or window gives 0. The 32-bit forms
// truncate.
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);

// Window properties by name (names compare without regard to case).
BOOL SetProp(HWND window, LPCSTR name, HANDLE data);
HANDLE GetProp(HWND window, LPCSTR name);
HANDLE RemoveProp(HWND window, LPCSTR name);

// Window text, through WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH. Texts are
// bytes of code page 949; GetWindowText never splits a double-byte character.
BOOL SetWindowText(HWND window, LPCSTR text);
int GetWindowText(HWND window, LPSTR buffer, int bufferSize);
int GetWindowTextLength(HWND window);

// Relations.
HWND GetParent(HWND window);
HWND SetParent(HWND window, HWND newParent);
HWND GetWindow(HWND window, UINT relation);
HWND GetAncestor(HWND window, UINT kind);
HWND GetDesktopWindow();
BOOL IsChild(HWND parent, HWND window);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Geometry. Window rectangles are in screen coordinates; client rectangles
// start at (0, 0).
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL BringWindowToTop(HWND window);
int GetSystemMetrics(int index);

// Showing and enabling. IsWindowVisible is true when the window and all its
// ancestors have WS_VISIBLE.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// Focus of the calling thread.
HWND SetFocus(HWND window);
HWND GetFocus();
SHORT GetKeyState(int virtualKey);

// Window regions. On success SetWindowRgn takes the region over: the window
// deletes it when it gets another region or goes, and DeleteObject refuses
// it meanwhile; null removes the region. GetWindowRgn copies the window's
// region into an existing region.
int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
int GetWindowRgn(HWND window, HRGN region);

// Painting: an update region (kept as its bounding rectangle) that makes the
// loop deliver WM_PAINT; BeginPaint validates it and, when the invalidation
// asked for erasing, sends WM_ERASEBKGND first (DefWindowProc erases with the
// class's background brush, when it has one). Only InvalidateRect and
// RedrawWindow make a window need painting: showing, moving and sizing do
// not.
//
// Pixels: every top-level window has a surface of its window size; the
// contexts of the window and of its descendants draw on it (see
// gdi/WindowPixels.h for the part each window may change). The screen's
// context (GetDC(nullptr)) reads as the visible top-level windows composed
// over the desktop colour (see gdi/ScreenComposer.h).
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
// Sends WM_PAINT to the window and then to its descendants that need
// painting, parent before children, the lowest sibling first, so that a
// window tree paints before the call returns. A window whose update asks for
// erasing gets WM_ERASEBKGND just before its WM_PAINT.
BOOL UpdateWindow(HWND window);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

// RedrawWindow: RDW_INVALIDATE invalidates the rectangle (or the region's
// bounds, or the whole client area), with RDW_ERASE to be erased;
// RDW_VALIDATE validates it instead. Children are included with
// RDW_ALLCHILDREN, left out with RDW_NOCHILDREN, and with neither included
// unless the window has WS_CLIPCHILDREN. RDW_UPDATENOW then paints the
// window and the included descendants as UpdateWindow does. RDW_FRAME and
// RDW_NOFRAME are accepted (windows have no frame). A null window stands for
// the desktop: every top-level window.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);

// Copies the window's current pixels (its whole window rectangle; client
// only with PW_CLIENTONLY, the same here) to (0, 0) of a context. FALSE for
// a handle that is not a window or a context.
constexpr UINT PW_CLIENTONLY = 0x00000001;
BOOL PrintWindow(HWND window, HDC dc, UINT flags);

// Messages.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// A window filter takes the window and its descendants; (HWND)-1 takes only
// thread messages. A range of 0, 0 takes every message; WM_QUIT is taken
// whatever the filter. GetMessage returns 0 for WM_QUIT, -1 for a bad
// window filter.
BOOL GetMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax);
BOOL PeekMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
DWORD GetMessageTime();

// Timers. With a window (of the calling thread), the identifier is the
// caller's, a second SetTimer of the same identifier replaces the first, and
// the result is the identifier (1 for identifier 0); without one, the system
// picks an identifier unless `id` names one of the thread's timers, which is
// then replaced. Intervals are held to USER_TIMER_MINIMUM..MAXIMUM. WM_TIMER carries the procedure in lParam; DispatchMessage
// calls it only while that timer still exists with that procedure.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT_PTR id);

// Dialog boxes. Tab order is the Z order of the dialog's direct children
// that are visible, enabled and have WS_TABSTOP.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
BOOL IsDialogMessage(HWND dialog, LPMSG msg);

// Deferred positioning: BeginDeferWindowPos starts a record of moves,
// DeferWindowPos adds one (SetWindowPos arguments), EndDeferWindowPos makes
// them all, in the order added, and ends the record. DeferWindowPos with a
// window that is not one ends the record and gives null, as does any call
// with a handle that is not a live record.
TETRAD_DECLARE_HANDLE(HDWP);
HDWP BeginDeferWindowPos(int count);
HDWP DeferWindowPos(HDWP record, HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL EndDeferWindowPos(HDWP record);

// Layered windows: colour key and constant alpha of a window with
// WS_EX_LAYERED (FALSE for any other), applied where the screen is composed.
constexpr DWORD LWA_COLORKEY = 0x00000001;
constexpr DWORD LWA_ALPHA = 0x00000002;
BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags);
BOOL GetLayeredWindowAttributes(HWND window, COLORREF* key, BYTE* alpha, DWORD* flags);

// Icons and cursors.
#include "platform/WinUserIcon.h"
