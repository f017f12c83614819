// One laid-out piece of a format description: a text item (or the part of it
// that fits on one line) or an image item, with where it lies and how it is
// drawn.
#pragma once

#include "platform/CString.h"
#include "platform/WinGdiTypes.h"
#include "platform/WinTypes.h"

struct CZelFormatRun {
    static constexpr COLORREF NoColor = 0xFFFFFFFF;

    int item = 0;      // index of the item in the description
    CString type;      // "TEXT", "LINK", "LINKIMAGE" or "IMAGE"
    CString text;      // text items: the text of this piece
    CString image;     // image items: the image
    LONG cell = 0;     // image items: the cell drawn ("index") of a strip of
    LONG cells = 0;    // "count" equal cells side by side (0 or 1: the whole image)
    CString target;    // links: what a click reports
    RECT rect{};       // in the control's client coordinates
    COLORREF textColor = NoColor;   // NoColor: the control's text colour
    COLORREF hoverColor = NoColor;  // links under the pointer
    LONG bkMode = 0;
    HFONT font = nullptr;  // owned by the layout

    bool IsImage() const { return type == "LINKIMAGE" || type == "IMAGE"; }
    bool IsLink() const { return type == "LINK" || type == "LINKIMAGE"; }
};
