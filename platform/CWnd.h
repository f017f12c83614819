// Window object of the application framework: a C++ object that may own a
// window handle. A window the object creates (CreateEx) or takes over
// (Attach + subclassing) sends its messages to the object's virtual
// WindowProc through the framework's window procedure AfxWndProc; whatever
// the object does not handle goes to the window's previous procedure.
// Elements that are also windows derive from it.
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/WinUser.h"

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    // Destroys a window the object still owns (on the owning thread).
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object that owns a window; else a temporary object for it (deleted
    // when the thread is idle, see DeleteTempMap). Null for a handle that is
    // not a window.
    static CWnd* FromHandle(HWND window);
    // The object that owns a window, or null.
    static CWnd* FromHandlePermanent(HWND window);
    // Deletes the calling thread's temporary objects.
    static void DeleteTempMap();
    // Makes the object the owner of a window (no subclassing). Fails when
    // the object has a window or the window has an owner object.
    BOOL Attach(HWND window);
    HWND Detach();

    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        LPVOID param = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID param = nullptr);
    // A null class name asks for the framework's default window class.
    virtual BOOL PreCreateWindow(CREATESTRUCT& create);
    virtual BOOL DestroyWindow();

    // Message handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called after the window is gone and the object detached; an object
    // that deletes itself does it here.
    virtual void PostNcDestroy();
    // A modal loop over this window begins / ends.
    virtual void BeginModalState();
    virtual void EndModalState();
    // Offers a message to PreTranslateMessage of the window it is for and of
    // its parents (and owners) up to `stop`; TRUE when one consumed it.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

    // Modal loop: pumps messages until EndModalLoop (or WM_QUIT, which is
    // posted again and gives -1). Each time the queue runs empty after a
    // message, the loop is idle: it shows the window (MLF_SHOWONIDLE, the
    // first time), sends WM_ENTERIDLE (MSGF_DIALOGBOX, this window) to the
    // window's owner unless MLF_NOIDLEMSG, and gives the calling thread's
    // thread object its idle time (CWinThread::OnModalIdle) for as long as
    // it asks for more and no message arrives.
    static constexpr DWORD MLF_NOIDLEMSG = 0x0001;
    static constexpr DWORD MLF_SHOWONIDLE = 0x0002;
    int RunModalLoop(DWORD flags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    // Wrappers of the window functions for this object's window.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void SetWindowText(LPCSTR text);
    int GetWindowText(LPSTR buffer, int bufferSize) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetWindow(UINT relation) const;
    // The root of the chain of parents and owners.
    CWnd* GetTopLevelParent() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // With flags, the style change is followed by SetWindowPos(flags) that
    // neither moves, sizes nor reorders.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void Invalidate(BOOL erase = TRUE);
    int SetWindowRgn(HRGN region, BOOL redraw);

    // Places in the Z order for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    HWND m_hWnd = nullptr;

protected:
    // Previous procedure of a window this object subclassed, or null.
    WNDPROC m_pfnSuper = nullptr;
    int m_nModalResult = -1;
    static constexpr UINT WF_CONTINUEMODAL = 0x0008;
    static constexpr UINT WF_MODALLOOP = 0x0010;
    UINT m_nFlags = 0;

private:
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);

    explicit CWnd(HWND special) : m_hWnd(special) {}
    static void HookCreation(HWND window, void* object);
    // The end of WM_NCDESTROY: restores the previous procedure, detaches and
    // calls PostNcDestroy.
    void FinishNcDestroy();
    // One idle pass of the modal loop; whether to keep giving idle time.
    bool RunModalIdle(DWORD flags, bool& showOnIdle, LONG& idleCount);
};

// The framework's window procedure: routes a message to the object that owns
// the window.
LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
