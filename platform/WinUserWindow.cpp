// Window classes, creation and destruction, window procedures, window words
// and properties.
#include <strings.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/CodePage.h"
#include "platform/WinUserDetail.h"
#include "platform/WindowIcons.h"
#include "platform/gdi/WinGdiRaster.h"

using winuser::Windows;

namespace {

// Saturates instead of wrapping: x = INT_MAX - 5 with a width of 10 gives a right edge of INT_MAX,
// not a negative number.
LONG ClampToLong(long long value) { return static_cast<LONG>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

RECT InitialRect(int x, int y, int width, int height) {
    // CW_USEDEFAULT in x resets x and y together, and in width resets width and height together;
    // negative sizes then become 0. For (CW_USEDEFAULT, 50, -3, 100) the result is {0, 0, 0, 100}.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    width = std::max(width, 0);
    height = std::max(height, 0);
    return RECT{x, y, ClampToLong(static_cast<long long>(x) + width), ClampToLong(static_cast<long long>(y) + height)};
}

// Fills in the relations of a new window; false when the parent is unusable.
bool PlaceNewWindow(WindowManager& windows, WindowRecord& record, HWND parent) {
    // Runs with the manager locked, because CreateWindowEx holds the lock. A child needs a parent
    // record that is still in the Alive phase.
    if (record.style & WS_CHILD) {
        const WindowRecord* parentRecord = windows.Find(parent);
        if (parentRecord == nullptr || parentRecord->phase != WindowRecord::Phase::Alive) return false;
        record.parent = parent;
        return true;
    }
    // Every top-level window hangs under the desktop. A non-desktop parent argument becomes the
    // owner instead, lifted to its top-level window by TopLevelOf.
    record.parent = WindowManager::Desktop();
    if (parent == nullptr || parent == WindowManager::Desktop()) return true;
    // An unknown handle fails, but unlike the child case, an owner in any phase is accepted.
    if (windows.Find(parent) == nullptr) return false;
    record.owner = windows.TopLevelOf(parent);
    return true;
}

// WM_SIZE and WM_MOVE with the window's current client size and position.
void SendSizeAndMove(HWND window) {
    RECT rect{};
    {
        // The rectangle is copied under the lock, and the messages are sent after that scope ends,
        // so the window procedure runs without the lock held.
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return;
        rect = record->rect;
    }
    // Sizes and positions are cut to 16 bits. A width of 70000 travels as 4464, and a left edge of
    // -5 travels as 0xFFFB, which GET_X_LPARAM turns back into -5.
    SendMessage(window, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(rect.right - rect.left), static_cast<WORD>(rect.bottom - rect.top)));
    SendMessage(window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
}

// Marks a window as destroyed and sends it WM_DESTROY, then does the same for
// its descendants, parent first.
void SendDestroyPreOrder(HWND window) {
    std::vector<HWND> children;
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        // Only an Alive window goes on, so a window reached twice gets WM_DESTROY once.
        if (record == nullptr || record->phase != WindowRecord::Phase::Alive) return;
        // The phase changes before WM_DESTROY is sent, so DestroyWindow called from inside the
        // handler is refused.
        record->phase = WindowRecord::Phase::Destroying;
        record->style &= ~WS_VISIBLE;
    }
    SendMessage(window, WM_DESTROY, 0, 0);
    {
        auto lock = Windows().Lock();
        // Children are read after WM_DESTROY returns, so the list reflects what the handler
        // created or destroyed.
        if (const WindowRecord* record = Windows().Find(window)) children = record->children;
    }
    for (HWND child : children) SendDestroyPreOrder(child);
}

// Sends WM_NCDESTROY to the descendants (children first) and then to the
// window, and forgets each right after.
void SendNcDestroyPostOrder(HWND window) {
    // Takes a fresh snapshot of the children until none are left, because handlers run during the
    // teardown can add new ones.
    for (;;) {
        std::vector<HWND> children;
        {
            auto lock = Windows().Lock();
            const WindowRecord* record = Windows().Find(window);
            if (record == nullptr) return;
            children = record->children;
        }
        if (children.empty()) break;
        // A child created while its parent was going away has had no
        // WM_DESTROY yet.
        for (HWND child : children) {
            // A child already past Alive ignores this call and only gets the WM_NCDESTROY that
            // follows.
            SendDestroyPreOrder(child);
            SendNcDestroyPostOrder(child);
        }
    }
    {
        auto lock = Windows().Lock();
        WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return;
        // The window gets WM_NCDESTROY only after all its descendants, and its record is released
        // right after the message returns.
        record->phase = WindowRecord::Phase::NcDestroying;
    }
    SendMessage(window, WM_NCDESTROY, 0, 0);
    winuser::ReleaseWindow(window);
}

int CopyWindowText(const std::string& text, WPARAM bufferSize, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    // A null buffer or a size of 0 writes nothing and returns 0.
    if (out == nullptr || bufferSize == 0) return 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* stop = begin;
    // Whole characters only: a double-byte character that does not fit is
    // left out entirely.
    while (stop < end) {
        int length = CharLengthCP949(stop, end);
        // One byte is kept for the terminator. With bufferSize 4 and the text "ab" followed by a
        // two-byte character, 2 + 2 > 3 stops the loop, so "ab" is copied and 2 is returned.
        if (static_cast<WPARAM>(stop - begin + length) > bufferSize - 1) break;
        stop += length;
    }
    std::copy(begin, stop, out);
    out[stop - begin] = '\0';
    // The count is in bytes and leaves out the terminator.
    return static_cast<int>(stop - begin);
}

LRESULT SetTextOf(HWND window, LPARAM text) {
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return FALSE;
    const char* value = reinterpret_cast<const char*>(text);
    // A null text pointer clears the text instead of failing.
    record->text = value != nullptr ? value : "";
    return TRUE;
}

LRESULT GetTextOf(HWND window, WPARAM bufferSize, LPARAM buffer) {
    std::string text;
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return 0;
        text = record->text;
    }
    // The text was copied under the lock; the caller's buffer is written after the lock is
    // released.
    return CopyWindowText(text, bufferSize, buffer);
}

