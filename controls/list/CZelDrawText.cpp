/*
 * Keeps an optional GDI+ font and a wide copy of code page 949 text, and draws or measures that
 * text with the font. Both DrawWide and MeasureWide fail until SetGdiplusFont has made a font, and
 * SetWideText may be called in either order. Each object owns its font through unique_ptr, so
 * copying rebuilds a new font from the source font's LOGFONT instead of sharing it.
 */
#include "controls/list/CZelDrawText.h"

#include <cmath>

#include "platform/CodePage.h"

CZelDrawText::CZelDrawText(const CZelDrawText& other) : m_wideText(other.m_wideText) {
    if (other.m_gdiplusFont) SetGdiplusFont(&other.m_gdiplusFont->LogFont());
}

CZelDrawText& CZelDrawText::operator=(const CZelDrawText& other) {
    if (this == &other) return *this;
    m_wideText = other.m_wideText;
    // A source without a font leaves this object without one too, so HasGdiplusFont answers the
    // same for both.
    if (other.m_gdiplusFont) SetGdiplusFont(&other.m_gdiplusFont->LogFont()); else m_gdiplusFont.reset();
    return *this;
}

void CZelDrawText::SetGdiplusFont(const LOGFONT* logFont) {
    if (logFont == nullptr) {
        m_gdiplusFont.reset();
        return;
    }
    // The GDI+ font is built from the logical font alone, with no device context; a font whose
    // status is not Ok is dropped, so HasGdiplusFont stays false after a failed build.
    auto font = std::make_unique<Gdiplus::Font>(nullptr, logFont);
    if (font->GetLastStatus() == Gdiplus::Ok) m_gdiplusFont = std::move(font); else m_gdiplusFont.reset();
}

void CZelDrawText::SetWideText(const char* text) {
    m_wideText.clear();
    if (text == nullptr || *text == '\0') return;
    // The first call only counts the UTF-16 units including the terminator; 0 (a failed
    // conversion) or 1 (only the terminator) leaves the text empty.
    int length = MultiByteToWideChar(949, 0, text, -1, nullptr, 0);
    if (length <= 1) return;
    m_wideText.resize(static_cast<size_t>(length));
    MultiByteToWideChar(949, 0, text, -1, m_wideText.data(), length);
    m_wideText.resize(static_cast<size_t>(length - 1));  // without the terminator
}

Gdiplus::Status CZelDrawText::DrawWide(HDC dc, int x, int y, COLORREF color) const {
    if (!m_gdiplusFont) return Gdiplus::InvalidParameter;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::Color argb;
    argb.SetFromCOLORREF(color);
    Gdiplus::SolidBrush brush(argb);
    return graphics.DrawString(m_wideText.c_str(), static_cast<INT>(m_wideText.size()), m_gdiplusFont.get(),
                               Gdiplus::PointF(static_cast<Gdiplus::REAL>(x), static_cast<Gdiplus::REAL>(y)),
                               &brush);
}

BOOL CZelDrawText::MeasureWide(HDC dc, SIZE* size) const {
    if (!m_gdiplusFont || size == nullptr) return FALSE;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::RectF bounds;
    if (graphics.MeasureString(m_wideText.c_str(), static_cast<INT>(m_wideText.size()), m_gdiplusFont.get(),
                               Gdiplus::PointF(), &bounds) != Gdiplus::Ok)
        return FALSE;
    // Measured sizes are fractional and are rounded up, so a width of 37.2 becomes 38 and the text
    // is never clipped by a truncated extent.
    size->cx = static_cast<LONG>(std::ceil(bounds.Width));
    size->cy = static_cast<LONG>(std::ceil(bounds.Height));
    return TRUE;
}
