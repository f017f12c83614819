/*
 * Sizes an element to the list's icon size and draws it through DrawImage, which derived button
 * images reuse with their own index and stored size.
 */
#include "controls/list/LCIMAGEELEMENT.h"

#include "controls/list/CZelListCtrl.h"
#include "platform/gdi/WinImageList.h"

SIZE LCIMAGEELEMENT::GetSize(HDC /*dc*/, const CZelListCtrl* list) const {
    SIZE size{0, 0};
    HIMAGELIST images = list != nullptr ? list->GetImageList() : nullptr;
    // Without an image index or an image list, the size is (0, 0).
    if (m_image < 0 || images == nullptr) return size;
    int cx = 0;
    int cy = 0;
    // A failed icon-size query also gives (0, 0).
    if (!ImageList_GetIconSize(images, &cx, &cy)) return size;
    return SIZE{cx, cy};
}

void LCIMAGEELEMENT::Draw(HDC dc, const RECT& cell, COLORREF /*colorOverride*/, const CZelListCtrl* list) {
    // The qualified call keeps the icon size even when a derived class overrides GetSize.
    DrawImage(dc, cell, list, m_image, LCIMAGEELEMENT::GetSize(dc, list));
}

void LCIMAGEELEMENT::DrawImage(HDC dc, const RECT& cell, const CZelListCtrl* list, int image, SIZE size) const {
    HIMAGELIST images = list != nullptr ? list->GetImageList() : nullptr;
    // A hidden element, a negative index or a missing image list draws nothing.
    if (!m_visible || image < 0 || images == nullptr) return;
    POINT at{};
    GetPosition(&at, cell, size);
    ImageList_Draw(images, image, dc, at.x, at.y, ILD_TRANSPARENT);
}

void LCIMAGEELEMENT::Assign(const LCELEMENT& other) {
    LCELEMENT::Assign(other);
    if (const auto* same = dynamic_cast<const LCIMAGEELEMENT*>(&other)) m_image = same->m_image;
}