LRESULT TextLengthOf(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    // Counts the bytes of the whole stored text, which can exceed what WM_GETTEXT copies into a
    // small buffer.
    return record == nullptr ? 0 : static_cast<LRESULT>(record->text.size());
}

void SendSizeAndMoveAfterChange(HWND window, const WINDOWPOS* pos) {
    if (pos == nullptr) return;
    RECT rect{};
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return;
        rect = record->rect;
    }
    // The rectangle read here is the one after the change. Each message is left out when its SWP_
    // flag says that part did not change.
    if (!(pos->flags & SWP_NOSIZE))
        SendMessage(window, WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(rect.right - rect.left), static_cast<WORD>(rect.bottom - rect.top)));
    if (!(pos->flags & SWP_NOMOVE))
        SendMessage(window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
}

// WM_ERASEBKGND: fills the client area with the class's background brush;
// 0 (not erased) for a class without one.
LRESULT EraseWithClassBrush(HWND window, HDC dc) {
    std::string className;
    HINSTANCE instance = nullptr;
    RECT client{};
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        if (record == nullptr) return 0;
        className = record->className;
        instance = record->instance;
        // The client area is the whole window rectangle moved to (0, 0); no frame is subtracted.
        client = RECT{0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
    }
    WindowClassRecord windowClass;
    // The class is looked up by name and instance after the lock is released. A class that cannot
    // be found, or one without a brush, answers 0.
    if (!Windows().FindClass(className.c_str(), instance, &windowClass) || windowClass.background == nullptr) return 0;
    return FillRect(dc, &client, windowClass.background) ? 1 : 0;
}

// Names match without regard to case, and the first match wins. The returned pointer points into
// record.props and is good only until that vector changes, so callers use it under the same lock.
std::pair<std::string, HANDLE>* FindProp(WindowRecord& record, LPCSTR name) {
    for (auto& prop : record.props)
        if (strcasecmp(prop.first.c_str(), name) == 0) return &prop;
    return nullptr;
}

}  // namespace

