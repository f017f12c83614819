// The bitmaps of this binary behind their handles: 32-bit pixels in memory.
// Handles come from a range of their own, far from the other drawing
// objects' handles, and are never reused, so a deleted handle stays invalid.
// A bitmap is selected into at most one memory context at a time; the stock
// bitmap (1 x 1, what a new memory context holds) into any number.
#pragma once

#include <memory>
#include <mutex>

#include "platform/HandleTable.h"
#include "platform/PixelImage.h"
#include "platform/WinTypes.h"
#include "platform/gdi/BitmapSurface.h"

class BitmapTable {
public:
    static BitmapTable& Get();

    BitmapTable();
    BitmapTable(const BitmapTable&) = delete;
    BitmapTable& operator=(const BitmapTable&) = delete;

    // A null handle once the range is spent.
    HBITMAP Add(PixelImage image);
    HBITMAP AddSurface(std::shared_ptr<BitmapSurface> surface);
    // A copy of the bitmap's pixels, rows top-down; false for an unknown handle.
    bool Find(HBITMAP bitmap, PixelImage* image) const;
    // The live pixels; null for an unknown handle.
    std::shared_ptr<BitmapSurface> Surface(HBITMAP bitmap) const;
    bool Contains(HBITMAP bitmap) const;
    // Not the stock bitmap, not a bitmap selected into a context.
    bool Remove(HBITMAP bitmap);

    HBITMAP StockBitmap() const { return m_stock; }
    // Marks `bitmap` as selected into `dc`; false when it is unknown or
    // already selected into another context.
    bool Select(HBITMAP bitmap, HDC dc);
    // Ends the selection of `bitmap` into `dc` (nothing when it is not).
    void Deselect(HBITMAP bitmap, HDC dc);

private:
    HandleTable<HBITMAP, std::shared_ptr<BitmapSurface>> m_bitmaps{0x7B000004, 4};
    mutable std::mutex m_selection;
    HBITMAP m_stock = nullptr;
};
