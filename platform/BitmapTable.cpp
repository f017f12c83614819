#include "platform/BitmapTable.h"

#include <utility>

BitmapTable& BitmapTable::Get() {
    static BitmapTable table;
    return table;
}

HBITMAP BitmapTable::Add(PixelImage image) {
    std::lock_guard<std::mutex> hold(m_mutex);
    m_lastHandle += 4;
    auto handle = reinterpret_cast<HBITMAP>(m_lastHandle);
    m_bitmaps.emplace(handle, std::move(image));
    return handle;
}

bool BitmapTable::Find(HBITMAP bitmap, PixelImage* image) const {
    std::lock_guard<std::mutex> hold(m_mutex);
    auto it = m_bitmaps.find(bitmap);
    if (it == m_bitmaps.end()) return false;
    if (image != nullptr) *image = it->second;
    return true;
}

bool BitmapTable::Contains(HBITMAP bitmap) const { return Find(bitmap, nullptr); }

bool BitmapTable::Remove(HBITMAP bitmap) {
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_bitmaps.erase(bitmap) != 0;
}
