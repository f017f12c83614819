// Text drawn on a context: text and background colours, the background
// mode, the alignment of the reference point, and the calls that draw one
// line of text (code page 949 or UTF-16) in the context's font.
//
// A line's glyphs are the font's anti-aliased coverage in the text colour,
// blended over the pixels below (Porter-Duff OVER: the fourth byte of a
// pixel becomes coverage plus what it held times the rest, while fills leave
// it zero); each character advances by the whole
// pixels GetTextExtentPoint32 counts, so a drawn line is exactly as wide as
// it measures. In OPAQUE mode the line's cell (its width times the font's
// height) is first filled with the background colour. Underlined and
// struck-out fonts draw their strokes in the text colour across the line.
// Drawing is clipped to the bitmap and the clip region and goes through the
// origins like every raster call; a context without pixels draws nothing
// and succeeds.
#pragma once

#include "platform/WinGdiTypes.h"

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment: where the reference point lies on the line's cell.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;  // draw at, and advance, the current position
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

constexpr UINT GDI_ERROR = 0xFFFFFFFFu;

// Each Set call returns the previous value: CLR_INVALID (colours),
// 0 (mode) or GDI_ERROR (alignment) for a handle that is not a context or a
// mode other than OPAQUE and TRANSPARENT. New contexts draw black text on
// an OPAQUE white background, aligned TA_LEFT | TA_TOP.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

// One line at the reference point (x, y). FALSE for a negative length, a
// null text of some length, an invalid context or unreadable font files.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length);
// As TextOut; ETO_OPAQUE fills `rect` with the background colour first,
// ETO_CLIPPED keeps the text inside `rect`. `dx`, when given, holds the
// advance of each character (code page 949: of each byte, a double-byte
// character advancing by the sum of its two; UTF-16: of each code unit).
// Lengths above INT_MAX fail.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length, const INT* dx);

// Width and height of one line of UTF-16 text in the context's font.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size);
