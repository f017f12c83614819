// GetDIBits: a bitmap's scan lines as a device-independent bitmap.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/BitmapTable.h"
#include "platform/WinGdi.h"
#include "platform/gdi/RasterTarget.h"

// Only DIB_RGB_COLORS requests are served. The context is opened just to check the handle; nothing
// else in it is read here.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT count, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    RasterTarget context;
    if (info == nullptr || usage != DIB_RGB_COLORS || !context.Open(dc)) return 0;
    std::shared_ptr<BitmapSurface> surface = BitmapTable::Get().Surface(bitmap);
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (surface == nullptr || header.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    const int width = surface->Width();
    const int height = surface->Height();
    // With null `bits` the call is a size query. The header is rewritten as a bottom-up 32-bit
    // image and keeps the caller's biSize; for example, a 100x50 bitmap gets biSizeImage 100 * 4 *
    // 50 = 20000.
    if (bits == nullptr) {
        header = BITMAPINFOHEADER{header.biSize, width, height, 1, 32, BI_RGB,
                                  static_cast<DWORD>(width) * 4u * static_cast<DWORD>(height), 0, 0, 0, 0};
        return height;
    }
    if (header.biBitCount != 32 || header.biCompression != BI_RGB || header.biWidth != width || header.biHeight == 0)
        return 0;
    if (start >= static_cast<UINT>(height)) return 0;
    // Copying stops at the last line: with height 50, start 40 and count 20, only 10 lines are
    // copied.
    const UINT lines = std::min(count, static_cast<UINT>(height) - start);
    const bool bottomUp = header.biHeight > 0;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (UINT i = 0; i < lines; ++i) {
        const int row = bottomUp ? height - 1 - static_cast<int>(start + i) : static_cast<int>(start + i);
        std::memcpy(out + static_cast<std::size_t>(i) * width, &surface->At(0, row), static_cast<std::size_t>(width) * 4);
    }
    return static_cast<int>(lines);
}
