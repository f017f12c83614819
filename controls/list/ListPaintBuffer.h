// The list control's off-screen buffer: a memory context holding a bitmap
// of the client's size, kept from one paint to the next. A repaint then
// draws into memory it already has instead of making (and clearing) a
// bitmap of the whole client area every time; a new size makes a new one.
#pragma once

#include "platform/WinGdi.h"

class ListPaintBuffer {
public:
    ListPaintBuffer() = default;
    ~ListPaintBuffer() { Release(); }
    ListPaintBuffer(const ListPaintBuffer&) = delete;
    ListPaintBuffer& operator=(const ListPaintBuffer&) = delete;

    // A memory context (compatible with `dc`) with a width x height bitmap
    // selected, whose pixels are whatever the last paint left; null when
    // none can be made.
    HDC Prepare(HDC dc, int width, int height);
    // Frees the context and the bitmap.
    void Release();

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previousBitmap = nullptr;
    int m_width = 0;
    int m_height = 0;
};
