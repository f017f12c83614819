// An image of the list control's image list, drawn transparently.
#pragma once

#include "controls/list/LCELEMENT.h"

class LCIMAGEELEMENT : public LCELEMENT {
public:
    LCIMAGEELEMENT() : LCELEMENT(LCTYPE_IMAGE) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    // The image list's icon size; (0, 0) without an image index or list.
    SIZE GetSize(HDC dc, const CZelListCtrl* list) const override;
    void Draw(HDC dc, const RECT& cell, COLORREF colorOverride, const CZelListCtrl* list) override;
    void Assign(const LCELEMENT& other) override;

    int m_image = -1;  // index in the list's image list; -1: none

protected:
    explicit LCIMAGEELEMENT(int type) : LCELEMENT(type) {}
    // Draws `image` of the list's image list transparently where an element
    // of `size` lies in `cell` (when visible, with an index of 0 or more and
    // an image list).
    void DrawImage(HDC dc, const RECT& cell, const CZelListCtrl* list, int image, SIZE size) const;
};
