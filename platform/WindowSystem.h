// The process-wide state of the window system and the drawing interface:
// threads and their queues, the clock, windows and classes, drawing objects,
// fonts, icons and cursors, and the framework's handle map.
//
// On the original platform this state lives in system libraries that every
// binary of the process shares. Here each binary links its own copy of the
// platform, so a loaded module must share the host's state: it adopts the
// host's WindowSystem (Adopt), after which every window, message, timer and
// drawing call of the module works on the host's windows and queues, and
// the host alone tells the state when a thread ends (ThreadRegistry), so the
// module keeps nothing per thread and can be unloaded. Both binaries compile
// this class from the same sources, so they agree on its layout, as they do
// for the other objects they hand each other.
#pragma once

#include <atomic>

#include "platform/CWndHandleMap.h"
#include "platform/FontEngine.h"
#include "platform/GdiObjectTable.h"
#include "platform/IconTable.h"
#include "platform/MessageClock.h"
#include "platform/ThreadRegistry.h"
#include "platform/WindowManager.h"

class WindowSystem {
public:
    WindowSystem() : m_clock(m_threads) {}
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // The state in use: the adopted one, else this binary's own.
    static WindowSystem& Get();
    static WindowSystem& Own();
    // Uses another binary's state from now on; null returns to the own one.
    static void Adopt(WindowSystem* other);

    ThreadRegistry& Threads() { return m_threads; }
    MessageClock& Clock() { return m_clock; }
    WindowManager& Windows() { return m_windows; }
    GdiObjectTable& Gdi() { return m_gdi; }
    FontEngine& Fonts() { return m_fonts; }
    IconTable& Icons() { return m_icons; }
    CWndHandleMap& Handles() { return m_handles; }

    // A thread that used the window system ends: its queue closes and its
    // temporary window objects are deleted.
    void OnThreadExit(DWORD threadId);

private:
    static std::atomic<WindowSystem*> s_adopted;

    ThreadRegistry m_threads;
    MessageClock m_clock;
    WindowManager m_windows;
    GdiObjectTable m_gdi;
    FontEngine m_fonts;
    CWndHandleMap m_handles;
    IconTable m_icons;
};
