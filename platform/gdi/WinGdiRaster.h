// Raster drawing of the stand-in: bitmaps of 32 bits per pixel, memory
// contexts that draw on them, brushes, pens, blits, blends and fills.
// Coordinates are logical: a context maps (x, y) to the device point
// (x - window origin + viewport origin), and every call draws only inside
// the selected bitmap and the context's clip region (device units). A
// window's context draws on its top-level window's surface, within the
// window's visible part (see WindowPixels.h). Sizes below zero fail (FALSE), as do unknown handles; nothing is
// ever written outside a bitmap.
#pragma once

#include "platform/WinGdiBitmap.h"
#include "platform/WinGdiTypes.h"

using HANDLE = void*;  // the same type as in WinUserTypes.h

// Stock objects (fonts: see WinGdi.h).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

// Object types and GetCurrentObject's kinds.
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_BITMAP = 7;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// Raster operations (BitBlt, StretchBlt, PatBlt).
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Stretch modes: every mode samples the nearest source pixel.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Device-independent bitmaps: only BI_RGB of 32 bits per pixel.
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    // Above zero: rows bottom-up in memory; below zero: top-down.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

// Alpha blending: Dst = Src * SCA / 255 + Dst * (1 - SrcAlpha * SCA / 255 / 255)
// for every channel, with SrcAlpha 255 unless AC_SRC_ALPHA (then the source
// is premultiplied by its alpha byte).
constexpr BYTE AC_SRC_OVER = 0x00;
constexpr BYTE AC_SRC_ALPHA = 0x01;

struct BLENDFUNCTION {
    BYTE BlendOp;
    BYTE BlendFlags;
    BYTE SourceConstantAlpha;
    BYTE AlphaFormat;
};

// Bitmaps. A compatible bitmap is all zero; null for sizes not above zero or
// beyond the largest picture. A DIB section hands out its live bits.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
// Copies scan lines of a bitmap as a 32-bit BI_RGB DIB of the bitmap's
// width: `count` lines from line `start`, where a bottom-up request
// (biHeight above zero) numbers the lines from the bottom row and lays them
// out bottom-up, and a top-down one (below zero) numbers them from the top
// row. Pixels are copied as stored. Returns the lines copied, 0 on failure
// (bad context, bitmap or header, `start` past the last line). With null
// `bits` fills the header instead (the bitmap as a bottom-up 32-bit DIB)
// and returns the bitmap's height.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT count, LPVOID bits, LPBITMAPINFO info, UINT usage);

// Brushes and pens. Pens of any width draw one pixel wide.
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);

// Origins and clipping.
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
// The region (device units) becomes the clip region; null removes it.
// Returns the new clip's kind, RGN_ERROR on failure.
int SelectClipRgn(HDC dc, HRGN region);
// Narrows the clip region to a logical rectangle; returns its kind.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// Every mode samples the nearest pixel: answers COLORONCOLOR, 0 on failure.
int SetStretchBltMode(HDC dc, int mode);

// Blits. Source pixels outside the source bitmap are not copied.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop);
// Copies the source pixels whose colour is not `transparent`, stretched.
BOOL TransparentBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparent);
// FALSE when the source rectangle leaves the source bitmap.
BOOL AlphaBlend(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BLENDFUNCTION blend);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// Fills and shapes with the context's brush and pen.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outline with the pen (right and bottom edges at right - 1 and bottom - 1),
// inside with the brush.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
// Draws from the current position up to, not including, (x, y).
BOOL LineTo(HDC dc, int x, int y);
// The colour set, CLR_INVALID outside the bitmap or clip region.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
