/*
 * Implements the thread object and the global accessors on top of a per-thread registry kept by
 * WindowSystem, keyed by thread ID. A CWinThread registers itself on construction and removes
 * itself on destruction. AfxGetThread and the other Afx helpers look the object up there. Run
 * alternates idle passes with PumpMessage. PumpMessage offers each message to PreTranslateMessage
 * and translates and dispatches it only when the message was not consumed.
 */
#include "platform/CWinThread.h"

#include <dlfcn.h>

#include "platform/CWnd.h"
#include "platform/WindowSystem.h"

IMPLEMENT_DYNAMIC(CWinThread, CObject)

namespace {

ThreadRegistry& Threads() { return WindowSystem::Get().Threads(); }

// An object of this binary whose address tells the binary apart.
const int kInstanceAnchor = 0;

}  // namespace

CWinThread::CWinThread() : m_nThreadID(GetCurrentThreadId()) {
    if (Threads().ThreadObject(m_nThreadID) == nullptr) Threads().SetThreadObject(m_nThreadID, this);
}

CWinThread::~CWinThread() {
    // The check keeps a second object on the same thread from clearing the first object's
    // registration.
    if (Threads().ThreadObject(m_nThreadID) == this) Threads().SetThreadObject(m_nThreadID, nullptr);
}

BOOL CWinThread::InitInstance() { return TRUE; }

int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

int CWinThread::Run() {
    bool idle = true;
    LONG idleCount = 0;
    for (;;) {
        // Idle passes run only while the queue is empty, numbered 0, 1, and so on. With the base
        // OnIdle, pass 0 asks for more and pass 1 ends idle time.
        while (idle && !::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
            if (!OnIdle(idleCount++)) idle = false;
        do {
            if (!PumpMessage()) return ExitInstance();
            // A message other than WM_PAINT restarts idle time at count 0. A WM_PAINT leaves the
            // idle state unchanged, so painting alone does not start new idle work.
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
    CWnd* main = GetMainWnd();
    // Passing the main window's handle as stop ends the walk there. Without a main window, the
    // walk runs to the top of the parent chain.
    if (CWnd::WalkPreTranslateTree(main == nullptr ? nullptr : main->m_hWnd, msg)) return TRUE;
    // A window outside the main window's family still lets the main window
    // see its messages.
    if (main != nullptr && msg != nullptr && msg->hwnd != nullptr) {
        CWnd* window = CWnd::FromHandle(msg->hwnd);
        if (window != nullptr && window->GetTopLevelParent() != main) return main->PreTranslateMessage(msg);
    }
    return FALSE;
}

BOOL CWinThread::PumpMessage() {
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::OnIdle(LONG count) {
    if (count <= 0) return TRUE;
    // Pass 0 does nothing and asks for another pass. Pass 1 deletes the temporary window objects
    // and ends idle time.
    CWnd::DeleteTempMap();
    return FALSE;
}

BOOL CWinThread::OnModalIdle(CWnd* /*modal*/, LONG /*count*/) { return FALSE; }

BOOL CWinThread::IsIdleMessage(MSG* msg) { return msg != nullptr && msg->message != WM_PAINT; }

CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }

CWinThread* AfxGetThread() { return Threads().ThreadObject(GetCurrentThreadId()); }

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread == nullptr ? nullptr : thread->GetMainWnd();
}

HINSTANCE AfxGetInstanceHandle() {
    Dl_info info{};
    // dladdr finds the loaded binary that contains kInstanceAnchor, and that binary's load base
    // serves as the instance handle.
    if (dladdr(&kInstanceAnchor, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

BOOL AfxPreTranslateMessage(MSG* msg) {
    CWinThread* thread = AfxGetThread();
    // Without a thread object, the walk has no stop and goes up to the topmost parent.
    return thread != nullptr ? thread->PreTranslateMessage(msg) : CWnd::WalkPreTranslateTree(nullptr, msg);
}

BOOL AfxPumpMessage() {
    // With no thread object, one message is pumped here the same way PumpMessage does it, using a
    // local MSG.
    if (CWinThread* thread = AfxGetThread()) return thread->PumpMessage();
    MSG msg{};
    if (!::GetMessage(&msg, nullptr, 0, 0)) return FALSE;
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}
