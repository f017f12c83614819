#include "platform/ThreadRegistry.h"

#include "platform/WinUser.h"
#include "platform/WindowSystem.h"

namespace {

// Tells the window system when a thread that used it ends.
//
// A per-thread object with a destructor is registered, on each thread that
// first touches it, with the C runtime of the binary whose code touched it,
// and a binary with such registrations pending cannot be unloaded (one left
// behind after an unload would call into unmapped code when its thread
// ends). So only the binary that constructed the registry in use touches its
// guard: every binary's copy of Current() opens a queue through the
// registry's m_openQueue, which a module that adopted the host's window
// system finds pointing at the host's OpenQueue.
struct ThreadExitGuard {
    DWORD threadId = 0;
    ~ThreadExitGuard() {
        if (threadId != 0) WindowSystem::Get().OnThreadExit(threadId);
    }
};

thread_local ThreadExitGuard t_exitGuard;

// A new queue for the calling thread, whose end will close it. Made here, in
// the registry's binary, the queue's shared block (and so the code that
// destroys the queue) is that binary's too.
std::shared_ptr<MessageQueue> OpenQueue(DWORD threadId) {
    t_exitGuard.threadId = threadId;
    return std::make_shared<MessageQueue>(threadId);
}

}  // namespace

ThreadRegistry::ThreadRegistry() : m_openQueue(&OpenQueue) {}

std::shared_ptr<MessageQueue> ThreadRegistry::Current() {
    DWORD threadId = GetCurrentThreadId();
    std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<MessageQueue>& queue = m_queues[threadId];
    if (!queue) queue = m_openQueue(threadId);
    return queue;
}

std::shared_ptr<MessageQueue> ThreadRegistry::Find(DWORD threadId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_queues.find(threadId);
    return found == m_queues.end() ? nullptr : found->second;
}

void ThreadRegistry::WakeAll() const {
    std::vector<std::shared_ptr<MessageQueue>> queues;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_queues) queues.push_back(entry.second);
    }
    for (const auto& queue : queues) queue->Wake();
}

void ThreadRegistry::ThreadEnded(DWORD threadId) {
    std::shared_ptr<MessageQueue> queue;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_queues.find(threadId);
        if (found != m_queues.end()) {
            queue = found->second;
            m_queues.erase(found);
        }
        m_threadObjects.erase(threadId);
    }
    if (queue) queue->Close();
}

CWinThread* ThreadRegistry::ThreadObject(DWORD threadId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_threadObjects.find(threadId);
    return found == m_threadObjects.end() ? nullptr : found->second;
}

void ThreadRegistry::SetThreadObject(DWORD threadId, CWinThread* thread) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (thread == nullptr)
        m_threadObjects.erase(threadId);
    else
        m_threadObjects[threadId] = thread;
}

UINT_PTR ThreadRegistry::NewTimerId() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return ++m_lastTimerId;
}
