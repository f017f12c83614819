#include "controls/CZelTimer.h"

int CZelTimer::Fire() { return m_callback != nullptr ? m_callback->OnTimer(this) : 0; }

bool CZelTimer::Tick() {
    if (Fire() != 0) return true;
    OnFinished();
    return false;
}
