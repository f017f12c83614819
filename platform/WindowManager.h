// The windows and window classes of the process. Records are reached under
// the manager's lock; callers copy what they need and let go of the lock
// before they call a window procedure, so that procedures may call back into
// the window system freely.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/WindowClassRecord.h"
#include "platform/WindowRecord.h"

class WindowManager {
public:
    static constexpr LONG kScreenWidth = 1024;
    static constexpr LONG kScreenHeight = 768;

    WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    static HWND Desktop();

    // A zeroed surface of width x height (both above zero), or null when it
    // is too large. Surfaces are made by the code of the binary that made
    // this manager, so that a surface a module's drawing made goes on
    // working after the module is unloaded.
    std::shared_ptr<BitmapSurface> NewSurface(int width, int height) const { return m_newSurface(width, height); }

    // Classes: looked up by name (without regard to case), preferring the
    // given instance's class.
    ATOM RegisterClass(const WNDCLASS& wndClass);
    bool UnregisterClass(LPCSTR name, HINSTANCE instance);
    // Drops every class of an instance whose code is gone (a library that
    // was unloaded), whatever windows remain, so no later window is made
    // with a procedure that no longer exists.
    void ForgetClassesOf(HINSTANCE instance);
    bool FindClass(LPCSTR name, HINSTANCE instance, WindowClassRecord* out) const;

    // Everything below needs the lock held.
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock<std::mutex>(m_mutex); }
    WindowRecord* Find(HWND window);
    // Enters a new record: gives it a handle and links it into its parent's
    // children (a child below its siblings, a top-level window above the
    // other top-level windows that are not topmost).
    HWND Add(std::unique_ptr<WindowRecord> record);
    // Unlinks and forgets a record; returns it so that the caller can release
    // what it held outside the lock.
    std::unique_ptr<WindowRecord> Remove(HWND window);
    // Moves a window within its siblings: after `insertAfter` (a sibling),
    // or to HWND_TOP / HWND_BOTTOM / HWND_TOPMOST / HWND_NOTOPMOST.
    void Reorder(WindowRecord& record, HWND insertAfter);
    // Moves a window under a new parent, on top of its new siblings.
    void Relink(WindowRecord& record, HWND newParent);
    bool IsAncestor(HWND ancestor, HWND window);
    bool IsChildWindow(const WindowRecord& record) const { return (record.style & WS_CHILD) != 0; }
    HWND TopLevelOf(HWND window);
    // Position of the window's client origin on the screen.
    POINT ScreenOrigin(HWND window);
    // The window and all its descendants, pre-order.
    std::vector<HWND> Subtree(HWND window);
    // Top-level windows owned by `owner`, in Z order.
    std::vector<HWND> OwnedBy(HWND owner);
    // Windows of a thread that have an update region.
    HWND FindWindowToPaint(DWORD threadId, const std::vector<HWND>* among);

private:
    void Link(WindowRecord& record);
    void Unlink(const WindowRecord& record);

    std::shared_ptr<BitmapSurface> (*m_newSurface)(int, int);
    mutable std::mutex m_mutex;
    std::unordered_map<HWND, std::unique_ptr<WindowRecord>> m_windows;
    std::vector<WindowClassRecord> m_classes;
    ATOM m_lastAtom = 0xC000;
    UINT_PTR m_lastHandle;
};
