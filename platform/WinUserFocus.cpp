// Keyboard focus of a thread, dialog navigation and the end of dialog loops.
#include <algorithm>

#include "platform/WinUserDetail.h"

using winuser::CurrentQueue;
using winuser::Windows;

namespace {

// Masking with all three bits and comparing against two of them checks in one step that the
// control has WS_TABSTOP and WS_VISIBLE and lacks WS_DISABLED.
bool IsTabStop(const WindowRecord& record) {
    return (record.style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE);
}

// The direct child of `dialog` that is `control` or contains it, or null.
HWND DirectChildOf(WindowManager& windows, HWND dialog, HWND control) {
    // Climbs the parent chain from `control` until it reaches a record whose parent is `dialog`; a
    // control outside the dialog, or a gap in the chain, gives null.
    for (const WindowRecord* record = windows.Find(control); record != nullptr; record = windows.Find(record->parent))
        if (record->parent == dialog) return record->handle;
    return nullptr;
}

void SendCommand(HWND dialog, int id) {
    // The command looks like a click of the button with that id; lParam is whatever GetDlgItem
    // finds for the id, which may be null.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Key-down handling of a dialog; false when the key is left to the control.
bool HandleDialogKey(HWND dialog, const MSG& msg, UINT code) {
    // DLGC_WANTALLKEYS leaves every key to the control, while DLGC_WANTTAB leaves only Tab; Escape
    // and Return become IDCANCEL and IDOK commands.
    if (code & DLGC_WANTALLKEYS) return false;
    switch (msg.wParam) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) return false;
            HWND focus = GetFocus();
            // A focus outside the dialog counts as no starting control. A negative GetKeyState
            // means Shift is down, so Shift+Tab searches backward.
            if (!IsChild(dialog, focus)) focus = nullptr;
            HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0);
            if (next != nullptr) SetFocus(next);
            return true;
        }
        case VK_ESCAPE:
            SendCommand(dialog, IDCANCEL);
            return true;
        case VK_RETURN:
            SendCommand(dialog, IDOK);
            return true;
        default:
            return false;
    }
}

}  // namespace

HWND SetFocus(HWND window) {
    std::shared_ptr<MessageQueue> queue = CurrentQueue();
    HWND previous = queue->Focus();
    // Windows of other threads and the desktop are refused with null, and the focus stays as it
    // was. A null window clears the focus.
    if (window != nullptr && (!winuser::IsOwnWindow(window) || window == WindowManager::Desktop())) return nullptr;
    if (window == previous) return previous;
    // WM_KILLFOCUS goes to the old window and names the new one, and only then does the queue
    // record the change. A previous focus that is no longer a window is reported as null.
    if (previous != nullptr && IsWindow(previous))
        SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    else
        previous = nullptr;
    // Checked again because the WM_KILLFOCUS handler may have destroyed the new window.
    if (window != nullptr && !IsWindow(window)) window = nullptr;
    queue->SetFocusWindow(window);
    if (window != nullptr) SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus() {
    HWND focus = CurrentQueue()->Focus();
    return IsWindow(focus) ? focus : nullptr;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    std::shared_ptr<MessageQueue> queue;
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(dialog);
        if (record == nullptr || dialog == WindowManager::Desktop()) return FALSE;
        // Only marks the dialog; the dialog's loop finds the mark through IsDialogEnded. The queue
        // is copied out so the window lock is released before posting.
        record->dialogEnded = true;
        record->dialogResult = result;
        queue = record->queue;
    }
    // A loop of another thread may be waiting for a message: give it one so
    // that it looks at the dialog again.
    if (queue && queue->ThreadId() != GetCurrentThreadId()) PostMessage(dialog, WM_NULL, 0, 0);
    return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Closing a dialog behaves like pressing Escape: the dialog gets an IDCANCEL command.
        SendCommand(dialog, IDCANCEL);
        return 0;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(dialog);
    if (record == nullptr || record->children.empty()) return nullptr;
    const std::vector<HWND>& children = record->children;
    const auto count = static_cast<long>(children.size());
    HWND start = control == nullptr ? nullptr : DirectChildOf(Windows(), dialog, control);
    // Without a starting control the search starts past the last (forward)
    // or the first (backward) control, so it finds the first or last stop.
    long index = previous ? 0 : count - 1;
    if (start != nullptr) index = std::find(children.begin(), children.end(), start) - children.begin();
    // The search visits every child once and wraps around, with the starting control last.
    // Example: four children, start at index 2, forward: it visits 3, 0, 1, 2. Going backward from
    // index 0, the first step is ((0 - 1) % 4 + 4) % 4 = 3.
    for (long step = 1; step <= count; ++step) {
        long at = ((index + (previous ? -step : step)) % count + count) % count;
        const WindowRecord* candidate = Windows().Find(children[static_cast<size_t>(at)]);
        if (candidate != nullptr && IsTabStop(*candidate)) return candidate->handle;
    }
    return nullptr;
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    if (msg == nullptr || dialog == nullptr || !IsWindow(dialog)) return FALSE;
    // Messages for other windows give FALSE so the caller dispatches them itself; every message
    // for the dialog or its descendants is consumed here and gives TRUE.
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_CHAR;
    LPARAM asked = reinterpret_cast<LPARAM>(msg);
    // WM_GETDLGCODE is asked only for key messages, with the message itself in lParam; other
    // messages get code 0.
    UINT code = key ? static_cast<UINT>(SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, asked)) : 0;
    if (msg->message == WM_KEYDOWN && HandleDialogKey(dialog, *msg, code)) return TRUE;
    // The characters of keys the dialog took are not typed.
    if (msg->message == WM_CHAR && !(code & (DLGC_WANTALLKEYS | DLGC_WANTCHARS)) &&
        (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

namespace winuser {

void MoveFocusOut(HWND window) {
    std::shared_ptr<MessageQueue> owner = QueueOf(window);
    // Acts only when the calling thread owns the window and the focus is the window or one of its
    // descendants.
    if (!owner || owner->ThreadId() != GetCurrentThreadId()) return;
    HWND focus = owner->Focus();
    if (focus == nullptr || (focus != window && !IsChild(window, focus))) return;
    HWND parent = nullptr;
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        const WindowRecord* parentRecord = record == nullptr ? nullptr : Windows().Find(record->parent);
        // The focus goes to the parent only for a child window whose parent is still alive;
        // otherwise the focus is cleared.
        if (record != nullptr && (record->style & WS_CHILD) && parentRecord != nullptr &&
            parentRecord->phase == WindowRecord::Phase::Alive)
            parent = record->parent;
    }
    SetFocus(parent);
}

bool IsDialogEnded(HWND dialog, INT_PTR* result) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(dialog);
    if (record == nullptr || !record->dialogEnded) return false;
    // On false, `result` is left untouched.
    if (result != nullptr) *result = record->dialogResult;
    return true;
}

void ResetDialogEnded(HWND dialog) {
    auto lock = Windows().Lock();
    if (WindowRecord* record = Windows().Find(dialog)) record->dialogEnded = false;
}

}  // namespace winuser
