// The host's application thread object: the CWinThread of the user-interface
// thread, whose main window is the skin's MainWindow, so that the windows of
// the host and its modules find the lobby window (AfxGetMainWnd: dialogs are
// placed over it and owned by it, the masters channel alert is centred on
// it). The module adopts the host's window system, so its code finds this
// object too.
//
// The idle time of every modal loop of the thread (a module's modal dialog)
// goes to the work set with SetModalIdleWork: the host's command runner
// carries on with its commands from inside the loop.
//
// While it lives it is the thread's thread object (one that was there before
// comes back afterwards).
#pragma once

#include <functional>

#include "platform/CWinThread.h"

class HostApplication : public CWinThread {
public:
    // Work for the idle time of a modal loop; TRUE asks for more.
    using IdleWork = std::function<BOOL()>;

    HostApplication();
    ~HostApplication() override;
    HostApplication(const HostApplication&) = delete;
    HostApplication& operator=(const HostApplication&) = delete;

    // The main window by its handle (its permanent window object); null for
    // none. Forgetting the main window before it is destroyed keeps its end
    // from ending the thread's message loop.
    void SetMainWindow(HWND window);
    void SetModalIdleWork(IdleWork work) { m_modalIdle = std::move(work); }

    BOOL OnModalIdle(CWnd* modal, LONG count) override;

private:
    CWinThread* m_previous = nullptr;
    IdleWork m_modalIdle;
};
