/*
 * Keeps the bitmaps in a handle table of shared surfaces. The constructor registers a 1 x 1 stock
 * surface before any other, Add and AddSurface hand out handles, and every other member first
 * resolves a handle through Surface before acting. Select, Deselect and Remove use two fields of
 * the surface: the stock flag and selectedInto. Changes to selectedInto and the pixel copy in Find
 * happen under m_selection, while the handle table is called outside that lock. Surface hands out
 * the shared pointer itself, so a caller holding it keeps the pixels alive after Remove.
 */
#include "platform/BitmapTable.h"

#include <algorithm>
#include <utility>

// A static object: it goes with its binary, so a module's bitmaps are freed
// when the module unloads rather than left behind by unmapped code.
BitmapTable& BitmapTable::Get() {
    static BitmapTable table;
    return table;
}

BitmapTable::BitmapTable() {
    auto stock = std::make_shared<BitmapSurface>();
    stock->image.width = 1;
    stock->image.height = 1;
    // A single zero pixel gives the stock surface data that matches its 1 x 1 size.
    stock->image.pixels.assign(1, 0u);
    stock->stock = true;
    m_stock = AddSurface(std::move(stock));
}

HBITMAP BitmapTable::Add(PixelImage image) {
    auto surface = std::make_shared<BitmapSurface>();
    surface->image = std::move(image);
    return AddSurface(std::move(surface));
}

HBITMAP BitmapTable::AddSurface(std::shared_ptr<BitmapSurface> surface) {
    // A null surface gets no handle; any other surface gets whatever handle the table assigns.
    return surface == nullptr ? nullptr : m_bitmaps.Add(std::move(surface));
}

bool BitmapTable::Find(HBITMAP bitmap, PixelImage* image) const {
    std::shared_ptr<BitmapSurface> surface = Surface(bitmap);
    if (surface == nullptr) return false;
    if (image == nullptr) return true;
    // The copy is taken under the same mutex that guards selection changes.
    std::lock_guard<std::mutex> lock(m_selection);
    *image = surface->image;
    // A bottom-up surface is flipped in the copy by swapping rows from both ends until they meet.
    // For height 4, rows 0 and 3 are swapped, then 1 and 2. For height 3 only rows 0 and 2 are
    // swapped and the middle row stays.
    if (surface->bottomUp)
        for (std::uint32_t top = 0, bottom = image->height; top + 1 < bottom; ++top, --bottom)
            std::swap_ranges(image->pixels.begin() + top * image->width,
                             image->pixels.begin() + (top + 1) * image->width,
                             image->pixels.begin() + (bottom - 1) * image->width);
    return true;
}

std::shared_ptr<BitmapSurface> BitmapTable::Surface(HBITMAP bitmap) const {
    std::shared_ptr<BitmapSurface> surface;
    return m_bitmaps.Find(bitmap, &surface) ? surface : nullptr;
}

bool BitmapTable::Contains(HBITMAP bitmap) const { return m_bitmaps.Contains(bitmap); }

bool BitmapTable::Remove(HBITMAP bitmap) {
    std::shared_ptr<BitmapSurface> surface = Surface(bitmap);
    // Unknown handles and the stock bitmap are never removed.
    if (surface == nullptr || surface->stock) return false;
    {
        std::lock_guard<std::mutex> lock(m_selection);
        // A bitmap still selected into a context stays; the lock is released before the table
        // removal.
        if (surface->selectedInto != nullptr) return false;
    }
    return m_bitmaps.Remove(bitmap);
}

bool BitmapTable::Select(HBITMAP bitmap, HDC dc) {
    std::shared_ptr<BitmapSurface> surface = Surface(bitmap);
    if (surface == nullptr) return false;
    std::lock_guard<std::mutex> lock(m_selection);
    // The stock bitmap accepts any number of contexts and never records one.
    if (surface->stock) return true;
    // Selecting again into the same dc succeeds; a different dc is refused while one is recorded.
    if (surface->selectedInto != nullptr && surface->selectedInto != dc) return false;
    surface->selectedInto = dc;
    return true;
}

void BitmapTable::Deselect(HBITMAP bitmap, HDC dc) {
    std::shared_ptr<BitmapSurface> surface = Surface(bitmap);
    if (surface == nullptr) return;
    std::lock_guard<std::mutex> lock(m_selection);
    // Only the recorded context can end the selection, so any other dc leaves it unchanged.
    if (surface->selectedInto == dc) surface->selectedInto = nullptr;
}
