// A dialog box built from a dialog container descriptor (CTRL_TYPE_DIALOG):
// CDialog and XmlWnd. Its initialisation shapes it, creates its children
// from the descriptor, sets its caption and places it relative to the
// application's main window. Opened modally over an XML pop-up window, it
// makes that window defer a close until the dialog's loop ends.
#pragma once

#include "platform/CDialog.h"
#include "xmlui/XmlWnd.h"

class XmlUISystem;

class XmlDialog : public CDialog, public XmlWnd {
    DECLARE_DYNCREATE(XmlDialog)
public:
    XmlDialog() = default;

    // Title text: stored and repainted; 1.
    virtual LONG SetTitleText(const char* text);
    // Stores the cursor shown over the dialog (the default cursor when
    // null) and returns the previous one.
    virtual HCURSOR SetCursor(HCURSOR cursor);
    // The background image by name; repainted.
    virtual void SetBackgroundImage(const char* name);
    // Positions the dialog without changing its Z order.
    virtual void MoveWindow(int x, int y, int cx, int cy, UINT flags);
    // The UI system the dialog's windows are registered with (shared).
    virtual XmlUISystem* GetUISystem() const;
    using CWnd::MoveWindow;

    // Modeless unless `modalResult` is given and the descriptor says
    // "modal": then the dialog runs its loop here and the EndDialog result
    // goes to *modalResult. Style, extended style and rectangle (placed in
    // the parent) come from the descriptor.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CDialog::Create;
    BOOL OnInitWindow() override;

    BOOL OnInitDialog() override;
    INT_PTR DoModal() override;
    // A modal loop over the dialog: it is disabled meanwhile.
    void BeginModalState() override;
    void EndModalState() override;

    const CString& GetTitleText() const { return m_titleText; }
    HCURSOR GetCursor() const { return m_cursor != nullptr ? m_cursor : m_defaultCursor; }
    const CString& GetBackgroundImage() const { return m_backgroundImage; }

private:
    DLGTEMPLATE MakeTemplate(CWnd* parent) const;
    void PlaceOverMainWindow();
    void NoteModalOwner();

    CString m_titleText;
    HCURSOR m_cursor = nullptr;
    HCURSOR m_defaultCursor = nullptr;
    CString m_backgroundImage;
    CWnd* m_registryParent = nullptr;
    HWND m_modalOwner = nullptr;
    bool m_initFailed = false;
};
