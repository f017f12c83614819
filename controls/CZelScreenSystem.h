// Display information and the drawing surface of the program. Created idle,
// without a window; the host's instance replaces a module's own.
#pragma once

#include "action/CZelSingletonEx.h"
#include "platform/WinTypes.h"

class CZelScreenSystem : public CZelSingletonEx<CZelScreenSystem> {
public:
    // Binds the screen system to a window; null keeps it idle.
    BOOL Initialize(HWND window) {
        m_window = window;
        return TRUE;
    }
    HWND GetWindow() const { return m_window; }

private:
    HWND m_window = nullptr;
};
