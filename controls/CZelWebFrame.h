// A frame in place of an embedded web page: it keeps the address it was sent
// to (its window text) and shows it, without fetching anything. Face: a
// one-pixel frame; inside it an address bar (the text's line height plus
// 2 * kBarPadding high) with the address, a one-pixel separator under it in
// the frame colour, and the blank page below.
#pragma once

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"

class CZelWebFrame : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelWebFrame)
public:
    static constexpr int kBarPadding = 2;
    static constexpr int kTextIndent = 4;
    static constexpr COLORREF kFrame = RGB(0x7A, 0x7A, 0x7A);
    static constexpr COLORREF kBar = RGB(0xE8, 0xE8, 0xE8);
    static constexpr COLORREF kPage = RGB(0xFF, 0xFF, 0xFF);

    CZelWebFrame() = default;

    BOOL Create(LPCSTR address, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Goes to `address` (shown in the bar); repaints.
    void Navigate(LPCSTR address);
    CString GetLocationURL() const;
    // The address bar's rectangle (inside the frame) for a line `lineHeight` high.
    static RECT GetBarRect(const RECT& client, int lineHeight);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelWebFrame"; }
    void OnPaintControl(HDC dc, const RECT& client) override;
};
