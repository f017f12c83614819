// A skinned window built from a normal container descriptor
// (CTRL_TYPE_NORMAL): CZelWnd and XmlWnd. Tab moves the focus through its
// tab stops; its background may be its own, an image, or its parent's
// background under it ("BG" "buffer"). The drawn window is given image
// files: skin image names are resolved to their paths (XmlImageSystem), and
// the background image comes with its style (XmlImageStyle).
#pragma once

#include "controls/CZelWnd.h"
#include "xmlui/XmlWnd.h"

class XmlNormalWnd : public CZelWnd, public XmlWnd {
    DECLARE_DYNCREATE(XmlNormalWnd)
public:
    XmlNormalWnd() = default;

    // Title text: stored and repainted; 1.
    virtual LONG SetTitleText(const char* text);
    // Both set the background image (a bitmap handle or an image by name);
    // an image by name is drawn by its style with the descriptor's "BG"
    // overrides (XmlImageStyle).
    virtual void SetBackgroundBitmap(HBITMAP bitmap);
    virtual void SetBackgroundImage(const char* name);
    // A second image, drawn over the background in the caption bar
    // ("COORDCAPTION").
    virtual void SetSecondImage(const char* name);
    // Stores the cursor shown over the window and returns the previous one.
    virtual HCURSOR SetCursor(HCURSOR cursor);
    // Positions the window without changing its Z order.
    virtual void MoveWindow(int x, int y, int cx, int cy, UINT flags);
    using CWnd::MoveWindow;

    // A window of the class "ZelWnd" with the descriptor's styles, caption
    // (through the string tables) and rectangle placed in the parent; a
    // child window gets the descriptor's control identifier. `modalResult`
    // is not used.
    BOOL Create(CWnd* parent, INT_PTR* modalResult) override;
    using CZelWnd::Create;
    // Icons ("BG" "icon"), cursor ("BG" "cursor"), back buffer from "BG"
    // "buffer", then the focus to the first child.
    BOOL OnInitWindow() override;
    // WM_SETCURSOR over the window shows its cursor, else the default
    // processing's, else the arrow (XmlWnd::HandleSetCursor).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Tab: the focus goes to the next tab stop of this window (after the
    // focused child when it is a direct child with WS_TABSTOP); consumed.
    // A window without tab stops passes Tab on, to its parents.
    BOOL PreTranslateMessage(MSG* msg) override;
    void BeginModalState() override;
    void EndModalState() override;

    const CString& GetSecondImage() const { return m_secondImage; }
    HCURSOR GetCursor() const { return m_cursor; }

private:
    void SetUpBackBuffer();

    CString m_secondImage;
    HCURSOR m_cursor = nullptr;
    HWND m_parentWindow = nullptr;
};
