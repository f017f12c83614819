// The imaging library's drawing: not drawn yet; every call fails.
#include "platform/gdi/GdiplusGraphics.h"

namespace Gdiplus {

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput*, void*) {
    if (token != nullptr) *token = 1;
    return Ok;
}
void GdiplusShutdown(ULONG_PTR) {}

Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags, ColorAdjustType) {
    if (matrix == nullptr) return InvalidParameter;
    m_matrix = *matrix;
    m_hasMatrix = true;
    return Ok;
}
Status ImageAttributes::ClearColorMatrix(ColorAdjustType) {
    m_hasMatrix = false;
    return Ok;
}

Status SolidBrush::GetColor(Color* color) const {
    if (color == nullptr) return InvalidParameter;
    *color = m_color;
    return Ok;
}
Status SolidBrush::SetColor(const Color& color) {
    m_color = color;
    return Ok;
}

Font::Font(HDC, HFONT font) {
    if (GetObject(font, sizeof(m_logFont), &m_logFont) == 0) m_status = InvalidParameter;
}
Font::Font(HDC, const LOGFONT* logFont) {
    if (logFont == nullptr) m_status = InvalidParameter; else m_logFont = *logFont;
}
Status Font::GetLogFontA(const void*, LOGFONT* logFont) const {
    if (logFont == nullptr) return InvalidParameter;
    *logFont = m_logFont;
    return m_status;
}

Graphics::Graphics(HDC dc) : m_dc(dc) {}
Graphics* Graphics::FromHDC(HDC dc) { return new Graphics(dc); }
Status Graphics::DrawImage(Bitmap*, INT, INT) { return GenericError; }
Status Graphics::DrawImage(Bitmap*, INT, INT, INT, INT) { return GenericError; }
Status Graphics::DrawImage(Bitmap*, const Rect&, INT, INT, INT, INT, Unit, const ImageAttributes*) {
    return GenericError;
}
Status Graphics::DrawString(const WCHAR*, INT, const Font*, const PointF&, const Brush*) { return GenericError; }
Status Graphics::DrawString(const WCHAR*, INT, const Font*, const RectF&, const void*, const Brush*) {
    return GenericError;
}
Status Graphics::MeasureString(const WCHAR*, INT, const Font*, const PointF&, RectF*) const { return GenericError; }

}  // namespace Gdiplus
