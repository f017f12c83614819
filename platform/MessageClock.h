// The time source of the window system: message times, timers and tick
// counts. It runs on the monotonic clock of the machine unless a test sets it
// by hand, in which case time moves only when the test says so and every
// waiting message loop re-checks its timers.
#pragma once

#include <atomic>

#include "platform/WinTypes.h"

class ThreadRegistry;

class MessageClock {
public:
    // `threads` are woken whenever the hand-set time moves.
    explicit MessageClock(ThreadRegistry& threads) : m_threads(threads) {}
    MessageClock(const MessageClock&) = delete;
    MessageClock& operator=(const MessageClock&) = delete;

    // Milliseconds since an arbitrary start; never goes back.
    ULONGLONG Now() const;

    // Switches to the hand-set clock, starting at `start` milliseconds.
    void UseManualTime(ULONGLONG start);
    // Back to the machine's monotonic clock.
    void UseRealTime();
    bool IsManual() const { return m_manual.load(); }
    // Hand-set clock only: moves time forward and wakes every message loop.
    void Advance(ULONGLONG milliseconds);

private:
    static ULONGLONG RealNow();

    ThreadRegistry& m_threads;
    std::atomic<bool> m_manual{false};
    std::atomic<ULONGLONG> m_manualNow{0};
};
