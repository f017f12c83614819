// The text state of a context that the drawn controls set before they draw
// text: text colour, background colour and background mode, and TextOut.
// Kept aside by context handle until text is rasterised by the context
// itself; drawing text puts no pixels yet.
#pragma once

#include "platform/WinGdiTypes.h"

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Each returns the previous value (CLR_INVALID / 0 for a null context).
// A context starts with black text on white, OPAQUE.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
// Code page 949 text at (x, y); FALSE for a null context or text, or a
// negative length.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
