// Text colour, background and text output calls that draw nothing: the
// context keeps no text state here and TextOut answers TRUE without ink.
// The rasterised text calls replace this file and its source as a whole
// (the definitions are weak so that real ones win at link time).
#pragma once

#include "platform/WinGdi.h"

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
