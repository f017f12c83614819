// The framework's skinned window: a window of the class "ZelWnd" that paints
// its own background and a title text, and keeps the font it is given
// (WM_SETFONT / WM_GETFONT).
//
// The background is drawn when the window is erased (WM_ERASEBKGND, which
// then reports it painted), in layers: the back colour over the client area;
// the back buffer, the part of its image under this window (the image drawn
// at minus the buffer offset: a window showing its parent's background);
// the back bitmap at the top left corner; the background image (its first
// cell) at the top left corner by its image style, at its own size. WM_PAINT
// draws the title at its position in the window's font and title colour.
// WM_PRINTCLIENT paints into the context in wParam the same way, erasing
// first when lParam has PRF_ERASEBKGND. The window's shape (regions of its
// image) is set by whoever builds the window, with SetWindowRgn.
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
    void SetTitleColor(COLORREF color);
    COLORREF GetTitleColor() const { return m_titleColor; }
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
    // Draws the background into `dc`: TRUE when the window has one.
    virtual BOOL OnEraseBkgnd(HDC dc);
    // Paints the title in `dc`.
    virtual void OnPaint(HDC dc);

private:
    void Repaint();
    void DrawBackBitmap(HDC dc) const;
    void DrawBackBuffer(HDC dc, const RECT& client) const;

    CString m_backImage;
    HBITMAP m_backBitmap = nullptr;
    COLORREF m_backColor = NoColor;
    CString m_backBuffer;
    POINT m_backBufferOffset{};
    CString m_title;
    POINT m_titlePosition{};
    COLORREF m_titleColor = 0x000000;
    HFONT m_font = nullptr;
    CZelImageStyle m_backImageStyle;
};
