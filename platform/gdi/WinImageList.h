// Image lists of the common controls: a row of equally sized images kept in
// one bitmap, each with an optional mask made from a colour key, drawn
// into a context by index.
#pragma once

#include "platform/WinGdi.h"

struct ImageListState;
using HIMAGELIST = ImageListState*;

// Creation flags: the colour depth (every list keeps 32-bit pixels) and
// whether the list keeps masks.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

// Drawing styles.
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

// Colours of ImageList_AddMasked / ImageList_SetBkColor.
constexpr COLORREF CLR_NONE = 0xFFFFFFFFu;
constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

// A list of images of cx by cy pixels with room for `initial` images, growing
// by `grow`. Null for sizes not above zero.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Appends the images of `bitmap` (its width cut into cells of the list's
// width), with the mask of `mask` (null: none); index of the first, -1 on
// failure.
int ImageList_Add(HIMAGELIST list, HBITMAP bitmap, HBITMAP mask);
// Appends the images of `bitmap`; the pixels of colour `mask` become the
// transparent part. Index of the first, -1 on failure.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask);
// Draws image `index` at (x, y): ILD_TRANSPARENT leaves the masked pixels
// of the context as they are.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_Remove(HIMAGELIST list, int index);
