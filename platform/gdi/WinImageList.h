// Image lists of the common controls: a row of equally sized images kept in
// 32-bit pixels, each with an optional mask (from a colour key or a mask
// bitmap), drawn into a context by index. Handles live in a table: a
// destroyed or made-up handle fails every call and is never dereferenced.
#pragma once

#include "platform/WinGdi.h"

struct ImageListState;
using HIMAGELIST = ImageListState*;

// Creation flags: the colour depth and whether the list keeps masks. Only
// lists of ILC_COLOR32 take the alpha byte of their images: a bitmap with
// any alpha byte other than zero is then blended pixel by pixel by its
// (straight, not premultiplied) alpha; other lists draw every unmasked
// pixel opaque. Without ILC_MASK masks and colour keys are ignored.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

// Drawing styles. ILD_NORMAL draws the list's background colour under the
// masked pixels (CLR_NONE: leaves them, as ILD_TRANSPARENT always does).
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

// Colours of ImageList_AddMasked / ImageList_SetBkColor: CLR_NONE and
// CLR_DEFAULT (WinGdiTypes.h).

// A list of images of cx by cy pixels with room for `initial` images, growing
// by `grow`. Null for sizes not above zero or a negative count.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Appends the images of `bitmap` (its width cut into cells of the list's
// width; a narrower rest is left out; rows past the list's height are left
// out, missing rows are transparent), with the mask of `mask` (null: none;
// its white pixels are transparent); index of the first, -1 on failure.
int ImageList_Add(HIMAGELIST list, HBITMAP bitmap, HBITMAP mask);
// Appends the images of `bitmap`; the pixels of colour `mask` become the
// transparent part (the bitmap itself is left as it is). Index of the first,
// -1 on failure.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask);
// Draws image `index` at (x, y) of the context (clip region and origins
// apply): ILD_TRANSPARENT leaves the masked pixels of the context as they
// are. FALSE for a bad list, index or context.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// The number of images; 0 for a bad list.
int ImageList_GetImageCount(HIMAGELIST list);
// Removes image `index`, or every image for -1.
BOOL ImageList_Remove(HIMAGELIST list, int index);
// The background colour ILD_NORMAL draws (CLR_NONE at first); returns the
// previous one, CLR_NONE for a bad list.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
COLORREF ImageList_GetBkColor(HIMAGELIST list);
