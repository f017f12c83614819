// Drawn single-line text: the window text placed by TDA_* alignment bits
// (CZelTextAlign) in the client area; with a background colour set, the
// client area is filled with it first, else the parent shows through.
#pragma once

#include "controls/CZelControlWnd.h"
#include "controls/CZelTextAlign.h"
#include "platform/CString.h"

class CZelTextDraw : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelTextDraw)
public:
    static constexpr COLORREF kNoBackground = 0xFFFFFFFF;

    CZelTextDraw() : CZelTextDraw(TDA_LEFT | TDA_VCENTER) {}

    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetAlign(DWORD align);
    DWORD GetAlign() const { return m_align; }
    void SetBackground(COLORREF color);
    // Where the text goes in `client` when it measures `size`.
    RECT GetTextRect(const RECT& client, SIZE size) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelTextDraw"; }
    void OnPaintControl(HDC dc, const RECT& client) override;
    // The text as drawn (the window text here).
    virtual CString GetDrawnText() const;

    // A control that starts with alignment `align`.
    explicit CZelTextDraw(DWORD align) : m_align(align) {}

private:
    DWORD m_align;
    COLORREF m_background = kNoBackground;
};
