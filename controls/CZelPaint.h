// Small drawing steps the drawn controls share: solid fills and frames in a
// colour, single-line text and its measure. Every call leaves the context's
// selected objects as it found them.
#pragma once

#include "platform/WinGdiTypes.h"
#include "platform/WinTypes.h"

class CZelPaint {
public:
    // Fills `rect` with `color`.
    static void Fill(HDC dc, const RECT& rect, COLORREF color);
    // A one-pixel frame just inside `rect`.
    static void Frame(HDC dc, const RECT& rect, COLORREF color);
    // Draws `text` in `rect` with DrawText's `format`, in the context's font
    // and `color`, over what is there (the context's text colour and mode
    // are left as they were).
    static void Text(HDC dc, const char* text, const RECT& rect, UINT format, COLORREF color = RGB(0, 0, 0));
    // The extent of one line of `text` in the context's font ({0, 0} on failure).
    static SIZE MeasureText(HDC dc, const char* text);
    // The height of a line of the context's font (at least 1).
    static int LineHeight(HDC dc);
    // The same measures for a window's font, on a context of its own.
    static SIZE MeasureText(HWND window, HFONT font, const char* text);
    static int LineHeight(HWND window, HFONT font);
    // `rect` shrunk by `by` on each side (never inverted).
    static RECT Deflate(const RECT& rect, int by);
};
