/*
 * Creates the skin's main window through the UI system and shows it, after taking a snapshot of
 * the desktop's top-level windows. Destroy later removes the main window and every top-level
 * window missing from that snapshot, then forgets the snapshot.
 */
#include "host/HostMainWindow.h"

#include <algorithm>

#include "platform/CWnd.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

std::vector<HWND> HostMainWindow::TopLevelWindows() {
    std::vector<HWND> windows;
    for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top != nullptr; top = ::GetWindow(top, GW_HWNDNEXT))
        windows.push_back(top);
    return windows;
}

bool HostMainWindow::Create(std::string& error) {
    Destroy();
    // The snapshot is taken before the window is built, so the main window itself counts as opened
    // since.
    m_before = TopLevelWindows();
    m_created = true;
    XmlUISystem* ui = XmlUISystem::GetInstance();
    if (ui == nullptr || !ui->GetDescriptor(kName)) return true;
    XmlWnd* window = ui->CreateWindow(kName, nullptr);
    if (window == nullptr || window->GetWnd() == nullptr) {
        error = std::string("the skin's ") + kName + " could not be created";
        return false;
    }
    m_window = window->GetXmlHwnd();
    ::ShowWindow(m_window, SW_SHOW);
    return true;
}

void HostMainWindow::Destroy() {
    // Window objects built from descriptors belong to their windows: they go
    // with the handles.
    if (m_window != nullptr && ::IsWindow(m_window)) ::DestroyWindow(m_window);
    m_window = nullptr;
    if (!m_created) return;
    for (HWND top : TopLevelWindows())
        if (std::find(m_before.begin(), m_before.end(), top) == m_before.end() && ::IsWindow(top))
            ::DestroyWindow(top);
    m_before.clear();
    m_created = false;
}

HWND HostMainWindow::Handle() const { return m_window != nullptr && ::IsWindow(m_window) ? m_window : nullptr; }
