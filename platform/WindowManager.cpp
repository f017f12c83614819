/*
 * Keeps window records in a map keyed by handle, and window classes in a list kept in registration
 * order. Each parent record lists its children's handles topmost first. Add, Remove, Reorder and
 * Relink keep those lists in step with the map, and the tree walks follow them. The class calls
 * take the mutex themselves, while the window calls expect the caller to hold it through Lock.
 * Atoms and handles come from counters that only advance.
 */
#include "platform/WindowManager.h"

#include <algorithm>
#include <strings.h>

#include "platform/WinUser.h"
#include "platform/gdi/BitmapSurface.h"

namespace {

constexpr UINT_PTR kDesktopHandle = 0x10010;
constexpr UINT_PTR kFirstHandle = 0x10020;
constexpr UINT_PTR kHandleStep = 2;

bool SameName(const std::string& a, LPCSTR b) { return b != nullptr && strcasecmp(a.c_str(), b) == 0; }

bool IsTopmost(const WindowRecord& record) { return (record.exStyle & WS_EX_TOPMOST) != 0; }

std::shared_ptr<BitmapSurface> MakeSurface(int width, int height) {
    // The product is taken in 64 bits so that two large sides cannot overflow before the
    // kMaxPixels check.
    if (width <= 0 || height <= 0 ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > PixelImage::kMaxPixels)
        return nullptr;
    auto surface = std::make_shared<BitmapSurface>();
    surface->image.width = static_cast<std::uint32_t>(width);
    surface->image.height = static_cast<std::uint32_t>(height);
    surface->image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    return surface;
}

}  // namespace

// Add advances the counter before using it, so starting one step below kFirstHandle gives the
// first window kFirstHandle and the next one kFirstHandle + 2. The desktop's handle lies outside
// that range.
WindowManager::WindowManager() : m_newSurface(&MakeSurface), m_lastHandle(kFirstHandle - kHandleStep) {
    // The desktop bypasses Add: it takes no handle from the counter and, having no parent, sits in
    // no child list.
    auto desktop = std::make_unique<WindowRecord>();
    desktop->handle = Desktop();
    desktop->className = "#32769";
    desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    desktop->rect = RECT{0, 0, kScreenWidth, kScreenHeight};
    m_windows.emplace(desktop->handle, std::move(desktop));
    // The system's class of dialog boxes.
    WindowClassRecord dialog;
    // Starting from 0xC000 this gives 0xC001, so the first registered class gets 0xC002. Lookups
    // from other instances reach this null-instance class through FindClass's fallback.
    dialog.atom = ++m_lastAtom;
    dialog.name = WC_DIALOG;
    dialog.proc = &DefDlgProc;
    m_classes.push_back(dialog);
}

HWND WindowManager::Desktop() { return reinterpret_cast<HWND>(kDesktopHandle); }

ATOM WindowManager::RegisterClass(const WNDCLASS& wndClass) {
    if (wndClass.lpszClassName == nullptr || wndClass.lpszClassName[0] == '\0' || wndClass.lpfnWndProc == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const WindowClassRecord& existing : m_classes)
        if (SameName(existing.name, wndClass.lpszClassName) && existing.instance == wndClass.hInstance) return 0;
    // Atoms are never reused, so once the counter reaches 0xFFFF every further registration fails.
    if (m_lastAtom == 0xFFFF) return 0;
    WindowClassRecord record;
    record.atom = ++m_lastAtom;
    record.name = wndClass.lpszClassName;
    record.style = wndClass.style;
    record.proc = wndClass.lpfnWndProc;
    record.instance = wndClass.hInstance;
    record.icon = wndClass.hIcon;
    record.cursor = wndClass.hCursor;
    record.background = wndClass.hbrBackground;
    m_classes.push_back(record);
    return record.atom;
}

