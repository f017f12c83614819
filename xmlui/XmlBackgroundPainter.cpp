/*
 * Keeps an image path and style and draws the image at the device context's origin; an empty path
 * paints nothing and returns FALSE.
 */
#include "xmlui/XmlBackgroundPainter.h"

#include "controls/CZelImagePainter.h"

void XmlBackgroundPainter::SetImage(const char* path, const CZelImageStyle& style) {
    m_path = path;
    m_style = style;
}

BOOL XmlBackgroundPainter::Paint(HDC dc) const {
    if (m_path.IsEmpty()) return FALSE;
    return CZelImagePainter::DrawCell(dc, 0, 0, m_path, m_style, 0);
}
