#include "platform/BitmapTable.h"

#include <utility>

// Never destroyed: bitmaps may still be drawn or deleted from code that runs
// while the binary's static objects are being destroyed at exit.
BitmapTable& BitmapTable::Get() {
    static BitmapTable* table = new BitmapTable;
    return *table;
}

HBITMAP BitmapTable::Add(PixelImage image) { return m_bitmaps.Add(std::move(image)); }

bool BitmapTable::Find(HBITMAP bitmap, PixelImage* image) const { return m_bitmaps.Find(bitmap, image); }

bool BitmapTable::Contains(HBITMAP bitmap) const { return m_bitmaps.Contains(bitmap); }

bool BitmapTable::Remove(HBITMAP bitmap) { return m_bitmaps.Remove(bitmap); }
