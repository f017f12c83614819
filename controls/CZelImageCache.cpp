/*
 * Hands out pictures by key from a map of shared pointers and creates them on first request. A
 * local source is decoded at once and kept only if that works. A remote one is kept once the file
 * cache takes the request; the caller is then notified by the file cache or polled through Wait
 * until IsReady succeeds. Bitmap copies are keyed by handle value.
 */
#include "controls/CZelImageCache.h"

#include <cinttypes>
#include <cstdio>

#include "net/FileCacheSystem.h"
#include "platform/WinBase.h"

CZelPtr<CZelImage> CZelImageCache::GetImage(LPCSTR source, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            DWORD waitTime, BOOL unique, int kind, UINT decoderParam1,
                                            UINT decoderParam2) {
    if (source == nullptr || source[0] == '\0') return {};
    // With `unique`, each call makes a fresh key such as "a.png:7", so the lookup misses and a
    // separate picture is created.
    const std::string key = unique ? std::string(source) + ":" + std::to_string(++m_counter) : std::string(source);
    auto it = m_images.find(key);
    if (it == m_images.end())
        return CreateImage(key, source, window, message, wParam, lParam, waitTime, kind, decoderParam1,
                           decoderParam2);
    CZelPtr<CZelImage> image = it->second;
    // IsReady itself tries a load; only when that still fails is the caller notified or made to
    // wait.
    if (!image->IsReady()) {
        if (window != nullptr && message != 0) {
            if (image->IsRemote() && FileCacheSystem::GetInstance() != nullptr)
                FileCacheSystem::GetInstance()->NotifyWhenReady(image->GetSource().c_str(), nullptr, window, message,
                                                                FirstParameter(*image, wParam), lParam);
        } else {
            Wait(*image, waitTime);
        }
    }
    return image;
}

CZelPtr<CZelImage> CZelImageCache::CreateImage(const std::string& key, LPCSTR source, HWND window, UINT message,
                                               WPARAM wParam, LPARAM lParam, DWORD waitTime, int kind,
                                               UINT decoderParam1, UINT decoderParam2) {
    CZelPtr<CZelImage> image(new (std::nothrow) CZelImage(source, kind, decoderParam1, decoderParam2));
    if (!image) return {};
    if (!image->IsRemote()) {
        if (!image->LoadFile(image->GetSource())) return {};
        m_images[key] = image;
        return image;
    }
    FileCacheSystem* cache = FileCacheSystem::GetInstance();
    char path[FileCacheSystem::kMaxText + 1] = {};
    const int answer = cache == nullptr ? FileCacheSystem::kUnavailable
                                        : cache->Request(source, path, sizeof(path), window, message,
                                                         FirstParameter(*image, wParam), lParam, FALSE, TRUE);
    if (answer == FileCacheSystem::kUnavailable) return {};
    // Stored before loading, so the picture stays in the map whatever LoadFile returns, and later
    // IsReady calls retry it.
    m_images[key] = image;
    if (answer == FileCacheSystem::kOnDisk)
        image->LoadFile(path);
    else
        Wait(*image, waitTime);
    return image;
}

CZelPtr<CZelImage> CZelImageCache::GetImageForBitmap(HBITMAP bitmap, BOOL unique, int kind, UINT decoderParam1,
                                                     UINT decoderParam2) {
    // Without `unique` the counter is left alone, and the same handle value finds the copy made
    // earlier without copying again.
    const std::string key = BitmapKey(bitmap, unique != 0, unique ? ++m_counter : 0);
    auto it = m_images.find(key);
    if (it != m_images.end()) return it->second;
    CZelPtr<CZelImage> image(new (std::nothrow) CZelImage(key, kind, decoderParam1, decoderParam2));
    if (!image || !image->CreateFromBitmap(bitmap)) return {};
    m_images[key] = image;
    return image;
}

CZelPtr<CZelImage> CZelImageCache::Find(const std::string& key) const {
    auto it = m_images.find(key);
    return it == m_images.end() ? CZelPtr<CZelImage>() : it->second;
}

// At most 51 characters: a 20-letter prefix, 20 digits for a 64-bit handle, a colon and 10 counter
// digits.
std::string CZelImageCache::BitmapKey(HBITMAP bitmap, bool unique, UINT counter) {
    char key[64];
    const auto handle = reinterpret_cast<std::uintptr_t>(bitmap);
    if (unique)
        std::snprintf(key, sizeof(key), "image_bitmap_handle_%" PRIuPTR ":%u", handle, counter);
    else
        std::snprintf(key, sizeof(key), "image_bitmap_handle_%" PRIuPTR, handle);
    return key;
}

WPARAM CZelImageCache::FirstParameter(const CZelImage& image, WPARAM wParam) {
    // When wParam is 0, the receiver gets the address of the image's own source text, which lives
    // as long as the image.
    return wParam != 0 ? wParam : reinterpret_cast<WPARAM>(image.GetSource().c_str());
}

// Polls every kPollStep ms. A waitTime of 0 returns at once without checking, and 35 ms gives up
// to four sleeps (40 ms), since the count rounds up to whole steps.
void CZelImageCache::Wait(CZelImage& image, DWORD waitTime) {
    // Counted in steps rather than by the tick count, so that the wait ends
    // even while the clock is held still.
    for (DWORD waited = 0; waited < waitTime && !image.IsReady(); waited += kPollStep) Sleep(kPollStep);
}
