// Base of the timer drivers: the callback that Fire() calls and the driver's
// handle word (zero when stopped).
#pragma once

#include <atomic>
#include <memory>

#include "controls/IZelTimer.h"
#include "controls/IZelTimerCallback.h"

class CZelTimer : public IZelTimer {
public:
    // `callback` may be null; it must outlive the timer.
    explicit CZelTimer(IZelTimerCallback* callback) : m_callback(callback) {}
    ~CZelTimer() override { *m_alive = false; }
    CZelTimer(const CZelTimer&) = delete;
    CZelTimer& operator=(const CZelTimer&) = delete;

    BOOL IsRunning() const override { return m_handle.load() != 0 ? TRUE : FALSE; }
    // The callback's answer, or zero without a callback.
    int Fire() override;
    void OnFinished() override {}

    IZelTimerCallback* GetCallback() const { return m_callback; }

protected:
    enum class TickEnd {
        kKeepRunning,  // Fire() answered non-zero
        kFinished,     // Fire() answered zero and OnFinished() ran: stop now
        kDestroyed,    // the timer was deleted during the tick (by the
                       // callback or by OnFinished()): touch nothing of it
    };
    // One tick by the common rule: Fire(), and on zero OnFinished().
    TickEnd Tick();

    IZelTimerCallback* const m_callback;
    // The driver's timer identifier. Atomic: ticks of the multimedia driver
    // stop it from the timer thread.
    std::atomic<UINT_PTR> m_handle{0};

private:
    // Cleared by destruction. A tick keeps its own reference, so that it can
    // still tell, once Fire() or OnFinished() has returned, whether they
    // deleted the timer.
    const std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
