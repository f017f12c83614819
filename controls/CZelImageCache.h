// The module-wide cache of pictures, by key: the source text, or for a
// picture of its own the source and a counter ("%s:%u"); bitmaps copied from
// a handle go under "image_bitmap_handle_%zu" (the handle's value, printed
// pointer-sized) or "image_bitmap_handle_%zu:%u". Used on the user-interface
// thread only.
#pragma once

#include <map>
#include <string>

#include "action/CZelPtr.h"
#include "action/CZelSingletonEx.h"
#include "controls/CZelImage.h"

class CZelImageCache : public CZelSingletonEx<CZelImageCache> {
public:
    // Polling step while a caller waits for a picture.
    static constexpr DWORD kPollStep = 10;

    CZelImageCache() = default;

    // The picture of `source` (a local path, or an "http://" URL fetched
    // through the file cache). A new remote picture asks the file cache for
    // its file: once there it is loaded; while it comes, `window` gets
    // `message` (with `wParam`, or the address of the picture's source text
    // when that is 0, and `lParam`) when it has arrived, and with a
    // `waitTime` the call waits up to that many ms for it. Empty when the
    // file cache cannot provide the file or a local file does not load; such
    // a picture is not kept, so a later call tries again. An existing
    // picture not yet ready is waited for the same way.
    CZelPtr<CZelImage> GetImage(LPCSTR source, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                DWORD waitTime, BOOL unique, int kind, UINT decoderParam1, UINT decoderParam2);
    // A copy of the bitmap; empty when it cannot be made.
    CZelPtr<CZelImage> GetImageForBitmap(HBITMAP bitmap, BOOL unique, int kind, UINT decoderParam1,
                                         UINT decoderParam2);

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_images.size()); }
    CZelPtr<CZelImage> Find(const std::string& key) const;
    void RemoveAll() { m_images.clear(); }

    static std::string BitmapKey(HBITMAP bitmap, bool unique, UINT counter);

private:
    CZelPtr<CZelImage> CreateImage(const std::string& key, LPCSTR source, HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam, DWORD waitTime, int kind, UINT decoderParam1, UINT decoderParam2);
    static WPARAM FirstParameter(const CZelImage& image, WPARAM wParam);
    static void Wait(CZelImage& image, DWORD waitTime);

    std::map<std::string, CZelPtr<CZelImage>> m_images;
    UINT m_counter = 0;
};
