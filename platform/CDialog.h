// The framework's dialog box: a window of the dialog class with a modal loop
// (DoModal) or without one (Create). There are no dialog resources in this
// stand-in: a dialog box starts from a template that gives only its style
// and rectangle (by default an empty, hidden pop-up box at 0, 0, sized 0 x 0),
// and OnInitDialog builds and places its contents.
#pragma once

#include "platform/CWnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    static constexpr DWORD kDefaultStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Shows the dialog and runs its modal loop; the owner (the parent's
    // top-level window, else the main window) is disabled meanwhile and gets
    // the focus back afterwards.
    // Returns the EndDialog result, or -1 when the window could not be made
    // or WM_QUIT ended the loop (the quit request is posted again).
    virtual INT_PTR DoModal();
    // Uses `dialogTemplate` for the next DoModal.
    BOOL InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr);
    // Modeless dialog boxes.
    using CWnd::Create;
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr);

    // Ends the modal loop with `result` (or marks a modeless box ended).
    void EndDialog(int result);
    // TRUE sets the focus to the first tab stop as it is after
    // initialisation.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Dialog keys (Tab, Enter, Esc) of the box and its controls.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Also ends when EndDialog was called for the window itself.
    BOOL ContinueModal() override;

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    // Creates the window of the dialog class and initialises it.
    BOOL CreateDialogWindow(HWND owner, bool modal);
    // The window a modal box is owned by.
    HWND FindOwner() const;

    DLGTEMPLATE m_template;
};
