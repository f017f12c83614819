// The framework's skinned window: a window of the class "ZelWnd" that paints
// its own background (an image by name, a bitmap, or a colour) and a title
// text, and keeps the font it is given (WM_SETFONT / WM_GETFONT).
//
// The stand-in rasterises nothing: painting selects the font, lays the title
// out with DrawText and validates the update region; erasing reports the
// background as painted whenever the window has one, so that the system does
// not erase it.
#pragma once

#include "controls/CZelImageStyle.h"
#include "platform/CString.h"
#include "platform/CWnd.h"
#include "platform/WinGdi.h"

class CZelWnd : public CWnd {
    DECLARE_DYNCREATE(CZelWnd)
public:
    static constexpr LPCSTR ClassName = "ZelWnd";
    static constexpr COLORREF NoColor = 0xFFFFFFFF;

    CZelWnd() = default;

    // Registers the class with this binary's instance (once): TRUE when it
    // is registered.
    static BOOL RegisterWindowClass();

    // Each repaints the window.
    void SetBackImage(const char* name);
    void SetBackBitmap(HBITMAP bitmap);
    void SetBackColor(COLORREF color);
    void SetTitle(const char* text);
    void SetTitlePosition(POINT position);
    // What the background is drawn from: an image and the offset of this
    // window in it (a window showing its parent's background there).
    void SetBackBuffer(const char* image, POINT offset);

    // How the background image is drawn (draw type, mask colour, alpha
    // value) and the regions it cuts out of the window.
    void SetBackImageStyle(const CZelImageStyle& style) { m_backImageStyle = style; }
    const CZelImageStyle& GetBackImageStyle() const { return m_backImageStyle; }
    const CString& GetBackImage() const { return m_backImage; }
    HBITMAP GetBackBitmap() const { return m_backBitmap; }
    COLORREF GetBackColor() const { return m_backColor; }
    const CString& GetTitle() const { return m_title; }
    POINT GetTitlePosition() const { return m_titlePosition; }
    const CString& GetBackBuffer() const { return m_backBuffer; }
    POINT GetBackBufferOffset() const { return m_backBufferOffset; }
    HFONT GetFont() const { return m_font; }
    bool HasBackground() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // TRUE when the background was painted (the window has one).
    virtual BOOL OnEraseBkgnd(HDC dc);
    // Paints the title in `dc`.
    virtual void OnPaint(HDC dc);

private:
    void Repaint();

    CString m_backImage;
    HBITMAP m_backBitmap = nullptr;
    COLORREF m_backColor = NoColor;
    CString m_backBuffer;
    POINT m_backBufferOffset{};
    CString m_title;
    POINT m_titlePosition{};
    HFONT m_font = nullptr;
    CZelImageStyle m_backImageStyle;
};
