// Drawn group box: a one-pixel frame around the client area whose top edge
// runs through the middle of the caption's line, and the caption (the window
// text) on that edge kCaptionIndent pixels from the left, with kCaptionGap
// pixels of background on each side of it. The inside is left as it is, so
// the parent shows through.
#pragma once

#include "controls/CZelControlWnd.h"

class CZelGroupBox : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelGroupBox)
public:
    static constexpr int kCaptionIndent = 8;
    static constexpr int kCaptionGap = 2;
    static constexpr COLORREF kFrame = RGB(0x9C, 0x9C, 0x9C);
    static constexpr COLORREF kBackground = RGB(0xF0, 0xF0, 0xF0);

    CZelGroupBox() = default;

    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The frame's top edge (client y) for a caption line `lineHeight` high.
    static int GetFrameTop(int lineHeight) { return lineHeight / 2; }
    // The caption's rectangle with its gaps, for a caption of `size` (empty
    // for an empty caption).
    static RECT GetCaptionRect(SIZE size);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelGroupBox"; }
    void OnPaintControl(HDC dc, const RECT& client) override;
};
