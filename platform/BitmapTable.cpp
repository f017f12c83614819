#include "platform/BitmapTable.h"

#include <utility>

// A static object: it goes with its binary, so a module's bitmaps are freed
// when the module unloads rather than left behind by unmapped code.
BitmapTable& BitmapTable::Get() {
    static BitmapTable table;
    return table;
}

HBITMAP BitmapTable::Add(PixelImage image) { return m_bitmaps.Add(std::move(image)); }

bool BitmapTable::Find(HBITMAP bitmap, PixelImage* image) const { return m_bitmaps.Find(bitmap, image); }

bool BitmapTable::Contains(HBITMAP bitmap) const { return m_bitmaps.Contains(bitmap); }

bool BitmapTable::Remove(HBITMAP bitmap) { return m_bitmaps.Remove(bitmap); }
