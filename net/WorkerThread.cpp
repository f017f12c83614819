#include "net/WorkerThread.h"

#include "platform/WinUser.h"

WorkerThread::~WorkerThread() {
    // Run is gone with the derived object, so a derived class ends its
    // threads in its own destructor; this only collects their handles.
    if (!m_autoDelete) Stop();
}

BOOL WorkerThread::Start() {
    DWORD threadId = 0;
    // Suspended, so that the count and the identifier are in place before
    // the thread can count itself out or clear the identifier.
    HANDLE thread = CreateThread(nullptr, 0, &WorkerThread::ThreadMain, this, CREATE_SUSPENDED, &threadId);
    if (thread == nullptr) return FALSE;
    m_started.fetch_add(1);
    m_threadId.store(threadId);
    if (m_autoDelete) {
        ResumeThread(thread);
        CloseHandle(thread);
        return TRUE;
    }
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_threads.push_back(thread);
    }
    ResumeThread(thread);
    return TRUE;
}

BOOL WorkerThread::Stop(DWORD timeout) {
    const DWORD threadId = m_threadId.load();
    if (threadId != 0) PostThreadMessage(threadId, WM_QUIT, 0, 0);
    std::lock_guard<std::mutex> hold(m_mutex);
    for (HANDLE thread : m_threads)
        if (!HasEnded()) WaitForSingleObject(thread, timeout);
    if (!HasEnded()) return FALSE;
    for (HANDLE thread : m_threads) CloseHandle(thread);
    m_threads.clear();
    return TRUE;
}

DWORD WINAPI WorkerThread::ThreadMain(LPVOID parameter) {
    auto* self = static_cast<WorkerThread*>(parameter);
    self->Run();
    self->m_threadId.store(0);
    if (self->m_autoDelete) {
        delete self;
        return 0;
    }
    self->m_ended.fetch_add(1);  // the last touch of the object
    return 0;
}
