// The message queue and input state of one thread: posted messages, messages
// sent from other threads, the quit request, timers, the keyboard focus and
// key states. Posting, sending and waking are safe from any thread; taking
// messages, timers and the input state belong to the owning thread. Every
// member is guarded by one lock that is never held while a window procedure
// runs or while another queue's lock is taken.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/MessageFilter.h"
#include "platform/SentMessage.h"
#include "platform/WindowTimer.h"

class MessageQueue {
public:
    explicit MessageQueue(DWORD threadId) : m_threadId(threadId) {}
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    DWORD ThreadId() const { return m_threadId; }

    // Any thread. Posting or sending to a closed queue fails.
    bool Post(const MSG& msg);
    bool Send(const std::shared_ptr<SentMessage>& item);
    // Makes a waiting owner look at its queue and timers again.
    void Wake();
    // The owning thread ended: later posts fail and every message still
    // waiting to be handled is answered with 0.
    void Close();
    bool IsClosed() const;

    // Answers a message that this queue's thread sent to another thread.
    void Reply(SentMessage& item, LRESULT result);
    // Sender side: waits until `item` is answered (true, result in `result`)
    // or until a message is sent to this thread (false, the message in
    // `incoming`, to be handled before waiting again).
    bool WaitForReply(SentMessage& item, LRESULT* result, std::shared_ptr<SentMessage>* incoming);

    // Owning thread.
    void PostQuit(int exitCode);
    std::shared_ptr<SentMessage> TakeSent();
    bool TakePosted(MSG* out, const MessageFilter& filter, bool remove);
    bool TakeQuit(MSG* out, bool remove);
    // Counter of everything that may make a waiting loop find a message.
    ULONGLONG ChangeCount() const;
    // Waits until the change counter differs from `seen`, or at most
    // `timeoutMs` milliseconds when given.
    void WaitForChange(ULONGLONG seen, std::optional<ULONGLONG> timeoutMs);

    // Timers. SetTimer replaces a timer of the same window and identifier;
    // false once the queue is closed.
    bool SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc, ULONGLONG now);
    bool KillTimer(HWND window, UINT_PTR id);
    void KillWindowTimers(HWND window);
    bool HasTimer(HWND window, UINT_PTR id, TIMERPROC proc) const;
    bool HasTimerId(HWND window, UINT_PTR id) const;
    // The due timer with the earliest due time that the filter takes, as a
    // WM_TIMER message; removing it starts its next interval at `now`.
    bool TakeDueTimer(MSG* out, const MessageFilter& filter, ULONGLONG now, bool remove);
    // Earliest due time of the timers that the filter takes.
    std::optional<ULONGLONG> NextTimerDue(const MessageFilter& filter) const;

    // Input state.
    HWND Focus() const;
    void SetFocusWindow(HWND window);
    // The window that asked to hear when the pointer leaves it (TME_LEAVE).
    HWND MouseLeaveWindow() const;
    void SetMouseLeaveWindow(HWND window);
    void TrackKey(const MSG& msg);
    SHORT KeyState(int virtualKey) const;
    DWORD LastMessageTime() const;
    void SetLastMessageTime(DWORD time);

    // Creation hook of the application framework: called once, for the next
    // window this thread creates, before the window gets any message.
    using CreateHook = void (*)(HWND window, void* context);
    void SetCreateHook(CreateHook hook, void* context);
    void RunCreateHook(HWND window);
    // Removes a hook that has not run; true when there was one.
    bool ClearCreateHook();

private:
    void Changed();

    const DWORD m_threadId;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<MSG> m_posted;
    std::deque<std::shared_ptr<SentMessage>> m_sent;
    std::vector<WindowTimer> m_timers;
    bool m_quit = false;
    int m_exitCode = 0;
    bool m_closed = false;
    ULONGLONG m_changes = 0;
    HWND m_focus = nullptr;
    HWND m_mouseLeave = nullptr;
    BYTE m_keys[256] = {};
    DWORD m_lastMessageTime = 0;
    CreateHook m_createHook = nullptr;
    void* m_createContext = nullptr;
};
