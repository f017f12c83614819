// The threads that use the window system: one message queue per thread,
// created on first use and closed when the thread ends, and the framework's
// thread object of each thread.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/MessageQueue.h"

class CWinThread;

class ThreadRegistry {
public:
    // Queues and the thread-exit notification come from the binary that
    // runs this constructor (see ThreadRegistry.cpp).
    ThreadRegistry();
    ThreadRegistry(const ThreadRegistry&) = delete;
    ThreadRegistry& operator=(const ThreadRegistry&) = delete;

    // The calling thread's queue, created when missing.
    std::shared_ptr<MessageQueue> Current();
    // The queue of a thread, or null when that thread has none.
    std::shared_ptr<MessageQueue> Find(DWORD threadId) const;
    void WakeAll() const;
    // Closes and forgets the queue of a thread that ends.
    void ThreadEnded(DWORD threadId);

    CWinThread* ThreadObject(DWORD threadId) const;
    void SetThreadObject(DWORD threadId, CWinThread* thread);

    // A fresh identifier for a thread timer, unique in the process.
    UINT_PTR NewTimerId();

private:
    // Makes the calling thread's queue and arms the thread-exit notification
    // for it. It belongs to the binary that constructed the registry: a
    // module working on the host's registry calls the host's, so that it
    // registers nothing per thread of its own, and no queue the host keeps
    // is released through code of a module that may be gone by then.
    std::shared_ptr<MessageQueue> (*m_openQueue)(DWORD threadId);
    mutable std::mutex m_mutex;
    std::unordered_map<DWORD, std::shared_ptr<MessageQueue>> m_queues;
    std::unordered_map<DWORD, CWinThread*> m_threadObjects;
    UINT_PTR m_lastTimerId = 0x7FFF;
};
