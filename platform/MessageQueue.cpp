/*
 * Holds one thread's messages, timers and input state under a single mutex. Each change that could
 * let a waiting loop find work raises a counter and notifies the condition variable. The owner
 * reads ChangeCount, checks sent messages, posted messages, the quit request and timers, and then
 * calls WaitForChange with the count it read, so a change made in between is not lost. Replies to
 * sent messages go through the sender's own queue, whose lock is taken separately.
 */
#include "platform/MessageQueue.h"

#include <algorithm>
#include <chrono>

// Callers must hold m_mutex. The counter only grows, so a waiter comparing with an older value
// returns even after several changes.
void MessageQueue::Changed() {
    ++m_changes;
    m_wake.notify_all();
}

bool MessageQueue::Post(const MSG& msg) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) return false;
    m_posted.push_back(msg);
    Changed();
    return true;
}

bool MessageQueue::Send(const std::shared_ptr<SentMessage>& item) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) return false;
    m_sent.push_back(item);
    Changed();
    return true;
}

void MessageQueue::Wake() {
    std::lock_guard<std::mutex> lock(m_mutex);
    Changed();
}

void MessageQueue::Close() {
    std::deque<std::shared_ptr<SentMessage>> unanswered;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        // Posted messages and timers are dropped, while the quit request, focus and key states
        // stay as they were.
        m_posted.clear();
        m_timers.clear();
        unanswered.swap(m_sent);
        Changed();
    }
    // Answered outside this queue's lock: each answer takes the sender's.
    for (const auto& item : unanswered) item->ReplyQueue()->Reply(*item, 0);
}

bool MessageQueue::IsClosed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

// Called on the sender's queue: the result is set under that queue's lock, and Changed wakes the
// sender in WaitForReply.
void MessageQueue::Reply(SentMessage& item, LRESULT result) {
    std::lock_guard<std::mutex> lock(m_mutex);
    item.m_result = result;
    item.m_done = true;
    Changed();
}

bool MessageQueue::WaitForReply(SentMessage& item, LRESULT* result, std::shared_ptr<SentMessage>* incoming) {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // The reply is checked first, so a reply that arrives together with an incoming message is
        // returned before that message. A wakeup with neither simply waits again.
        if (item.m_done) {
            *result = item.m_result;
            return true;
        }
        if (!m_sent.empty()) {
            *incoming = m_sent.front();
            m_sent.pop_front();
            // The incoming message is removed here. The caller handles it and calls again to keep
            // waiting for its own reply.
            return false;
        }
        m_wake.wait(lock);
    }
}

void MessageQueue::PostQuit(int exitCode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only one quit request is kept, and a second call overwrites its exit code. It is stored
    // apart from m_posted and is read through TakeQuit.
    m_quit = true;
    m_exitCode = exitCode;
    Changed();
}

std::shared_ptr<SentMessage> MessageQueue::TakeSent() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sent.empty()) return nullptr;
    std::shared_ptr<SentMessage> item = m_sent.front();
    m_sent.pop_front();
    return item;
}

bool MessageQueue::TakePosted(MSG* out, const MessageFilter& filter, bool remove) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Takes the oldest posted message the filter accepts. With remove false the message stays,
    // which serves a peek.
    auto found = std::find_if(m_posted.begin(), m_posted.end(), [&](const MSG& msg) { return filter.Accepts(msg); });
    if (found == m_posted.end()) return false;
    *out = *found;
    if (remove) m_posted.erase(found);
    return true;
}

bool MessageQueue::TakeQuit(MSG* out, bool remove) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_quit) return false;
    *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(m_exitCode), 0, m_lastMessageTime, {0, 0}};
    if (remove) m_quit = false;
    return true;
}

ULONGLONG MessageQueue::ChangeCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_changes;
}

void MessageQueue::WaitForChange(ULONGLONG seen, std::optional<ULONGLONG> timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto changed = [&] { return m_changes != seen; };
    // The predicate makes a change that came after the caller read the counter return at once. A
    // timeout returns with nothing changed.
    if (timeoutMs)
        m_wake.wait_for(lock, std::chrono::milliseconds(*timeoutMs), changed);
    else
        m_wake.wait(lock, changed);
}

bool MessageQueue::SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc, ULONGLONG now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) return false;
    // For example, an elapse of 0 becomes USER_TIMER_MINIMUM. Replacing the old entry restarts its
    // interval: with now 1000 and elapse 50 the timer is due at 1050.
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    auto same = std::find_if(m_timers.begin(), m_timers.end(),
                             [&](const WindowTimer& timer) { return timer.window == window && timer.id == id; });
    if (same != m_timers.end()) m_timers.erase(same);
    m_timers.push_back(WindowTimer{window, id, elapse, proc, now + elapse});
    Changed();
    return true;
}

