#include "controls/CZelWMTimer.h"

#include <mutex>

#include "platform/CMap.h"
#include "platform/WinUser.h"

namespace {

constexpr UINT kMapBuckets = 17;

// Identifier -> running timer. Window timers tick on the thread that made
// them; the lock only matters when several threads run timers of their own.
struct TimerMap {
    TimerMap() { timers.InitHashTable(kMapBuckets); }
    std::mutex mutex;
    CMap<UINT_PTR, UINT_PTR, CZelWMTimer*, CZelWMTimer*> timers;
};

// Made on first use and never destroyed at exit, so that a timer destroyed
// late still finds it; a module's map goes with its resource caches
// (ReleaseTimerMap), before the module is unloaded.
TimerMap* g_map = nullptr;
std::mutex g_mapCreation;

TimerMap& Map() {
    std::lock_guard<std::mutex> lock(g_mapCreation);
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
    std::lock_guard<std::mutex> lock(Map().mutex);
    Map().timers.SetAt(id, this);
    return TRUE;
}

void CZelWMTimer::Stop() {
    UINT_PTR id = m_handle.load();
    {
        std::lock_guard<std::mutex> lock(Map().mutex);
        CZelWMTimer* entered = nullptr;
        if (Map().timers.Lookup(id, entered) && entered == this) Map().timers.RemoveKey(id);
    }
    if (id != 0) {
        ::KillTimer(nullptr, id);
        m_handle = 0;
    }
}

void CALLBACK CZelWMTimer::TimerProc(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    CZelWMTimer* timer = nullptr;
    {
        std::lock_guard<std::mutex> lock(Map().mutex);
        if (!Map().timers.Lookup(id, timer)) return;
    }
    if (timer->Tick() == TickEnd::kFinished) timer->Stop();
}

INT_PTR CZelWMTimer::GetRunningCount() {
    std::lock_guard<std::mutex> lock(Map().mutex);
    return Map().timers.GetCount();
}

void CZelWMTimer::ReleaseTimerMap() {
    std::lock_guard<std::mutex> lock(g_mapCreation);
    if (g_map == nullptr) return;
    {
        std::lock_guard<std::mutex> timers(g_map->mutex);
        if (!g_map->timers.IsEmpty()) return;
    }
    delete g_map;
    g_map = nullptr;
}
