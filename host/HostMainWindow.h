// The host's main window: "MainWindow" of the loaded skin, with all its
// children, created through the UI system on the user-interface thread once
// the resources have loaded, so that modules find the lobby's windows by
// name ("MainWindow.wndGameTalkView"). It is shown, and destroyed with this
// object (or earlier with Destroy), together with every other top-level
// window opened since it was created (by modules or commands), so that a
// session leaves no window behind.
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"

class CWnd;

class HostMainWindow {
public:
    static constexpr const char* kName = "MainWindow";

    HostMainWindow() = default;
    ~HostMainWindow() { Destroy(); }
    HostMainWindow(const HostMainWindow&) = delete;
    HostMainWindow& operator=(const HostMainWindow&) = delete;

    // Creates and shows the window. A skin without a "MainWindow" descriptor
    // gives no window and no error (true); a descriptor whose window cannot
    // be created gives false with a message.
    bool Create(std::string& error);
    // Destroys the window (and so its children) if it is still there, and
    // the top-level windows opened since Create.
    void Destroy();
    // The window's handle, or null.
    HWND Handle() const;

private:
    static std::vector<HWND> TopLevelWindows();

    HWND m_window = nullptr;
    bool m_created = false;
    std::vector<HWND> m_before;  // top-level windows that were there before
};
