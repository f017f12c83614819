// Skinned static text: draws its window text with its font, aligned by its
// SS_LEFT / SS_CENTER / SS_RIGHT style and broken into lines at blanks, in
// its text colour over whatever lies behind it. With
// SS_NOTIFY a click sends STN_CLICKED to the parent.
#pragma once

#include "controls/CZelControlWnd.h"

class CZelStatic : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelStatic)
public:
    CZelStatic() = default;

    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The rectangle the text takes when drawn in the client area.
    RECT GetTextRect() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelStatic"; }
    void OnClicked() override;
    void OnPaintControl(HDC dc, const RECT& client) override;
    UINT GetDrawFormat() const;
    // Draws the window text in the client area in `color`.
    void DrawWindowText(HDC dc, const RECT& client, COLORREF color) const;
};
