// Drawn tool tip: a small window that shows one text near a point. Made with
// Create it is a top-most pop-up owned by `owner`; as a child control (a
// window description) it shows inside its parent. ShowAt sizes it to its
// text (the text's extent plus kPadding and the frame on each side) and
// places its top left corner kOffsetY pixels below the point; Hide hides it.
// Face: the background, a one-pixel frame, the text.
#pragma once

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"

class CZelToolTip : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelToolTip)
public:
    static constexpr int kPadding = 3;
    static constexpr int kOffsetY = 20;
    static constexpr COLORREF kBackground = RGB(0xFF, 0xFF, 0xE1);
    static constexpr COLORREF kFrame = RGB(0x76, 0x76, 0x76);

    CZelToolTip() = default;

    // A hidden pop-up tip owned by `owner` (may be null).
    BOOL Create(CWnd* owner);

    // Shows `text` near `screenPoint`; FALSE without a window.
    BOOL ShowAt(POINT screenPoint, LPCSTR text);
    void Hide();
    CString GetTipText() const;
    // The window size for text of `size`.
    static SIZE GetWindowSize(SIZE size);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelToolTip"; }
    void OnPaintControl(HDC dc, const RECT& client) override;
};
