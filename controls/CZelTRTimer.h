// Timer driver on a worker thread of its own: the thread polls every
// millisecond and ticks when strictly more than the interval has passed
// since the last tick.
//
// Lifetime of the worker threads. Stop() waits at most kStopWait ms for the
// thread to end; a tick blocked in its callback for longer leaves the thread
// running, and that thread will still call into this timer when the callback
// returns. So:
// - every run has its own stop event, and a stopped run is never revived: a
//   later Start() makes a new run and cannot clear an old run's event;
// - a stopped run whose thread has not ended yet is kept, and destruction
//   waits until every such thread has really ended (without a time limit:
//   a callback that never returns makes destruction hang instead of letting
//   a thread run on in freed memory);
// - the thread pointer is changed only by Start(), Stop() and destruction,
//   under a small lock that is never held while waiting or ticking; a tick
//   that answers zero only marks its own run as ended, so it cannot race a
//   concurrent Stop() on it;
// - Stop() or destruction from inside the timer's own tick does not wait
//   for its own thread; after such a destruction the thread touches nothing
//   of the timer again.
// A class that overrides Fire() calls StopAndWait() in its own destructor,
// so that no tick reaches it while it is half destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "controls/CZelTimer.h"

class CZelTRTimer : public CZelTimer {
public:
    // How long Stop() waits for the worker thread to end, in ms.
    static constexpr DWORD kStopWait = 5000;

    explicit CZelTRTimer(IZelTimerCallback* callback = nullptr) : CZelTimer(callback) {}
    ~CZelTRTimer() override;

    BOOL Start(UINT interval) override;
    void Stop() override;
    BOOL IsRunning() const override;

    UINT GetInterval() const { return m_interval.load(); }
    // Worker threads of this timer that have not ended yet (the running one
    // and stopped ones still inside a tick).
    int GetLiveThreadCount() const;

protected:
    // Stops and waits, without a time limit, until no worker thread of this
    // timer runs any more (except the calling one, inside a tick).
    void StopAndWait();

private:
    struct Worker;
    static DWORD WINAPI WorkerMain(LPVOID holder);
    static void RunLoop(Worker& worker);
    // Forgets stopped runs whose thread has ended. Caller holds m_mutex.
    void DropEndedRuns();

    std::atomic<UINT> m_interval{0};
    mutable std::mutex m_mutex;
    std::shared_ptr<Worker> m_worker;                 // the current run, null when stopped
    std::vector<std::shared_ptr<Worker>> m_stopped;  // stopped runs whose thread may still run
};
