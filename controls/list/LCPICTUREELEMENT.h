// A picture of the image cache, shared by copies of the element, drawn at
// its own size; with the grayscale flag through a grey colour matrix.
#pragma once

#include <memory>

#include "controls/CZelImage.h"
#include "controls/list/LCELEMENT.h"

class LCPICTUREELEMENT : public LCELEMENT {
public:
    LCPICTUREELEMENT() : LCELEMENT(LCTYPE_PICTURE) {}

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    // The picture's size; (0, 0) while it is not ready.
    SIZE GetSize(HDC dc, const CZelListCtrl* list) const override;
    void Draw(HDC dc, const RECT& cell, COLORREF colorOverride, const CZelListCtrl* list) override;
    void Assign(const LCELEMENT& other) override;

    std::shared_ptr<CZelImage> m_image;
    BOOL m_grayscale = FALSE;
};
