// Image lists: not drawn yet; every call fails.
#include "platform/gdi/WinImageList.h"

HIMAGELIST ImageList_Create(int, int, UINT, int, int) { return nullptr; }
BOOL ImageList_Destroy(HIMAGELIST) { return FALSE; }
int ImageList_Add(HIMAGELIST, HBITMAP, HBITMAP) { return -1; }
int ImageList_AddMasked(HIMAGELIST, HBITMAP, COLORREF) { return -1; }
BOOL ImageList_Draw(HIMAGELIST, int, HDC, int, int, UINT) { return FALSE; }
BOOL ImageList_GetIconSize(HIMAGELIST, int*, int*) { return FALSE; }
int ImageList_GetImageCount(HIMAGELIST) { return 0; }
BOOL ImageList_Remove(HIMAGELIST, int) { return FALSE; }
