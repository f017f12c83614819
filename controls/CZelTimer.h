// Base of the timer drivers: the callback that Fire() calls and the driver's
// handle word (zero when stopped).
#pragma once

#include <atomic>

#include "controls/IZelTimer.h"
#include "controls/IZelTimerCallback.h"

class CZelTimer : public IZelTimer {
public:
    // `callback` may be null; it must outlive the timer.
    explicit CZelTimer(IZelTimerCallback* callback) : m_callback(callback) {}
    CZelTimer(const CZelTimer&) = delete;
    CZelTimer& operator=(const CZelTimer&) = delete;

    BOOL IsRunning() const override { return m_handle.load() != 0 ? TRUE : FALSE; }
    // The callback's answer, or zero without a callback.
    int Fire() override;
    void OnFinished() override {}

    IZelTimerCallback* GetCallback() const { return m_callback; }

protected:
    // One tick by the common rule: Fire(), and on zero OnFinished(). True
    // while the timer is to keep running; the driver stops it otherwise.
    bool Tick();

    IZelTimerCallback* const m_callback;
    // The driver's timer identifier. Atomic: ticks of the multimedia driver
    // stop it from the timer thread.
    std::atomic<UINT_PTR> m_handle{0};
};
