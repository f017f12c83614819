// A dialog box built from a dialog container descriptor (CTRL_TYPE_DIALOG):
// CDialog and XmlWnd. Its initialisation shapes it, creates its children
// from the descriptor, sets its caption and places it relative to the
// application's main window. Opened modally over an XML pop-up window, it
// makes that window defer a close until the dialog's loop ends.
#pragma once

#include "controls/CZelImageStyle.h"
#include "platform/CDialog.h"
#include "xmlui/XmlBackgroundPainter.h"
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
    // The background image by name, drawn by its style; repainted. The
    // descriptor's "BG" image is the first.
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

    // Besides the steps of CDialog: the icons ("BG" "icon") and the cursor
    // ("BG" "cursor"; the default cursor, the arrow, without one).
    BOOL OnInitDialog() override;
    // WM_SETCURSOR over the dialog shows its cursor (XmlWnd::HandleSetCursor);
    // WM_ERASEBKGND paints the background image by its style when there is
    // one that decodes (XmlBackgroundPainter), else erases as a dialog does.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT_PTR DoModal() override;
    // A modal loop over the dialog: it is disabled meanwhile.
    void BeginModalState() override;
    void EndModalState() override;

    const CString& GetTitleText() const { return m_titleText; }
    HCURSOR GetCursor() const { return m_cursor != nullptr ? m_cursor : m_defaultCursor; }
    const CString& GetBackgroundImage() const { return m_backgroundImage; }
    // How the background image is drawn: its style with the descriptor's
    // "BG" overrides (XmlImageStyle).
    const CZelImageStyle& GetBackgroundStyle() const { return m_backgroundStyle; }

private:
    DLGTEMPLATE MakeTemplate(CWnd* parent) const;
    void PlaceOverMainWindow();
    void NoteModalOwner();

    CString m_titleText;
    HCURSOR m_cursor = nullptr;
    HCURSOR m_defaultCursor = nullptr;
    CString m_backgroundImage;
    CZelImageStyle m_backgroundStyle;
    XmlBackgroundPainter m_backgroundPainter;
    CWnd* m_registryParent = nullptr;
    HWND m_modalOwner = nullptr;
    bool m_initFailed = false;
};
