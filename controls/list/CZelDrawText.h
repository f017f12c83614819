// The text-drawing part of text elements: an optional font of the imaging
// library (GDI+) and the element's text as wide characters for it. Without
// that font the element draws its text with the plain text calls.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/GdiplusGraphics.h"

class CZelDrawText {
public:
    CZelDrawText() = default;
    CZelDrawText(const CZelDrawText& other);
    CZelDrawText& operator=(const CZelDrawText& other);
    virtual ~CZelDrawText() = default;

    // Takes a GDI+ font made from `logFont` (null: none).
    void SetGdiplusFont(const LOGFONT* logFont);
    bool HasGdiplusFont() const { return m_gdiplusFont != nullptr; }
    const Gdiplus::Font* GetGdiplusFont() const { return m_gdiplusFont.get(); }

    // The wide copy of code page 949 text.
    void SetWideText(const char* text);
    const std::u16string& GetWideText() const { return m_wideText; }

    // Draws the wide text with GDI+ at (x, y) in `color`.
    Gdiplus::Status DrawWide(HDC dc, int x, int y, COLORREF color) const;
    // The wide text's extent in the GDI+ font; FALSE when it cannot be had.
    BOOL MeasureWide(HDC dc, SIZE* size) const;

private:
    std::unique_ptr<Gdiplus::Font> m_gdiplusFont;
    std::u16string m_wideText;
};
