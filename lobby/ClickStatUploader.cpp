/*
 * Drains a queue of url/body forms on one worker thread, posting each form with a fresh internet
 * client. A single condition variable under m_mutex signals three events: new forms, the end of a
 * post and the worker leaving Run. Run, WaitUntilIdle and the destructor all wait on it. m_posting
 * covers the gap between popping a form and finishing its post, so idle means the queue is empty
 * and nothing is in flight. m_active exposes the client in flight so the destructor can close it.
 */
#include "lobby/ClickStatUploader.h"

#include <chrono>

#include "net/WinInetHttpClient.h"

ClickStatUploader::~ClickStatUploader() {
    std::unique_lock<std::mutex> hold(m_mutex);
    m_stop = true;
    m_queue.clear();
    m_changed.notify_all();
    // Closing ends a send waiting on the server. A post that was just
    // starting could miss one Close, so it is closed again until the thread
    // has left.
    while (m_thread.joinable() && !m_finished) {
        // m_active is only set and cleared under the mutex held here, so the client it points to
        // still exists while Close runs.
        if (m_active != nullptr) m_active->Close();
        m_changed.wait_for(hold, std::chrono::milliseconds(10));
    }
    hold.unlock();
    if (m_thread.joinable()) m_thread.join();
}

void ClickStatUploader::Post(const std::string& url, std::vector<std::string> forms) {
    if (forms.empty()) return;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        if (m_stop) return;
        for (std::string& body : forms) m_queue.push_back({url, std::move(body)});
        // The thread is started lazily, under the lock, so two concurrent first Posts still create
        // only one worker.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_changed.notify_all();
}

bool ClickStatUploader::WaitUntilIdle(DWORD timeoutMs) {
    std::unique_lock<std::mutex> hold(m_mutex);
    return m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_queue.empty() && !m_posting; });
}

void ClickStatUploader::Run() {
    std::unique_lock<std::mutex> hold(m_mutex);
    for (;;) {
        m_changed.wait(hold, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) break;
        Form form = std::move(m_queue.front());
        m_queue.pop_front();
        m_posting = true;
        // The lock is dropped for the post so that Post, WaitUntilIdle and the destructor are not
        // blocked behind a slow server, and so the destructor can reach m_active to close it.
        hold.unlock();
        PostOne(form);
        hold.lock();
        m_posting = false;
        m_changed.notify_all();
    }
    m_finished = true;
    m_changed.notify_all();
}

// The answer is not read.
void ClickStatUploader::PostOne(const Form& form) {
    WinInetHttpClient client;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        // A stop that arrived while Run was unlocked skips the post. Registering the client under
        // the same lock means the destructor either sees it and closes it, or the post never
        // starts.
        if (m_stop) return;
        m_active = &client;
    }
    int length = static_cast<int>(form.body.size());
    client.Open(form.url.c_str(), reinterpret_cast<const BYTE*>(form.body.c_str()), &length, nullptr);
    std::lock_guard<std::mutex> hold(m_mutex);
    // Cleared before the client leaves scope, so the destructor never closes a destroyed client.
    m_active = nullptr;
}
