/*
 * While it lives, this object is the calling thread's entry in the window system's thread
 * registry, and the earlier entry is kept to restore. Modal idle time goes to the stored work.
 */
#include "host/HostApplication.h"

#include "platform/CWnd.h"
#include "platform/WindowSystem.h"

HostApplication::HostApplication() {
    ThreadRegistry& threads = WindowSystem::Get().Threads();
    m_previous = threads.ThreadObject(m_nThreadID);
    threads.SetThreadObject(m_nThreadID, this);
}

HostApplication::~HostApplication() {
    m_pMainWnd = nullptr;
    ThreadRegistry& threads = WindowSystem::Get().Threads();
    // The earlier object is restored only if this one is still registered, so a later replacement
    // stays.
    if (threads.ThreadObject(m_nThreadID) == this) threads.SetThreadObject(m_nThreadID, m_previous);
}

void HostApplication::SetMainWindow(HWND window) {
    m_pMainWnd = window != nullptr ? CWnd::FromHandlePermanent(window) : nullptr;
}

// With no work set, FALSE asks the loop for no more idle calls.
BOOL HostApplication::OnModalIdle(CWnd* /*modal*/, LONG /*count*/) { return m_modalIdle ? m_modalIdle() : FALSE; }
