// Base of objects that run their work on threads of their own. Each Start
// runs Run once more on a new thread, so one object may keep several threads
// busy; every thread's handle is kept until Stop.
//
// Whether the threads have ended is counted in the object itself, not asked
// of the thread handles: an object shared with another binary may have been
// started by that binary's copy of the platform, whose handles this copy does
// not know. A thread's last touch of the object is counting itself out.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/WinBase.h"

class WorkerThread {
public:
    // With `autoDelete` the object destroys itself once Run has returned; such
    // an object is started once and never stopped.
    explicit WorkerThread(bool autoDelete = false) : m_autoDelete(autoDelete) {}
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts one more thread running Run. FALSE when the thread could not be
    // created.
    BOOL Start();
    // Posts the quit message to the thread started last and waits at most
    // `timeout` ms for each thread to end. TRUE when all ended (their handles
    // are then closed); otherwise the handles are kept for a later Stop.
    BOOL Stop(DWORD timeout = kStopTimeout);
    // TRUE once every started thread has finished with the object.
    BOOL HasEnded() const { return m_ended.load() == m_started.load() ? TRUE : FALSE; }
    // The identifier of the thread started last, 0 once it has returned.
    DWORD GetThreadId() const { return m_threadId.load(); }

    static constexpr DWORD kStopTimeout = 5000;

protected:
    virtual void Run() = 0;

private:
    static DWORD WINAPI ThreadMain(LPVOID parameter);

    bool m_autoDelete;
    std::atomic<DWORD> m_threadId{0};
    std::atomic<int> m_started{0};
    std::atomic<int> m_ended{0};
    std::mutex m_mutex;
    std::vector<HANDLE> m_threads;
};
