/*
 * Keeps a memory DC with a selected bitmap between paints, remaking both only when the requested
 * size changes, and restores the DC's original bitmap before deleting anything.
 */
#include "controls/list/ListPaintBuffer.h"

HDC ListPaintBuffer::Prepare(HDC dc, int width, int height) {
    if (m_dc != nullptr && width == m_width && height == m_height) return m_dc;
    Release();
    // A zero or negative size leaves no buffer and returns null.
    if (width <= 0 || height <= 0) return nullptr;
    m_dc = ::CreateCompatibleDC(dc);
    m_bitmap = m_dc != nullptr ? ::CreateCompatibleBitmap(m_dc, width, height) : nullptr;
    if (m_bitmap == nullptr) {
        Release();
        return nullptr;
    }
    m_previousBitmap = ::SelectObject(m_dc, m_bitmap);
    m_width = width;
    m_height = height;
    return m_dc;
}

void ListPaintBuffer::Release() {
    if (m_dc != nullptr && m_previousBitmap != nullptr) ::SelectObject(m_dc, m_previousBitmap);
    if (m_bitmap != nullptr) ::DeleteObject(m_bitmap);
    if (m_dc != nullptr) ::DeleteDC(m_dc);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_previousBitmap = nullptr;
    m_width = 0;
    m_height = 0;
}
