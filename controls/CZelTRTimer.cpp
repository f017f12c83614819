#include "controls/CZelTRTimer.h"

#include "platform/MMSystem.h"
#include "platform/WinBase.h"
#include "platform/WinUser.h"

// One run of the timer: what its worker thread needs, shared by the thread
// (through a holder it deletes when it ends) and by the timer.
struct CZelTRTimer::Worker {
    ~Worker() {
        if (stopEvent != nullptr) CloseHandle(stopEvent);
        if (thread != nullptr) CloseHandle(thread);
    }
    bool IsCurrentThread() const { return threadId == GetCurrentThreadId(); }
    bool HasEnded() const { return WaitForSingleObject(thread, 0) != WAIT_TIMEOUT; }

    CZelTRTimer* timer = nullptr;
    UINT interval = 0;
    HANDLE stopEvent = nullptr;  // manual reset, this run only
    HANDLE thread = nullptr;
    DWORD threadId = 0;
    DWORD lastTick = 0;                   // timeGetTime of the last tick
    std::atomic<bool> finished{false};    // a tick answered zero
};

CZelTRTimer::~CZelTRTimer() { StopAndWait(); }

BOOL CZelTRTimer::Start(UINT interval) {
    Stop();
    auto worker = std::make_shared<Worker>();
    worker->timer = this;
    worker->interval = interval;
    worker->stopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (worker->stopEvent == nullptr) return FALSE;
    auto* holder = new std::shared_ptr<Worker>(worker);
    worker->thread = CreateThread(nullptr, 0, &CZelTRTimer::WorkerMain, holder, CREATE_SUSPENDED, &worker->threadId);
    if (worker->thread == nullptr) {
        delete holder;
        return FALSE;
    }
    m_interval = interval;
    worker->lastTick = timeGetTime();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_worker = worker;
    }
    ResumeThread(worker->thread);
    return TRUE;
}

void CZelTRTimer::Stop() {
    std::shared_ptr<Worker> worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        worker = std::move(m_worker);
        DropEndedRuns();
    }
    if (!worker) return;
    SetEvent(worker->stopEvent);
    if (!worker->IsCurrentThread() && WaitForSingleObject(worker->thread, kStopWait) == WAIT_OBJECT_0) return;
    // Still inside a tick: keep the run so that destruction waits for it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped.push_back(std::move(worker));
}

void CZelTRTimer::StopAndWait() {
    std::vector<std::shared_ptr<Worker>> runs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        runs.swap(m_stopped);
        if (m_worker) runs.push_back(std::move(m_worker));
    }
    for (const std::shared_ptr<Worker>& run : runs) {
        SetEvent(run->stopEvent);
        if (!run->IsCurrentThread()) WaitForSingleObject(run->thread, INFINITE);
    }
}

BOOL CZelTRTimer::IsRunning() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_worker && !m_worker->finished ? TRUE : FALSE;
}

int CZelTRTimer::GetLiveThreadCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = m_worker && !m_worker->HasEnded() ? 1 : 0;
    for (const std::shared_ptr<Worker>& run : m_stopped)
        if (!run->HasEnded()) ++count;
    return count;
}

void CZelTRTimer::DropEndedRuns() {
    std::erase_if(m_stopped, [](const std::shared_ptr<Worker>& run) { return run->HasEnded(); });
}

DWORD WINAPI CZelTRTimer::WorkerMain(LPVOID holder) {
    std::unique_ptr<std::shared_ptr<Worker>> run(static_cast<std::shared_ptr<Worker>*>(holder));
    RunLoop(**run);
    return 0;
}

// The timer stays valid for the whole loop: destruction on another thread
// waits until this thread has ended, and a tick that destroys it says so.
void CZelTRTimer::RunLoop(Worker& worker) {
    auto stopped = [&] { return WaitForSingleObject(worker.stopEvent, 0) == WAIT_OBJECT_0; };
    while (!stopped()) {
        DWORD now = timeGetTime();
        if (now - worker.lastTick > worker.interval) {
            worker.lastTick = now;
            // A zero answer finishes the run even when it was stopped during
            // the tick (by the tick itself or by another thread, which is
            // then waiting here for OnFinished() to return).
            switch (worker.timer->Tick()) {
            case TickEnd::kKeepRunning:
                break;
            case TickEnd::kFinished:
                worker.finished = true;
                return;
            case TickEnd::kDestroyed:
                return;
            }
        }
        Sleep(1);
    }
}
