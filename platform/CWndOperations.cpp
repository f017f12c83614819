// CWnd: the modal loop and the wrappers of the window functions.
#include "platform/CWinThread.h"
#include "platform/CWnd.h"

namespace {

constexpr WPARAM kMsgfDialogBox = 0;  // MSGF_DIALOGBOX

// PM_NOREMOVE only peeks, so the message is still there for the loop's GetMessage.
bool QueueIsEmpty() {
    MSG waiting{};
    return !::PeekMessage(&waiting, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace

// One idle step: shows the window on the first call when asked, sends WM_ENTERIDLE only when
// idleCount is 0, then asks the thread's OnModalIdle whether more idle calls are wanted; false
// when the modal state has ended or there is no thread.
bool CWnd::RunModalIdle(DWORD flags, bool& showOnIdle, LONG& idleCount) {
    if (showOnIdle) {
        ShowWindow(SW_SHOWNORMAL);
        showOnIdle = false;
    }
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // The owner is preferred; a window without one reports to its parent.
    if (owner == nullptr) owner = ::GetParent(m_hWnd);
    if (!(flags & MLF_NOIDLEMSG) && owner != nullptr && idleCount == 0)
        ::SendMessage(owner, WM_ENTERIDLE, kMsgfDialogBox, reinterpret_cast<LPARAM>(m_hWnd));
    if (!ContinueModal()) return false;
    CWinThread* thread = AfxGetThread();
    // The post-increment passes the old count, so the first idle call of a stretch receives 0.
    return thread != nullptr && thread->OnModalIdle(this, idleCount++);
}

// WF_CONTINUEMODAL must already be set, as nothing here sets it; otherwise the loop ends at once
// and returns whatever m_nModalResult holds. WF_MODALLOOP is set for the loop's duration and
// cleared on both exits.
int CWnd::RunModalLoop(DWORD flags) {
    // Only a hidden window is shown on idle; an already visible one keeps showOnIdle false.
    bool showOnIdle = (flags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    bool idle = true;
    LONG idleCount = 0;
    m_nFlags |= WF_MODALLOOP;
    MSG msg{};
    while (ContinueModal()) {
        if (idle && QueueIsEmpty()) {
            // Idle work may end the loop, or ask for no more idle time.
            idle = RunModalIdle(flags, showOnIdle, idleCount);
            continue;
        }
        // GetMessage returns 0 for WM_QUIT, whose wParam carries the exit code; reposting it lets
        // the outer loop see the same request, and this loop reports -1.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            // The quit request belongs to the loop further out.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_nFlags &= ~WF_MODALLOOP;
            return -1;
        }
        // A true result means the message was consumed and is not dispatched.
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        // Any message but WM_PAINT restarts idle processing with a count of 0, so WM_ENTERIDLE is
        // sent again at the next empty queue.
        if (msg.message != WM_PAINT) {
            idle = true;
            idleCount = 0;
        }
    }
    m_nFlags &= ~WF_MODALLOOP;
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

// The loop only notices at its next ContinueModal check, after the current dispatch returns, and
// then returns this result.
void CWnd::EndModalLoop(int result) {
    m_nModalResult = result;
    m_nFlags &= ~WF_CONTINUEMODAL;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    // Edges become size: {10, 20, 110, 70} moves to x 10, y 20 with width 100 and height 50. A
    // null rect does nothing.
    if (rect != nullptr) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter == nullptr ? nullptr : insertAfter->m_hWnd, x, y, width, height, flags);
}

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ClientToScreen(LPRECT rect) const {
    // The RECT is mapped in place as its two corner points, top-left then bottom-right; a null
    // rect does nothing.
    if (rect != nullptr) ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const {
    if (rect != nullptr) ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::SetWindowText(LPCSTR text) { ::SetWindowText(m_hWnd, text); }

int CWnd::GetWindowText(LPSTR buffer, int bufferSize) const { return ::GetWindowText(m_hWnd, buffer, bufferSize); }

// The buffer holds length plus the terminator; the result uses the count actually copied, so text
// that shrank in between is not padded.
void CWnd::GetWindowText(CString& text) const {
    int length = ::GetWindowTextLength(m_hWnd);
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    int copied = ::GetWindowText(m_hWnd, buffer.data(), length + 1);
    text = CString(buffer.data(), copied);
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent) {
    return FromHandle(::SetParent(m_hWnd, newParent == nullptr ? nullptr : newParent->m_hWnd));
}

CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOTOWNER)); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }

BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

// The LONG_PTR result is cut to 32 bits; GetExStyle does the same.
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)); }

DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE)); }

namespace {

// Computes (style & ~remove) | add, e.g. style 0x30 with remove 0x10 and add 0x40 gives 0x60.
// Returns FALSE without writing when the window is null or nothing changes. Non-zero flags are
// added to a SetWindowPos call that neither moves, sizes, reorders nor activates.
BOOL ChangeStyle(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
    DWORD style = static_cast<DWORD>(GetWindowLongPtr(window, index));
    DWORD changed = (style & ~remove) | add;
    if (window == nullptr || changed == style) return FALSE;
    SetWindowLongPtr(window, index, static_cast<LONG_PTR>(changed));
    if (flags != 0)
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

}  // namespace

// ModifyStyle and ModifyStyleEx differ only in which window long they change.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return ChangeStyle(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    return ChangeStyle(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }

int CWnd::SetWindowRgn(HRGN region, BOOL redraw) { return ::SetWindowRgn(m_hWnd, region, redraw); }
