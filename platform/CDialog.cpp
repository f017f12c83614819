/*
 * Implements dialog boxes as windows of the dialog class. The constructors and InitModalIndirect
 * only store a template and parent. CreateDialogWindow makes the window and sends WM_INITDIALOG,
 * and DoModal wraps it with owner disabling, the modal loop and teardown. A modal box can end two
 * ways: EndDialog ends the framework loop, and ContinueModal also polls the window's ended mark.
 * So an end requested through the window itself still stops the loop, with its result in
 * m_nModalResult.
 */
#include "platform/CDialog.h"

#include "platform/CWinThread.h"
#include "platform/WinUserDetail.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

// The default template has kDefaultStyle, no extended style, no items, origin 0, 0 and size 0 x 0.
DLGTEMPLATE DefaultTemplate() { return DLGTEMPLATE{CDialog::kDefaultStyle, 0, 0, 0, 0, 0, 0}; }

}  // namespace

CDialog::CDialog() : m_template(DefaultTemplate()) {}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_pParentWnd(parent), m_template(DefaultTemplate()) {}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent) {
    if (dialogTemplate == nullptr) return FALSE;
    m_template = *dialogTemplate;
    m_pParentWnd = parent;
    return TRUE;
}

HWND CDialog::FindOwner() const {
    // Without a parent, the main window is used; the owner is the root window above it.
    CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (parent == nullptr || parent->m_hWnd == nullptr) return nullptr;
    return ::GetAncestor(parent->m_hWnd, GA_ROOT);
}

BOOL CDialog::CreateDialogWindow(HWND owner, bool modal) {
    // A modal box is shown by its loop, once the queue is idle.
    DWORD style = modal ? (m_template.style & ~WS_VISIBLE) : m_template.style;
    if (!CreateEx(m_template.dwExtendedStyle, WC_DIALOG, nullptr, style, m_template.x, m_template.y, m_template.cx,
                  m_template.cy, owner, nullptr, nullptr))
        return FALSE;
    // The ended mark is reset for the new handle, so ContinueModal does not act on a mark left for
    // the same handle.
    winuser::ResetDialogEnded(m_hWnd);
    // The handle is kept because a WM_INITDIALOG handler may destroy the window, which IsWindow
    // then detects.
    HWND window = m_hWnd;
    BOOL focusFirst = static_cast<BOOL>(SendMessage(WM_INITDIALOG, 0, 0));
    if (!::IsWindow(window)) return FALSE;
    // A TRUE result from OnInitDialog moves the focus to the first tab stop.
    if (focusFirst) {
        HWND first = ::GetNextDlgTabItem(window, nullptr, FALSE);
        if (first != nullptr) ::SetFocus(first);
    }
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    HWND owner = FindOwner();
    // Only an owner that was enabled is disabled and later re-enabled, so an owner already
    // disabled stays disabled.
    bool enableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    if (enableOwner) ::EnableWindow(owner, FALSE);
    // -1 stays the result unless the loop or ContinueModal stores another.
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    if (CreateDialogWindow(owner, true)) {
        // If initialisation already cleared the flag, the loop is not entered.
        if (m_nFlags & WF_CONTINUEMODAL) RunModalLoop(MLF_SHOWONIDLE);
        if (m_hWnd != nullptr)
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    if (enableOwner) ::EnableWindow(owner, TRUE);
    // The keyboard goes back to the owner, as it had it before the box.
    HWND focus = ::GetFocus();
    // The focus moves back only when it is on the box, on one of its children, or nowhere.
    if (owner != nullptr && m_hWnd != nullptr && (focus == nullptr || focus == m_hWnd || ::IsChild(m_hWnd, focus)))
        ::SetFocus(owner);
    // A box that deletes itself when its window goes is gone after
    // DestroyWindow: take the result first.
    const int result = m_nModalResult;
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDHelp = templateId;
    m_pParentWnd = parent;
    return CreateDialogWindow(parent == nullptr ? nullptr : parent->m_hWnd, false);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent) {
    if (dialogTemplate == nullptr) return FALSE;
    m_template = *dialogTemplate;
    m_pParentWnd = parent;
    return CreateDialogWindow(parent == nullptr ? nullptr : parent->m_hWnd, false);
}

void CDialog::EndDialog(int result) {
    EndModalLoop(result);
    // The window-level end is also marked, which ContinueModal reads and which a modeless box
    // without a framework loop relies on.
    if (m_hWnd != nullptr) ::EndDialog(m_hWnd, result);
}

BOOL CDialog::ContinueModal() {
    INT_PTR result = 0;
    if (m_hWnd != nullptr && winuser::IsDialogEnded(m_hWnd, &result)) {
        m_nModalResult = static_cast<int>(result);
        m_nFlags &= ~WF_CONTINUEMODAL;
    }
    return CWnd::ContinueModal();
}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The BOOL from OnInitDialog becomes the message result that CreateDialogWindow reads to
    // decide on focus.
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only button clicks from IDOK and IDCANCEL are handled here; everything else goes to CWnd.
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (msg == nullptr || m_hWnd == nullptr) return FALSE;
    // Only keyboard messages go to IsDialogMessage, so mouse and other messages reach normal
    // dispatch.
    bool keyboard = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    return keyboard && ::IsDialogMessage(m_hWnd, msg);
}
