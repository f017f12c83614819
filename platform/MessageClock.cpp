/*
 * Reports time from the machine's monotonic clock, or from a hand-set counter while an atomic flag
 * says so. Each change to the hand-set time wakes every registered thread so that waiting loops
 * re-check their timers.
 */
#include "platform/MessageClock.h"

#include <time.h>

#include "platform/ThreadRegistry.h"

ULONGLONG MessageClock::RealNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<ULONGLONG>(now.tv_sec) * 1000u + static_cast<ULONGLONG>(now.tv_nsec) / 1000000u;
}

ULONGLONG MessageClock::Now() const { return m_manual.load() ? m_manualNow.load() : RealNow(); }

void MessageClock::UseManualTime(ULONGLONG start) {
    // The start is stored before the flag, so a Now() that already sees the manual flag also finds
    // the new start.
    m_manualNow.store(start);
    m_manual.store(true);
    m_threads.WakeAll();
}

void MessageClock::UseRealTime() {
    m_manual.store(false);
    m_threads.WakeAll();
}

void MessageClock::Advance(ULONGLONG milliseconds) {
    if (!m_manual.load()) return;
    m_manualNow.fetch_add(milliseconds);
    m_threads.WakeAll();
}
