#include "platform/WindowSystem.h"

std::atomic<WindowSystem*> WindowSystem::s_adopted{nullptr};

namespace {

// This binary's own state once created; Adopt compares with it without
// creating it, so that a module that only ever works on the host's state
// never builds (and leaves behind when it unloads) a state of its own.
std::atomic<WindowSystem*> g_own{nullptr};

}  // namespace

WindowSystem& WindowSystem::Own() {
    // Never destroyed: thread-exit handling may still reach it while the
    // process ends.
    static WindowSystem* own = [] {
        auto* created = new WindowSystem;
        g_own.store(created);
        return created;
    }();
    return *own;
}

WindowSystem& WindowSystem::Get() {
    WindowSystem* adopted = s_adopted.load();
    return adopted != nullptr ? *adopted : Own();
}

void WindowSystem::Adopt(WindowSystem* other) { s_adopted.store(other == g_own.load() ? nullptr : other); }

void WindowSystem::OnThreadExit(DWORD threadId) {
    m_threads.ThreadEnded(threadId);
    m_handles.DeleteTemporaries(threadId);
}
