/*
 * Draws a cached picture at its natural size, optionally through a grey colour matrix. Copies of
 * the element share the same picture object.
 */
#include "controls/list/LCPICTUREELEMENT.h"

#include "platform/gdi/GdiplusGraphics.h"

namespace {

// Luminance weights in every colour channel; alpha kept.
const Gdiplus::ColorMatrix kGreyMatrix = {{
    {0.299f, 0.299f, 0.299f, 0.0f, 0.0f},
    {0.587f, 0.587f, 0.587f, 0.0f, 0.0f},
    {0.114f, 0.114f, 0.114f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
}};

}  // namespace

SIZE LCPICTUREELEMENT::GetSize(HDC /*dc*/, const CZelListCtrl* /*list*/) const {
    // A picture that is not ready measures (0, 0), so layout treats it as empty.
    if (!m_image || !m_image->IsReady() || m_image->GetImage() == nullptr) return SIZE{0, 0};
    const Gdiplus::Bitmap* picture = m_image->GetImage();
    return SIZE{static_cast<LONG>(picture->GetWidth()), static_cast<LONG>(picture->GetHeight())};
}

void LCPICTUREELEMENT::Draw(HDC dc, const RECT& cell, COLORREF /*colorOverride*/, const CZelListCtrl* list) {
    if (!m_visible || !m_image || !m_image->IsReady() || m_image->GetImage() == nullptr) return;
    const SIZE size = GetSize(dc, list);
    POINT at{};
    GetPosition(&at, cell, size);
    Gdiplus::ImageAttributes attributes;
    if (m_grayscale) attributes.SetColorMatrix(&kGreyMatrix);
    Gdiplus::Graphics graphics(dc);
    // The cast is there because GDI+ DrawImage takes a non-const image.
    auto* picture = const_cast<Gdiplus::Bitmap*>(m_image->GetImage());
    // Source and destination have the same size, so the picture is not scaled.
    graphics.DrawImage(picture, Gdiplus::Rect(at.x, at.y, size.cx, size.cy), 0, 0, size.cx, size.cy,
                       Gdiplus::UnitPixel, m_grayscale ? &attributes : nullptr);
}

void LCPICTUREELEMENT::Assign(const LCELEMENT& other) {
    LCELEMENT::Assign(other);
    const auto* same = dynamic_cast<const LCPICTUREELEMENT*>(&other);
    if (same == nullptr) return;
    // Copying the shared pointer makes both elements refer to the same picture.
    m_image = same->m_image;
    m_grayscale = same->m_grayscale;
}
