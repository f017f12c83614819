// The image list calls over a table of lists.
#include "platform/gdi/WinImageList.h"

#include <memory>

#include "platform/BitmapTable.h"
#include "platform/HandleTable.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/RasterTarget.h"

namespace {

using ImageLists = HandleTable<HIMAGELIST, std::shared_ptr<ImageList>>;

// A function-local static, so the table is built on the first call and shared by every call in
// this file.
ImageLists& Lists() {
    static ImageLists lists(0x7C000004, 4);
    return lists;
}

// Null for a null handle and for any handle the table does not hold, such as one already
// destroyed. The returned shared_ptr keeps the list alive for the caller while it works.
std::shared_ptr<ImageList> Find(HIMAGELIST handle) {
    std::shared_ptr<ImageList> list;
    if (handle == nullptr || !Lists().Find(handle, &list)) return nullptr;
    return list;
}

// Shared path of both add calls. key is CLR_NONE for ImageList_Add, and the colour key for
// ImageList_AddMasked, which passes no mask bitmap.
int AddImages(HIMAGELIST handle, HBITMAP bitmap, HBITMAP mask, COLORREF key) {
    std::shared_ptr<ImageList> list = Find(handle);
    // Looked up before the list is checked. A failure of either lookup gives -1 with nothing
    // added.
    std::shared_ptr<BitmapSurface> image = BitmapTable::Get().Surface(bitmap);
    if (list == nullptr || image == nullptr) return -1;
    std::shared_ptr<BitmapSurface> maskImage;
    // The assignment runs only for a non-null mask handle. A null mask leaves maskImage empty, so
    // Add gets a null mask pointer, while an unknown mask handle fails the whole add.
    if (mask != nullptr && (maskImage = BitmapTable::Get().Surface(mask)) == nullptr) return -1;
    // A mask that is the image itself is read from a copy.
    if (maskImage == image) maskImage = std::make_shared<BitmapSurface>(*image);
    // Add gets raw pointers. image and maskImage, including the copy made above, stay alive
    // through the call because these shared_ptrs hold them.
    return list->Add(ImageList::Source{image.get(), maskImage.get(), key});
}

}  // namespace

// Rejects non-positive sizes, negative counts and cells above PixelImage::kMaxPixels. The product
// is taken in unsigned 64-bit, so 70000 by 70000 (4.9e9 pixels) is compared correctly rather than
// overflowing int first.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (cx <= 0 || cy <= 0 || initial < 0 || grow < 0) return nullptr;
    if (static_cast<unsigned long long>(cx) * static_cast<unsigned long long>(cy) > PixelImage::kMaxPixels)
        return nullptr;
    return Lists().Add(std::make_shared<ImageList>(cx, cy, flags));
}

// TRUE only when the table removed the handle. A null handle is refused before the table is asked.
BOOL ImageList_Destroy(HIMAGELIST list) { return list != nullptr && Lists().Remove(list) ? TRUE : FALSE; }

int ImageList_Add(HIMAGELIST list, HBITMAP bitmap, HBITMAP mask) { return AddImages(list, bitmap, mask, CLR_NONE); }

int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask) {
    return AddImages(list, bitmap, nullptr, mask);
}

// The context is opened into a RasterTarget before drawing, and a bad list or context gives FALSE
// with nothing drawn. Only the ILD_TRANSPARENT bit of style is read; any other bits draw as
// ILD_NORMAL.
BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style) {
    std::shared_ptr<ImageList> list = Find(handle);
    RasterTarget target;
    if (list == nullptr || !target.Open(dc)) return FALSE;
    return list->Draw(index, target, x, y, (style & ILD_TRANSPARENT) != 0) ? TRUE : FALSE;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    std::shared_ptr<ImageList> list = Find(handle);
    // Both out pointers must be non-null. On failure neither is written.
    if (list == nullptr || cx == nullptr || cy == nullptr) return FALSE;
    *cx = list->Width();
    *cy = list->Height();
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
    std::shared_ptr<ImageList> list = Find(handle);
    return list != nullptr ? list->Count() : 0;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
    std::shared_ptr<ImageList> list = Find(handle);
    return list != nullptr && list->Remove(index) ? TRUE : FALSE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF color) {
    std::shared_ptr<ImageList> list = Find(handle);
    // CLR_NONE for an unknown handle, the same value a fresh list holds as its background.
    return list != nullptr ? list->SetBackground(color) : CLR_NONE;
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
    std::shared_ptr<ImageList> list = Find(handle);
    return list != nullptr ? list->Background() : CLR_NONE;
}
