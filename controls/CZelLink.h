// Skinned link: a static text that always reports clicks (STN_CLICKED, the
// same code as BN_CLICKED) and shows whether the pointer is over its text.
// The window system sends nothing when the pointer leaves a window, so the
// hover state ends on a move outside the text or on WM_MOUSELEAVE, which the
// link asks for (TrackMouseEvent) when the pointer comes over its text.
//
// The text is drawn in the link colour, or in the hover colour while
// hovered; a hovered link is underlined one pixel below the baseline of its
// text, across the text's width (a font that is underlined already draws
// its own line).
#pragma once

#include "controls/CZelStatic.h"

class CZelLink : public CZelStatic {
    DECLARE_DYNAMIC(CZelLink)
public:
    static constexpr COLORREF kLinkColor = 0xFF0000;   // blue
    static constexpr COLORREF kHoverColor = 0x0000FF;  // red

    CZelLink() { SetTextColor(kLinkColor); }

    BOOL IsHover() const { return m_hover ? TRUE : FALSE; }
    void SetHoverColor(COLORREF color);
    COLORREF GetHoverColor() const { return m_hoverColor; }
    // The colour the text is drawn in now.
    COLORREF GetDrawColor() const { return m_hover ? m_hoverColor : GetTextColor(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelLink"; }
    void OnClicked() override;
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    void SetHover(bool hover);
    bool FontIsUnderlined() const;

    bool m_hover = false;
    COLORREF m_hoverColor = kHoverColor;
};
