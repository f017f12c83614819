// Bitmaps of the drawing interface: memory bitmaps of 32 bits per pixel
// (blue, green, red and a fourth byte per pixel, rows top-down).
// The general object calls of WinGdi.h know them too: GetObject fills a
// BITMAP and DeleteObject deletes them.
#pragma once

#include "platform/WinTypes.h"

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

// A bitmap of width x height pixels; `bits` (may be null: all zero) holds
// width * height 32-bit pixels. Only one plane of 32 bits per pixel is
// supported; null for anything else or a size that is not positive.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
// Copies up to `size` bytes of the bitmap's pixels to `bits`; the count
// copied, 0 for an unknown handle.
LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
// The bitmap's description (bmBits: a DIB section's bits, null for other
// bitmaps); FALSE for an unknown handle.
BOOL GetBitmapInfo(HBITMAP bitmap, BITMAP* info);
// FALSE for an unknown or already deleted handle, the stock bitmap and a
// bitmap selected into a context.
BOOL DeleteBitmap(HBITMAP bitmap);