// Returns the caller's kernel thread id. This is the value compared against each record's threadId
// by DestroyWindow and IsOwnWindow.
DWORD GetCurrentThreadId() { return static_cast<DWORD>(syscall(SYS_gettid)); }

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return 0;
    // processId is written only for a known window and only when it is non-null; every window
    // reports the current process.
    if (processId != nullptr) *processId = static_cast<DWORD>(getpid());
    return record->threadId;
}

// A null class record registers nothing and returns 0.
ATOM RegisterClass(const WNDCLASS* wndClass) { return wndClass == nullptr ? 0 : Windows().RegisterClass(*wndClass); }

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) { return Windows().UnregisterClass(className, instance); }

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wndClass) {
    WindowClassRecord record;
    // lpszClassName is set to the caller's own pointer, not to the class's stored name.
    if (wndClass == nullptr || !Windows().FindClass(className, instance, &record)) return FALSE;
    *wndClass = WNDCLASS{record.style,  record.proc,   0,       0, record.instance, record.icon, record.cursor,
                         record.background, nullptr, className};
    return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    WindowClassRecord windowClass;
    if (!Windows().FindClass(className, instance, &windowClass)) return nullptr;
    std::shared_ptr<MessageQueue> queue = winuser::CurrentQueue();
    auto record = std::make_unique<WindowRecord>();
    record->className = windowClass.name;
    record->proc = windowClass.proc;
    record->instance = instance;
    // WS_VISIBLE is held back so that the ShowWindow below shows the window only after WM_CREATE
    // and the first WM_SIZE and WM_MOVE.
    record->style = style & ~WS_VISIBLE;
    record->exStyle = exStyle;
    record->rect = InitialRect(x, y, width, height);
    record->id = reinterpret_cast<LONG_PTR>(menuOrId);
    // The window belongs to the calling thread's queue, and only that thread can later destroy it.
    record->threadId = queue->ThreadId();
    record->queue = queue;
    HWND window = nullptr;
    {
        auto lock = Windows().Lock();
        // On failure the record is still owned by the unique_ptr and is freed on return.
        if (!PlaceNewWindow(Windows(), *record, parent)) return nullptr;
        window = Windows().Add(std::move(record));
    }
    // The create hook runs after the window is registered and before any message reaches it.
    queue->RunCreateHook(window);

    // The record carries the requested x, y, width and height as given, CW_USEDEFAULT included,
    // not the rectangle InitialRect made.
    CREATESTRUCT create{param, instance, menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
                        windowName, className, exStyle};
    // A 0 answer to WM_NCCREATE skips WM_DESTROY for the window itself and goes straight to
    // WM_NCDESTROY and release.
    if (!SendMessage(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        SendNcDestroyPostOrder(window);
        return nullptr;
    }
    // The procedure may have destroyed the window while handling the message; each such check then
    // returns null.
    if (!IsWindow(window)) return nullptr;
    // A -1 answer to WM_CREATE means full teardown through DestroyWindow, WM_DESTROY included.
    if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    if (!IsWindow(window)) return nullptr;
    SendSizeAndMove(window);
    if (style & WS_VISIBLE) ShowWindow(window, SW_SHOW);
    return IsWindow(window) ? window : nullptr;
}

BOOL DestroyWindow(HWND window) {
    {
        auto lock = Windows().Lock();
        const WindowRecord* record = Windows().Find(window);
        // The desktop and unknown handles are refused.
        if (record == nullptr || window == WindowManager::Desktop()) return FALSE;
        // A window of another thread is refused, as is one already past Alive, so repeated or
        // nested calls during teardown return FALSE.
        if (record->threadId != GetCurrentThreadId() || record->phase != WindowRecord::Phase::Alive) return FALSE;
    }
    std::vector<HWND> owned;
    {
        auto lock = Windows().Lock();
        owned = Windows().OwnedBy(window);
    }
    // Owned windows go first, each through its own full DestroyWindow, before this window gets any
    // message.
    for (HWND each : owned) DestroyWindow(each);
    // Focus is moved away before any WM_DESTROY is sent.
    winuser::MoveFocusOut(window);
    SendDestroyPreOrder(window);
    SendNcDestroyPostOrder(window);
    return TRUE;
}

BOOL IsWindow(HWND window) {
    // Null is answered without taking the lock. A window in Destroying or NcDestroying still
    // counts until ReleaseWindow removes its record.
    if (window == nullptr) return FALSE;
    auto lock = Windows().Lock();
    return Windows().Find(window) != nullptr;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // The name from CREATESTRUCT becomes the window text. Returning TRUE lets creation go
            // on.
            if (create != nullptr && create->lpszName != nullptr)
                SetTextOf(window, reinterpret_cast<LPARAM>(create->lpszName));
            return TRUE;
        }
        case WM_SETTEXT:
            return SetTextOf(window, lParam);
        case WM_GETTEXT:
            return GetTextOf(window, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return TextLengthOf(window);
        // WM_CLOSE destroys the window unless the procedure handles the message itself.
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_WINDOWPOSCHANGED:
            SendSizeAndMoveAfterChange(window, reinterpret_cast<const WINDOWPOS*>(lParam));
            return 0;
        case WM_ERASEBKGND:
            return EraseWithClassBrush(window, reinterpret_cast<HDC>(wParam));
        case WM_SETICON:
            return winuser::SetWindowIcon(window, wParam, lParam);
        case WM_GETICON:
            return winuser::GetWindowIcon(window, wParam);
        case WM_SETCURSOR:
            return winuser::DefSetCursor(window, wParam, lParam);
        // BeginPaint and EndPaint are paired even when nothing is drawn.
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            if (BeginPaint(window, &paint) != nullptr) EndPaint(window, &paint);
            return 0;
        }
        default:
            return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null procedure answers 0 without a call.
    return proc == nullptr ? 0 : proc(window, message, wParam, lParam);
}

