// The bitmaps of this binary behind their handles: 32-bit pixels in memory.
// Handles come from a range of their own, far from the other drawing
// objects' handles, and are never reused, so a deleted handle stays invalid.
#pragma once

#include "platform/HandleTable.h"
#include "platform/PixelImage.h"
#include "platform/WinTypes.h"

class BitmapTable {
public:
    static BitmapTable& Get();

    BitmapTable() = default;
    BitmapTable(const BitmapTable&) = delete;
    BitmapTable& operator=(const BitmapTable&) = delete;

    // A null handle once the range is spent.
    HBITMAP Add(PixelImage image);
    // A copy of the bitmap's pixels; false for an unknown handle.
    bool Find(HBITMAP bitmap, PixelImage* image) const;
    bool Contains(HBITMAP bitmap) const;
    bool Remove(HBITMAP bitmap);

private:
    HandleTable<HBITMAP, PixelImage> m_bitmaps{0x7B000004, 4};
};
