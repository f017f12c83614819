// A button made of four images of the list's image list from a base index:
// base normal, base + 1 hovered, base + 2 pressed, base + 3 disabled. While
// the current image is base + 3 the element ignores mouse states.
#pragma once

#include "controls/list/LCIMAGEELEMENT.h"

class LCBTNIMAGEELEMENT : public LCIMAGEELEMENT {
public:
    static constexpr int kHover = 1;
    static constexpr int kPressed = 2;
    static constexpr int kDisabled = 3;

    LCBTNIMAGEELEMENT() : LCIMAGEELEMENT(LCTYPE_BTNIMAGE) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    BOOL SetMouseState(int state) override;
    // The stored width and height.
    SIZE GetSize(HDC dc, const CZelListCtrl* list) const override;
    // Draws the current image.
    void Draw(HDC dc, const RECT& cell, COLORREF colorOverride, const CZelListCtrl* list) override;
    void Assign(const LCELEMENT& other) override;

    BOOL IsDisabled() const { return m_current == m_base + kDisabled ? TRUE : FALSE; }

    int m_current = -1;
    int m_base = -1;
    int m_width = 0;
    int m_height = 0;

protected:
    explicit LCBTNIMAGEELEMENT(int type) : LCIMAGEELEMENT(type) {}
};
