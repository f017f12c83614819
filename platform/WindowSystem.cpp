#include "platform/WindowSystem.h"

std::atomic<WindowSystem*> WindowSystem::s_adopted{nullptr};

WindowSystem& WindowSystem::Own() {
    // Never destroyed: thread-exit handling may still reach it while the
    // process ends.
    static WindowSystem* own = new WindowSystem;
    return *own;
}

WindowSystem& WindowSystem::Get() {
    WindowSystem* adopted = s_adopted.load();
    return adopted != nullptr ? *adopted : Own();
}

void WindowSystem::Adopt(WindowSystem* other) { s_adopted.store(other == &Own() ? nullptr : other); }

void WindowSystem::OnThreadExit(DWORD threadId) {
    m_threads.ThreadEnded(threadId);
    m_handles.DeleteTemporaries(threadId);
}
