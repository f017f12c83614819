#include "controls/CZelWMTimer.h"

#include <mutex>

#include "platform/CMap.h"
#include "platform/WinUser.h"

namespace {

constexpr UINT kMapBuckets = 17;

// Identifier -> running timer. Window timers tick on the thread that made
// them; the lock only matters when several threads run timers of their own,
// or one thread releases the map while another starts a timer.
struct TimerMap {
    TimerMap() { timers.InitHashTable(kMapBuckets); }
    CMap<UINT_PTR, UINT_PTR, CZelWMTimer*, CZelWMTimer*> timers;
};

// Made on first use and never destroyed at exit, so that a timer destroyed
// late still finds it; a module's map goes with its resource caches
// (ReleaseTimerMap), before the module is unloaded. One lock guards both the
// pointer and the entries, so the map can never be freed under a caller
// that is still using it, and no two locks are ever taken in either order.
TimerMap* g_map = nullptr;
std::mutex g_mapLock;

// Caller holds g_mapLock.
TimerMap& MapLocked() {
    if (g_map == nullptr) g_map = new TimerMap;
    return *g_map;
}

}  // namespace

CZelWMTimer::~CZelWMTimer() { Stop(); }

BOOL CZelWMTimer::Start(UINT interval) {
    if (IsRunning()) Stop();
    UINT_PTR id = ::SetTimer(nullptr, 1, interval, &CZelWMTimer::TimerProc);
    m_handle = id;
    if (id == 0) return FALSE;
    std::lock_guard<std::mutex> lock(g_mapLock);
    MapLocked().timers.SetAt(id, this);
    return TRUE;
}

void CZelWMTimer::Stop() {
    UINT_PTR id = m_handle.load();
    {
        std::lock_guard<std::mutex> lock(g_mapLock);
        CZelWMTimer* entered = nullptr;
        if (g_map != nullptr && g_map->timers.Lookup(id, entered) && entered == this) g_map->timers.RemoveKey(id);
    }
    if (id != 0) {
        ::KillTimer(nullptr, id);
        m_handle = 0;
    }
}

void CALLBACK CZelWMTimer::TimerProc(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    CZelWMTimer* timer = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mapLock);
        if (g_map == nullptr || !g_map->timers.Lookup(id, timer)) return;
    }
    if (timer->Tick() == TickEnd::kFinished) timer->Stop();
}

INT_PTR CZelWMTimer::GetRunningCount() {
    std::lock_guard<std::mutex> lock(g_mapLock);
    return g_map != nullptr ? g_map->timers.GetCount() : 0;
}

void CZelWMTimer::ReleaseTimerMap() {
    std::lock_guard<std::mutex> lock(g_mapLock);
    if (g_map == nullptr || !g_map->timers.IsEmpty()) return;
    delete g_map;
    g_map = nullptr;
}
