// Base of the framework's drawn controls: a child window of a window class of
// the control's own (registered on first use; the object answers its
// messages through the framework's window procedure), the font its parent
// gives it, press-and-release click tracking, painting through BeginPaint,
// and the WM_COMMAND notifications it sends its parent. WM_PRINTCLIENT
// paints the client area into the context in wParam with the same code as
// WM_PAINT (renderers and tests paint a control into a memory context).
#pragma once

#include "controls/CZelImageStyle.h"
#include "platform/CWnd.h"
#include "platform/WinGdi.h"

class CZelControlWnd : public CWnd {
    DECLARE_DYNAMIC(CZelControlWnd)
public:
    CZelControlWnd() = default;

    // Creates the control as a child window of `parent` with identifier `id`
    // (WS_CHILD is added to `style`). FALSE when the object already has a
    // window, the parent is not a window, or creation fails.
    BOOL CreateControl(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id, LPCSTR text = "");

    // The font given with WM_SETFONT (null: the system font).
    HFONT GetFont() const { return m_font; }
    // Whether the left button went down on the control and is not up yet.
    BOOL IsPressed() const { return m_pressed ? TRUE : FALSE; }
    // Number of WM_PAINT messages the control has painted.
    int GetPaintCount() const { return m_paintCount; }
    // How the control's face image is drawn (its description's draw type,
    // mask colour, alpha value, cells and regions).
    void SetImageStyle(const CZelImageStyle& style) { m_imageStyle = style; }
    const CZelImageStyle& GetImageStyle() const { return m_imageStyle; }
    // Colour of the control's text (black unless set); repaints.
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    // Paints the client area into `dc` as WM_PAINT would (the control's font
    // selected, the context's state restored). FALSE for a null context or
    // a control without a window.
    BOOL PaintInto(HDC dc);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Creates a window of the control's class with exactly `style` under
    // `parent` (the parent of a child, else the owner).
    BOOL CreateOfClass(DWORD exStyle, DWORD style, const RECT& rect, HWND parent, UINT id, LPCSTR text);
    // Name of the window class the control registers and creates.
    virtual LPCSTR GetControlClassName() const = 0;
    // A press and a release of the left button inside the enabled control.
    virtual void OnClicked() {}
    // Paints the client area; the control's font is selected into `dc`.
    virtual void OnPaintControl(HDC dc, const RECT& client);
    // Sends WM_COMMAND (identifier, code) with this window to the parent.
    void NotifyParent(WORD code) const;
    // Whether a point in client coordinates lies in the client area.
    BOOL IsInClient(POINT point) const;
    // Ends a press without a click (the button state goes back to normal).
    void CancelPress();
    // Asks the window system for WM_MOUSELEAVE when the pointer leaves.
    void TrackMouseLeave() const;

private:
    void OnButtonDown();
    void OnButtonUp(LPARAM lParam);
    void Paint();
    void PaintParentBackground(HDC dc) const;

    HFONT m_font = nullptr;
    bool m_pressed = false;
    int m_paintCount = 0;
    COLORREF m_textColor = 0x000000;
    CZelImageStyle m_imageStyle;
};
