#include "controls/CZelMMTimer.h"

#include "platform/MMSystem.h"

CZelMMTimer::~CZelMMTimer() {
    Stop();
    // A tick that answered zero may have ended the event itself a moment ago
    // and still be on its way out of OnFinished(); killing the event again
    // waits until its thread has left the callback. An event already gone
    // answers at once.
    if (UINT id = m_lastEvent.exchange(0)) timeKillEvent(id);
}

BOOL CZelMMTimer::Start(UINT interval) {
    if (IsRunning()) Stop();
    // Every platform this runs on kills events synchronously.
    UINT id = timeSetEvent(interval, kResolution, &CZelMMTimer::TimerCallback, reinterpret_cast<DWORD_PTR>(this),
                           TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    m_handle = id;
    if (id != 0) m_lastEvent = id;
    return id != 0 ? TRUE : FALSE;
}

void CZelMMTimer::Stop() {
    if (UINT_PTR id = m_handle.exchange(0)) timeKillEvent(static_cast<UINT>(id));
}

void CALLBACK CZelMMTimer::TimerCallback(UINT id, UINT /*message*/, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* timer = reinterpret_cast<CZelMMTimer*>(user);
    if (timer != nullptr && timer->Tick() == TickEnd::kFinished) timer->Finish(id);
}

// Ends the event that ticked rather than whatever the handle holds by now:
// a Stop() or a restart on another thread may have changed it meanwhile.
void CZelMMTimer::Finish(UINT id) {
    UINT_PTR expected = id;
    m_handle.compare_exchange_strong(expected, 0);
    timeKillEvent(id);
}
