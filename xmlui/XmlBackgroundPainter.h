// Paints a window's background image into a context by its style (see
// CZelImagePainter: plain, keyed on the mask colour, or blended with the
// picture's own alpha and the style's alpha value): the first frame (the
// style's first frame rectangle, else the first of `count` equal cells
// side by side) at the window's origin at its own size. Used by windows
// whose class draws no background of its own (XmlDialog).
#pragma once

#include "controls/CZelImageStyle.h"
#include "platform/CString.h"
#include "platform/WinGdi.h"

class XmlBackgroundPainter {
public:
    // The image file (a path; "" for none) and how it is drawn.
    void SetImage(const char* path, const CZelImageStyle& style);
    // Draws the background into `dc`: FALSE when there is none to draw (no
    // image, a file that does not decode, a bad context).
    BOOL Paint(HDC dc) const;

private:
    CString m_path;
    CZelImageStyle m_style;
};