LONG_PTR GetWindowLongPtr(HWND window, int index) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    // Unknown windows and unknown indexes both give 0, which cannot be told apart from a stored 0.
    if (record == nullptr) return 0;
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(record->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(record->instance);
        case GWLP_HWNDPARENT:
            // A child window reports its parent, and a top-level window reports its owner.
            return reinterpret_cast<LONG_PTR>((record->style & WS_CHILD) ? record->parent : record->owner);
        case GWLP_ID:
            return record->id;
        case GWL_STYLE:
            return static_cast<LONG_PTR>(record->style);
        case GWL_EXSTYLE:
            return static_cast<LONG_PTR>(record->exStyle);
        case GWLP_USERDATA:
            return record->userData;
        default:
            return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value) {
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    // The desktop's words cannot be changed; the 0 returned then looks like a previous value of 0.
    if (record == nullptr || window == WindowManager::Desktop()) return 0;
    LONG_PTR previous = 0;
    switch (index) {
        case GWLP_WNDPROC:
            // A window without a procedure could not take its next message.
            if (value == 0) return 0;
            previous = reinterpret_cast<LONG_PTR>(record->proc);
            record->proc = reinterpret_cast<WNDPROC>(value);
            return previous;
        case GWLP_HINSTANCE:
            previous = reinterpret_cast<LONG_PTR>(record->instance);
            record->instance = reinterpret_cast<HINSTANCE>(value);
            return previous;
        case GWLP_HWNDPARENT: {
            // A child's parent cannot be changed here, so the call answers 0.
            if (record->style & WS_CHILD) return 0;
            previous = reinterpret_cast<LONG_PTR>(record->owner);
            HWND owner = reinterpret_cast<HWND>(value);
            // The new owner is lifted to its top-level window. If that is this window itself, for
            // example when one of its own children is given, the owner is cleared.
            record->owner = owner == nullptr ? nullptr : Windows().TopLevelOf(owner);
            if (record->owner == window) record->owner = nullptr;
            return previous;
        }
        case GWLP_ID:
            previous = record->id;
            record->id = value;
            return previous;
        case GWL_STYLE:
            previous = static_cast<LONG_PTR>(record->style);
            // The style is stored as given: nothing is sent or redrawn, and a change to WS_VISIBLE
            // here does not go through ShowWindow.
            record->style = static_cast<DWORD>(value);
            return previous;
        case GWL_EXSTYLE:
            previous = static_cast<LONG_PTR>(record->exStyle);
            record->exStyle = static_cast<DWORD>(value);
            return previous;
        case GWLP_USERDATA:
            previous = record->userData;
            record->userData = value;
            return previous;
        default:
            return 0;
    }
}

