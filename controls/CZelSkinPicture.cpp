/*
 * Loads skin image files into pictures shared across the process. Load looks the path up in a
 * locked map and, on a miss, checks for a regular file and calls Decode, which copies the decoded
 * pixels into a 32-bit top-down DIB section with premultiplied alpha. Failed decodes are stored as
 * null entries, but missing files are not stored. Each picture deletes its bitmap when its last
 * owner lets go.
 */
#include "controls/CZelSkinPicture.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "platform/GdiplusBitmap.h"

namespace {

using Entry = std::shared_ptr<const CZelSkinPicture>;

std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

// Path -> picture; a null entry marks a file that did not decode. The
// binary's resource-cache owner empties it while the window system is still
// there (ForgetAll); what is left at the end of the program deletes its
// bitmaps then, the window system never being destroyed.
std::map<std::string, Entry>& Cache() {
    static std::map<std::string, Entry> cache;
    return cache;
}

// Directories and other non-regular entries count as missing, so they are not cached either.
bool FileExists(LPCSTR path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// Scales each colour channel by alpha/255, rounded to nearest: alpha 128 with channel 255 gives
// (255*128+127)/255 = 128. Opaque pixels come back unchanged, and alpha 0 makes every channel 0.
std::uint32_t Premultiplied(Gdiplus::ARGB argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 255) return argb;
    auto scale = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return (alpha << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) | scale(argb & 0xFF);
}

}  // namespace

std::shared_ptr<const CZelSkinPicture> CZelSkinPicture::Load(LPCSTR path) {
    if (path == nullptr || *path == '\0') return nullptr;
    {
        std::lock_guard<std::mutex> lock(CacheLock());
        auto it = Cache().find(path);
        if (it != Cache().end()) return it->second;
    }
    // The cache lock is not held while the file is checked and decoded, so other lookups do not
    // wait on the disk. As a result, two threads may decode the same path.
    if (!FileExists(path)) return nullptr;
    Entry picture = Decode(path);
    std::lock_guard<std::mutex> lock(CacheLock());
    // Another thread may have decoded it meanwhile: keep the first.
    auto inserted = Cache().emplace(path, picture);
    return inserted.first->second;
}

void CZelSkinPicture::ForgetAll() {
    std::lock_guard<std::mutex> lock(CacheLock());
    Cache().clear();
}

CZelSkinPicture::~CZelSkinPicture() {
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

std::shared_ptr<const CZelSkinPicture> CZelSkinPicture::Decode(LPCSTR path) {
    std::unique_ptr<Gdiplus::Bitmap> decoded(Gdiplus::Bitmap::FromFile(path));
    if (!decoded || decoded->GetLastStatus() != Gdiplus::Ok) return nullptr;
    const int width = static_cast<int>(decoded->GetWidth());
    const int height = static_cast<int>(decoded->GetHeight());
    if (width <= 0 || height <= 0) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top row, the same order as GetPixel's y, so the copy below
    // walks both alike.
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        return nullptr;
    }
    std::shared_ptr<CZelSkinPicture> picture(new CZelSkinPicture());
    picture->m_bitmap = bitmap;
    // Points into the DIB's own bits, which stay valid until the destructor deletes the bitmap.
    picture->m_pixels = static_cast<const std::uint32_t*>(bits);
    picture->m_width = width;
    picture->m_height = height;
    auto* row = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Gdiplus::ARGB argb = 0;
            decoded->GetPixel(x, y, &argb);
            if ((argb >> 24) != 255) picture->m_hasAlpha = true;
            // The index is computed in size_t so that width times height cannot overflow int.
            row[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                Premultiplied(argb);
        }
    }
    return picture;
}
