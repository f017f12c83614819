// The framework's thread object: the message loop of a user-interface
// thread with its main window, and the global accessors of the framework.
#pragma once

#include "platform/CObject.h"
#include "platform/WinUser.h"

class CWnd;

class CWinThread : public CObject {
    DECLARE_DYNAMIC(CWinThread)
public:
    // Becomes the thread object of the constructing thread, unless that
    // thread already has one.
    CWinThread();
    ~CWinThread() override;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    virtual BOOL InitInstance();
    // The exit code: wParam of the WM_QUIT that ended Run.
    virtual int ExitInstance();
    // Idle work while the queue is empty, then messages until WM_QUIT.
    virtual int Run();
    // Offers a message to the windows it is for, up to the main window, then
    // to the main window.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Retrieves and handles one message; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    // Idle pass `count` of the current idle time; TRUE asks for another.
    // The second pass deletes the thread's temporary window objects.
    virtual BOOL OnIdle(LONG count);
    virtual BOOL IsIdleMessage(MSG* msg);
    // Idle time of a modal loop of this thread (CWnd::RunModalLoop, for
    // instance a dialog's DoModal) over `modal`, pass `count` of the
    // current idle time: TRUE asks for another pass while no message
    // arrives. Work done here runs inside the modal loop, so it reaches the
    // modal window. The base does nothing (FALSE); the thread's temporary
    // window objects are left alone, as whoever opened the modal window may
    // still use them.
    virtual BOOL OnModalIdle(CWnd* modal, LONG count);
    virtual CWnd* GetMainWnd();

    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    DWORD m_nThreadID = 0;
    MSG m_msgCur{};
};

// The calling thread's thread object, or null.
CWinThread* AfxGetThread();
// The main window of the calling thread's thread object, or null.
CWnd* AfxGetMainWnd();
// The instance handle of the binary (program or module) this code is in.
HINSTANCE AfxGetInstanceHandle();
// PreTranslateMessage of the calling thread's thread object; without one,
// the message is offered to its window and that window's parents.
BOOL AfxPreTranslateMessage(MSG* msg);
// Retrieves and handles one message; FALSE on WM_QUIT.
BOOL AfxPumpMessage();
