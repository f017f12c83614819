/*
 * Runs one tick: Fire(), then OnFinished() on a zero answer, checking a shared liveness flag after
 * each call.
 */
#include "controls/CZelTimer.h"

int CZelTimer::Fire() { return m_callback != nullptr ? m_callback->OnTimer(this) : 0; }

CZelTimer::TickEnd CZelTimer::Tick() {
    const std::shared_ptr<std::atomic<bool>> alive = m_alive;
    const int answer = Fire();
    if (!*alive) return TickEnd::kDestroyed;
    if (answer != 0) return TickEnd::kKeepRunning;
    OnFinished();
    return *alive ? TickEnd::kFinished : TickEnd::kDestroyed;
}
