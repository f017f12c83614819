// Paints a window's background image into a context by its style: plain
// (BitBlt), keyed on the mask colour (TransparentBlt) or blended with the
// picture's own alpha and the style's alpha value (AlphaBlend). The image
// file is decoded once, on the first paint after it was set; the first
// frame (the style's first frame rectangle, else the first of `count`
// equal cells side by side) is drawn at the window's origin at its own size.
// Used by windows whose class draws no background of its own (XmlDialog).
#pragma once

#include <memory>

#include "controls/CZelImageStyle.h"
#include "platform/CString.h"
#include "platform/GdiplusBitmap.h"
#include "platform/WinGdi.h"

class XmlBackgroundPainter {
public:
    XmlBackgroundPainter() = default;
    ~XmlBackgroundPainter();
    XmlBackgroundPainter(const XmlBackgroundPainter&) = delete;
    XmlBackgroundPainter& operator=(const XmlBackgroundPainter&) = delete;

    // The image file (a path; "" for none) and how it is drawn.
    void SetImage(const char* path, const CZelImageStyle& style);
    // Draws the background into `dc`: FALSE when there is none to draw (no
    // image, a file that does not decode, a bad context).
    BOOL Paint(HDC dc);

private:
    // The picture as a 32-bit bitmap, premultiplied for blending; made once.
    bool MakeBitmap();
    RECT SourceRect() const;
    void Release();

    CString m_path;
    CZelImageStyle m_style;
    HBITMAP m_bitmap = nullptr;
    LONG m_width = 0;
    LONG m_height = 0;
    bool m_tried = false;
};