// No Changed here: removing a timer can only leave a waiting loop less to find.
bool MessageQueue::KillTimer(HWND window, UINT_PTR id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = std::find_if(m_timers.begin(), m_timers.end(),
                              [&](const WindowTimer& timer) { return timer.window == window && timer.id == id; });
    if (found == m_timers.end()) return false;
    m_timers.erase(found);
    return true;
}

void MessageQueue::KillWindowTimers(HWND window) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_timers, [&](const WindowTimer& timer) { return timer.window == window; });
}

bool MessageQueue::HasTimer(HWND window, UINT_PTR id, TIMERPROC proc) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const WindowTimer& timer) {
        return timer.window == window && timer.id == id && timer.proc == proc;
    });
}

bool MessageQueue::TakeDueTimer(MSG* out, const MessageFilter& filter, ULONGLONG now, bool remove) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!filter.AcceptsNumber(WM_TIMER)) return false;
    WindowTimer* earliest = nullptr;
    for (WindowTimer& timer : m_timers) {
        // For example, with timers due at 900 and 950 and now at 1000, both pass and the one due
        // at 900 wins. Ties keep the earlier entry in the vector.
        if (timer.due > now || !filter.AcceptsWindow(timer.window)) continue;
        if (earliest == nullptr || timer.due < earliest->due) earliest = &timer;
    }
    if (earliest == nullptr) return false;
    *out = MSG{earliest->window, WM_TIMER, earliest->id, reinterpret_cast<LPARAM>(earliest->proc),
               static_cast<DWORD>(now), {0, 0}};
    // The next interval counts from now, so intervals missed while the loop was busy yield a
    // single WM_TIMER.
    if (remove) earliest->due = now + earliest->elapse;
    return true;
}

bool MessageQueue::HasTimerId(HWND window, UINT_PTR id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const WindowTimer& timer) { return timer.window == window && timer.id == id; });
}

// Already-due timers are included. The result is empty when the filter refuses WM_TIMER or no
// timer window matches.
std::optional<ULONGLONG> MessageQueue::NextTimerDue(const MessageFilter& filter) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::optional<ULONGLONG> next;
    if (!filter.AcceptsNumber(WM_TIMER)) return next;
    for (const WindowTimer& timer : m_timers)
        if (filter.AcceptsWindow(timer.window) && (!next || timer.due < *next)) next = timer.due;
    return next;
}

HWND MessageQueue::Focus() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_focus;
}

void MessageQueue::SetFocusWindow(HWND window) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_focus = window;
}

HWND MessageQueue::MouseLeaveWindow() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mouseLeave;
}

void MessageQueue::SetMouseLeaveWindow(HWND window) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mouseLeave = window;
}

void MessageQueue::TrackKey(const MSG& msg) {
    bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
    if (!down && !up) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The low byte of wParam picks one of 256 entries: bit 0x80 means down and bit 0x01 is the
    // toggle.
    BYTE& key = m_keys[msg.wParam & 0xFF];
    if (down) {
        // The toggle bit flips on each new press, not on auto-repeat.
        if ((key & 0x80) == 0) key ^= 0x01;
        key |= 0x80;
    } else {
        key &= static_cast<BYTE>(~0x80);
    }
}

SHORT MessageQueue::KeyState(int virtualKey) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    BYTE key = m_keys[virtualKey & 0xFF];
    // For example, a key byte of 0x81 (down and toggled) gives 0x8001, which is negative as a
    // SHORT.
    return static_cast<SHORT>(((key & 0x80) ? 0x8000 : 0) | (key & 0x01));
}

DWORD MessageQueue::LastMessageTime() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastMessageTime;
}

void MessageQueue::SetLastMessageTime(DWORD time) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastMessageTime = time;
}

void MessageQueue::SetCreateHook(CreateHook hook, void* context) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_createHook = hook;
    m_createContext = context;
}

void MessageQueue::RunCreateHook(HWND window) {
    // The hook is cleared under the lock and called outside it. It therefore runs at most once,
    // and it may create windows or set a new hook without the non-recursive lock blocking it.
    CreateHook hook = nullptr;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hook = m_createHook;
        context = m_createContext;
        m_createHook = nullptr;
        m_createContext = nullptr;
    }
    if (hook != nullptr) hook(window, context);
}

bool MessageQueue::ClearCreateHook() {
    std::lock_guard<std::mutex> lock(m_mutex);
    bool pending = m_createHook != nullptr;
    m_createHook = nullptr;
    m_createContext = nullptr;
    return pending;
}