namespace {

// Window words that exist in 32 bits.
bool HasLongForm(int index) {
    // The pointer-sized words GWLP_WNDPROC, GWLP_HINSTANCE and GWLP_HWNDPARENT are refused by the
    // 32-bit calls.
    return index == GWL_STYLE || index == GWL_EXSTYLE || index == GWL_ID || index == GWL_USERDATA;
}

}  // namespace

LONG GetWindowLong(HWND window, int index) {
    return HasLongForm(index) ? static_cast<LONG>(GetWindowLongPtr(window, index)) : 0;
}

LONG SetWindowLong(HWND window, int index, LONG value) {
    if (!HasLongForm(index)) return 0;
    // Styles are zero-extended, so a style with WS_POPUP set stays 0x80000000. ID and user data
    // are sign-extended, so -1 stays -1.
    LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                                                                  : static_cast<LONG_PTR>(value);
    return static_cast<LONG>(SetWindowLongPtr(window, index, wide));
}

BOOL SetProp(HWND window, LPCSTR name, HANDLE data) {
    // An empty name is refused here. GetProp and RemoveProp accept one but can never find it.
    if (name == nullptr || name[0] == '\0') return FALSE;
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    if (record == nullptr || window == WindowManager::Desktop()) return FALSE;
    // Setting an existing name replaces its value and keeps the name as first stored.
    if (auto* prop = FindProp(*record, name))
        prop->second = data;
    else
        record->props.emplace_back(name, data);
    return TRUE;
}

HANDLE GetProp(HWND window, LPCSTR name) {
    if (name == nullptr) return nullptr;
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return nullptr;
    auto* prop = FindProp(*record, name);
    return prop == nullptr ? nullptr : prop->second;
}

HANDLE RemoveProp(HWND window, LPCSTR name) {
    if (name == nullptr) return nullptr;
    auto lock = Windows().Lock();
    WindowRecord* record = Windows().Find(window);
    if (record == nullptr) return nullptr;
    auto* prop = FindProp(*record, name);
    if (prop == nullptr) return nullptr;
    HANDLE data = prop->second;
    // The vector index is recovered from the pointer's distance to the start of the storage.
    record->props.erase(record->props.begin() + (prop - record->props.data()));
    return data;
}

BOOL SetWindowText(HWND window, LPCSTR text) {
    // Goes through WM_SETTEXT so the window procedure decides; the answer is FALSE when the
    // procedure returns 0.
    if (!IsWindow(window)) return FALSE;
    return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowText(HWND window, LPSTR buffer, int bufferSize) {
    if (buffer == nullptr || bufferSize <= 0) return 0;
    // The buffer is emptied first, so a procedure that writes nothing still leaves an empty
    // string.
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

namespace winuser {

bool IsOwnWindow(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    // True only for a known window whose threadId is the calling thread's.
    return record != nullptr && record->threadId == GetCurrentThreadId();
}

std::shared_ptr<MessageQueue> QueueOf(HWND window) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    // The shared pointer keeps the queue alive after the lock is released, even if the window goes
    // away.
    return record == nullptr ? nullptr : record->queue;
}

void ReleaseWindow(HWND window) {
    std::unique_ptr<WindowRecord> record;
    {
        auto lock = Windows().Lock();
        // The record is taken out under the lock. The clean-up below runs without the lock, and
        // the record is freed when this function returns.
        record = Windows().Remove(window);
    }
    if (!record) return;
    if (record->queue) {
        record->queue->KillWindowTimers(window);
        if (record->queue->Focus() == window) record->queue->SetFocusWindow(nullptr);
        // Mouse-leave tracking of this window ends here, so NoteMouseMessage posts no
        // WM_MOUSELEAVE to the gone handle.
        if (record->queue->MouseLeaveWindow() == window) record->queue->SetMouseLeaveWindow(nullptr);
    }
    // A region attached to the window is deleted along with it.
    if (record->region != nullptr) WindowSystem::Get().Gdi().Delete(record->region, true);
}

}  // namespace winuser