bool WindowManager::UnregisterClass(LPCSTR name, HINSTANCE instance) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = std::find_if(m_classes.begin(), m_classes.end(), [&](const WindowClassRecord& record) {
        return SameName(record.name, name) && record.instance == instance;
    });
    if (found == m_classes.end()) return false;
    // A class stays while windows of it live.
    for (const auto& entry : m_windows)
        if (SameName(entry.second->className, name) && entry.second->instance == instance) return false;
    // Reached only when no live window carries this class name together with this instance.
    m_classes.erase(found);
    return true;
}

void WindowManager::ForgetClassesOf(HINSTANCE instance) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_classes, [instance](const WindowClassRecord& record) { return record.instance == instance; });
}

bool WindowManager::FindClass(LPCSTR name, HINSTANCE instance, WindowClassRecord* out) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Prefers the class of `instance`, else the earliest-registered class of that name. With Edit
    // registered by A and then B, a lookup from C gets A's. out must be non-null.
    const WindowClassRecord* any = nullptr;
    for (const WindowClassRecord& record : m_classes) {
        if (!SameName(record.name, name)) continue;
        if (record.instance == instance) {
            *out = record;
            return true;
        }
        if (any == nullptr) any = &record;
    }
    if (any == nullptr) return false;
    *out = *any;
    return true;
}

WindowRecord* WindowManager::Find(HWND window) {
    auto found = m_windows.find(window);
    return found == m_windows.end() ? nullptr : found->second.get();
}

HWND WindowManager::Add(std::unique_ptr<WindowRecord> record) {
    m_lastHandle += kHandleStep;
    HWND handle = reinterpret_cast<HWND>(m_lastHandle);
    record->handle = handle;
    // The reference is taken before the move; the record itself stays put in the map, so the
    // reference is still valid for Link.
    WindowRecord& entered = *record;
    m_windows.emplace(handle, std::move(record));
    Link(entered);
    return handle;
}

void WindowManager::Link(WindowRecord& record) {
    WindowRecord* parent = Find(record.parent);
    // With an unknown parent the record stays in the map but sits in no child list, so walks from
    // the desktop miss it.
    if (parent == nullptr) return;
    std::vector<HWND>& siblings = parent->children;
    if (IsChildWindow(record)) {
        // Appended at the end, so a new child starts at the bottom of its siblings.
        siblings.push_back(record.handle);
        return;
    }
    // Top-level: above every window of its own band (topmost or not).
    auto place = siblings.begin();
    // Topmost windows keep begin(); others go before the first sibling that is not topmost. With
    // [T1, T2, N1], a new normal window lands between T2 and N1, and a new topmost one before T1.
    if (!IsTopmost(record))
        place = std::find_if(siblings.begin(), siblings.end(), [&](HWND sibling) {
            const WindowRecord* other = Find(sibling);
            return other == nullptr || !IsTopmost(*other);
        });
    siblings.insert(place, record.handle);
}

void WindowManager::Unlink(const WindowRecord& record) {
    WindowRecord* parent = Find(record.parent);
    if (parent != nullptr) std::erase(parent->children, record.handle);
}

std::unique_ptr<WindowRecord> WindowManager::Remove(HWND window) {
    auto found = m_windows.find(window);
    if (found == m_windows.end() || window == Desktop()) return nullptr;
    std::unique_ptr<WindowRecord> record = std::move(found->second);
    m_windows.erase(found);
    Unlink(*record);
    // Windows owned by the removed one become unowned.
    for (auto& entry : m_windows)
        if (entry.second->owner == window) entry.second->owner = nullptr;
    return record;
}

