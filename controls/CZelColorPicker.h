// Drawn colour picker: a grid of colour swatches, kColumns a row, filling the
// client area (each cell client-width / kColumns wide and client-height /
// rows high). A swatch is its cell shrunk by one pixel; the pixel ring around
// it shows the background, or the selection colour around the selected one.
// A click on a swatch selects it, repaints and sends WM_COMMAND
// CPN_SELCHANGE to the parent when the selection changed.
#pragma once

#include <vector>

#include "controls/CZelControlWnd.h"

class CZelColorPicker : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelColorPicker)
public:
    static constexpr WORD CPN_SELCHANGE = 1;
    static constexpr int kColumns = 8;
    static constexpr COLORREF kBackground = RGB(0xF0, 0xF0, 0xF0);
    static constexpr COLORREF kSelection = RGB(0x00, 0x00, 0x00);

    CZelColorPicker();

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Replaces the swatches (the selection goes); repaints.
    void SetPalette(const std::vector<COLORREF>& colors);
    const std::vector<COLORREF>& GetPalette() const { return m_colors; }

    // The selected swatch, -1 for none.
    int GetSelectedIndex() const { return m_selected; }
    // Its colour, CLR_INVALID (0xFFFFFFFF) for none.
    COLORREF GetSelectedColor() const;
    // Selects the first swatch of that colour (none when no swatch has it).
    void SetSelectedColor(COLORREF color);

    // The cell of swatch `index` in client coordinates (empty outside the palette).
    RECT GetCellRect(int index) const;
    // The swatch under a client point, -1 for none.
    int HitTest(POINT point) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelColorPicker"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    int Rows() const;
    void Select(int index, bool notify);

    std::vector<COLORREF> m_colors;
    int m_selected = -1;
};
