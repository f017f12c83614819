// The drawing interface of the stand-in, as far as the code above measures
// and shapes windows: device contexts, fonts, text measurement and regions.
// Raster drawing on memory contexts is in gdi/WinGdiRaster.h; text is not
// drawn yet. Text is measured with FreeType from the Nanum
// Gothic font files (see FontEngine), whatever face a logical font names, so
// that measurements are the same on every machine.
#pragma once

#include "platform/WinGdiTypes.h"
#include "platform/WinUserTypes.h"
#include "platform/gdi/WinGdiRaster.h"
#include "platform/gdi/WinGdiTextState.h"

// Stock objects.
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// Object types.
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_REGION = 8;
constexpr DWORD OBJ_MEMDC = 10;

// Font weights and character sets.
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE HANGUL_CHARSET = 129;

// Region combination modes and region kinds.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// Device contexts. A window's context (GetDC; null for the screen) and a
// memory context start with SYSTEM_FONT selected.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Selects a font, brush, pen or bitmap into a context and returns the one it
// had; a region becomes the clip region (returns its kind). Null on failure:
// a bitmap goes only into a memory context and into one at a time.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
HGDIOBJ GetStockObject(int index);
DWORD GetObjectType(HGDIOBJ object);
// Stock objects, objects (bitmaps too) selected into a context and a
// window's region are not deleted (FALSE).
BOOL DeleteObject(HGDIOBJ object);
// Fonts: copies the LOGFONT (size at least sizeof(LOGFONT)); returns bytes
// written. With a null buffer returns the size needed.
int GetObject(HGDIOBJ object, int size, LPVOID buffer);

HFONT CreateFontIndirect(const LOGFONT* logFont);

// Text measurement of code page 949 text with the context's font. FALSE when
// the font files cannot be read (FontEngine::LastError tells why).
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics);
// Lines break at "\r\n", "\n" and "\r" unless DT_SINGLELINE; DT_WORDBREAK
// also breaks between words (at blanks) that would pass the right edge; a
// word wider than the rectangle stays whole. '&' marks a mnemonic unless
// DT_NOPREFIX ("&&" is one '&'). DT_CALCRECT sets the rectangle's right and
// bottom to the text's extent. Nothing is drawn; returns the text height
// (with DT_VCENTER or DT_BOTTOM, the offset of the text's bottom from the
// rectangle's top), 0 on failure. A negative length means a zero-terminated
// text.
int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);

// Regions: lists of rectangles.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL EqualRgn(HRGN region1, HRGN region2);