void WindowManager::Reorder(WindowRecord& record, HWND insertAfter) {
    WindowRecord* parent = Find(record.parent);
    if (parent == nullptr) return;
    std::vector<HWND>& siblings = parent->children;
    bool topLevel = !IsChildWindow(record);
    // The band changes before the clamp below, so the window is placed within its new band.
    if (topLevel && insertAfter == HWND_TOPMOST) record.exStyle |= WS_EX_TOPMOST;
    if (topLevel && insertAfter == HWND_NOTOPMOST) record.exStyle &= ~WS_EX_TOPMOST;
    // Erased first, so an insertAfter equal to the window's own handle, like any handle not among
    // the siblings, puts it on top.
    std::erase(siblings, record.handle);
    auto place = siblings.begin();
    if (insertAfter == HWND_BOTTOM) {
        place = siblings.end();
    } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        place = siblings.begin();
    } else {
        auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
        place = after == siblings.end() ? siblings.begin() : after + 1;
    }
    if (topLevel) {
        // Topmost windows stay above the others whatever the request.
        auto firstNormal = std::find_if(siblings.begin(), siblings.end(), [&](HWND sibling) {
            const WindowRecord* other = Find(sibling);
            return other == nullptr || !IsTopmost(*other);
        });
        // With [T1, N1, N2], moving normal N3 to HWND_TOP gives begin(), which is moved to N1's
        // place: [T1, N3, N1, N2].
        if (IsTopmost(record) && place > firstNormal) place = firstNormal;
        if (!IsTopmost(record) && place < firstNormal) place = firstNormal;
    }
    siblings.insert(place, record.handle);
}

void WindowManager::Relink(WindowRecord& record, HWND newParent) {
    Unlink(record);
    record.parent = newParent;
    WindowRecord* parent = Find(newParent);
    // Goes to the front of the list whatever its topmost band.
    if (parent != nullptr) parent->children.insert(parent->children.begin(), record.handle);
}

bool WindowManager::IsAncestor(HWND ancestor, HWND window) {
    const WindowRecord* record = Find(window);
    // A window is not its own ancestor, and the desktop is an ancestor of every window linked
    // beneath it.
    while (record != nullptr && record->parent != nullptr) {
        if (record->parent == ancestor) return true;
        record = Find(record->parent);
    }
    return false;
}

HWND WindowManager::TopLevelOf(HWND window) {
    WindowRecord* record = Find(window);
    while (record != nullptr && record->parent != nullptr && record->parent != Desktop()) record = Find(record->parent);
    // The desktop gives itself; an unknown handle or a broken parent chain gives null.
    return record == nullptr ? nullptr : record->handle;
}

POINT WindowManager::ScreenOrigin(HWND window) {
    POINT origin{0, 0};
    // Adds each rect's left and top up to the desktop: a window at (10, 20) inside a top-level
    // window at (100, 50) gives (110, 70).
    for (WindowRecord* record = Find(window); record != nullptr; record = Find(record->parent)) {
        origin.x += record->rect.left;
        origin.y += record->rect.top;
    }
    return origin;
}

std::vector<HWND> WindowManager::Subtree(HWND window) {
    std::vector<HWND> result;
    // Children are pushed in reverse so the topmost pops first, which gives parents before
    // children and siblings from top to bottom. Unknown handles are skipped.
    std::vector<HWND> pending{window};
    while (!pending.empty()) {
        HWND next = pending.back();
        pending.pop_back();
        WindowRecord* record = Find(next);
        if (record == nullptr) continue;
        result.push_back(next);
        pending.insert(pending.end(), record->children.rbegin(), record->children.rend());
    }
    return result;
}

std::vector<HWND> WindowManager::OwnedBy(HWND owner) {
    std::vector<HWND> owned;
    WindowRecord* desktop = Find(Desktop());
    // Only the desktop's direct children are checked, in Z order. Remove refuses the desktop, so
    // its record always exists.
    for (HWND top : desktop->children) {
        WindowRecord* record = Find(top);
        if (record != nullptr && record->owner == owner) owned.push_back(top);
    }
    return owned;
}

HWND WindowManager::FindWindowToPaint(DWORD threadId, const std::vector<HWND>* among) {
    // Parents before their children, siblings from the top.
    for (HWND window : Subtree(Desktop())) {
        const WindowRecord& record = *Find(window);
        // Windows being destroyed are skipped. The first match in pre-order is returned, so a
        // parent paints before its children.
        if (!record.hasUpdate || record.threadId != threadId || record.phase != WindowRecord::Phase::Alive) continue;
        if (among != nullptr && std::find(among->begin(), among->end(), window) == among->end()) continue;
        return window;
    }
    return nullptr;
}
