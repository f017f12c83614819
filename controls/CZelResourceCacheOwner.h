// Owner of the shared drawing-resource caches of one binary (fonts,
// extended fonts, brushes, bitmaps, regions). Destroying it clears every
// cache and releases the file cache and screen system the binary owns.
#pragma once

#include <array>

#include "action/CZelSingletonEx.h"
#include "platform/CMap.h"
#include "platform/CriticalSection.h"

class CZelResourceCacheOwner : public CZelSingletonEx<CZelResourceCacheOwner> {
public:
    enum CacheKind { kFonts, kExtendedFonts, kBrushes, kBitmaps, kRegions, kCacheKinds };

    CZelResourceCacheOwner();
    ~CZelResourceCacheOwner() override;

    // Looks a drawing resource up by key; null when absent.
    void* Find(CacheKind kind, const char* key);
    void Store(CacheKind kind, const char* key, void* resource);
    INT_PTR GetCount(CacheKind kind);

private:
    struct Cache {
        Cache() : entries(10) {}
        CRITICAL_SECTION lock;
        CMap<CString, LPCSTR, void*, void*> entries;
        BOOL clearing = FALSE;  // set while the cache is being emptied
    };
    std::array<Cache, kCacheKinds> m_caches;
};
