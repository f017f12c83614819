#include "controls/CZelResourceCacheOwner.h"

#include "controls/CZelImageCache.h"
#include "controls/CZelScreenSystem.h"
#include "controls/CZelSkinPicture.h"
#include "controls/CZelWMTimer.h"
#include "net/FileCacheSystem.h"

namespace {
constexpr UINT kCacheHashSize = 30;
}

CZelResourceCacheOwner::CZelResourceCacheOwner() {
    for (Cache& cache : m_caches) {
        InitializeCriticalSection(&cache.lock);
        cache.entries.InitHashTable(kCacheHashSize);
    }
}

CZelResourceCacheOwner::~CZelResourceCacheOwner() {
    for (Cache& cache : m_caches) {
        EnterCriticalSection(&cache.lock);
        cache.clearing = TRUE;
        cache.entries.RemoveAll();
        cache.clearing = FALSE;
        LeaveCriticalSection(&cache.lock);
        DeleteCriticalSection(&cache.lock);
    }
    // The pictures first: a picture still coming asks the file cache. Skin
    // pictures go while the window system that holds their bitmaps is the
    // one they were made on (a module gives the host's back after this).
    CZelImageCache::Release();
    CZelSkinPicture::ForgetAll();
    CZelWMTimer::ReleaseTimerMap();
    FileCacheSystem::Release();
    CZelScreenSystem::Release();
}

void* CZelResourceCacheOwner::Find(CacheKind kind, const char* key) {
    Cache& cache = m_caches[kind];
    CCriticalSectionLock hold(&cache.lock);
    void* resource = nullptr;
    if (!cache.clearing) cache.entries.Lookup(key, resource);
    return resource;
}

void CZelResourceCacheOwner::Store(CacheKind kind, const char* key, void* resource) {
    Cache& cache = m_caches[kind];
    CCriticalSectionLock hold(&cache.lock);
    if (!cache.clearing) cache.entries.SetAt(key, resource);
}

INT_PTR CZelResourceCacheOwner::GetCount(CacheKind kind) {
    Cache& cache = m_caches[kind];
    CCriticalSectionLock hold(&cache.lock);
    return cache.entries.GetCount();
}
