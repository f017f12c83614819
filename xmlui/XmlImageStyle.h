// How the drawn controls are to draw a skin image, made from the image's
// description (XmlImageInfo) and, for a window's background or a control's
// face, from the descriptor's "BG" element.
//
// The image's own description comes first:
// - draw type: its "drawtype"; none given (0) draws TRANSPARENT when the
//   image names a mask colour, else OPAQUE;
// - a TRANSPARENT image without a mask colour is keyed on magenta
//   (0xFF00FF), the colour key of the skins (window shapes use it too);
// - alpha value as described, 0 (no "alphavalue") counting as 255: an
//   ALPHABLEND image without one is drawn by its pixels' own alpha;
// - count, delay, frame and region rectangles as described.
// "BG" then overrides, each only when given (non-zero):
// - "bkmode" replaces the draw type (with the TRANSPARENT rule above);
// - "alphablend" replaces the alpha value (its low byte). It does not turn
//   blending on by itself: the window's own translucency is its layered
//   alpha (XmlWnd::ApplyShape), and an opaque image stays opaque.
// An image name that is not registered (a file named directly) has the
// default style with the "BG" overrides.
#pragma once

#include "controls/CZelImageStyle.h"
#include "xmlui/XmlDescriptorProperty.h"
#include "xmlui/XmlImageInfo.h"

class XmlImageStyle {
public:
    static constexpr COLORREF kKeyColor = 0xFF00FF;

    // The style of the image as described; the default style without one.
    static CZelImageStyle FromInfo(const XmlImageInfo* info);
    // The style of a registered image by name (XmlImageSystem).
    static CZelImageStyle FromName(const char* name);
    // The style of the descriptor's "BG" image with the "BG" overrides.
    static CZelImageStyle FromBackground(const XmlDescriptorProperty& property);
    // `name`'s style with the "BG" overrides of `property` (a background
    // image set later, by name, keeps the descriptor's overrides).
    static CZelImageStyle FromBackground(const XmlDescriptorProperty& property, const char* name);

private:
    // Fills in the implied draw type and mask colour.
    static void Complete(CZelImageStyle* style);
};
