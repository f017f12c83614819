// Sending, posting and retrieving messages, the loop's helpers and timers.
#include "platform/WinUserDetail.h"

using winuser::CurrentQueue;
using winuser::Windows;

namespace {

// Passing -1 as the filter window selects only messages posted to the thread with no window.
const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));

// Holds copies of what a call needs, so the window lock can be released before the procedure runs.
struct Target {
    WNDPROC proc = nullptr;
    DWORD threadId = 0;
    std::shared_ptr<MessageQueue> queue;
};

bool FindTarget(HWND window, Target* target) {
    auto lock = Windows().Lock();
    const WindowRecord* record = Windows().Find(window);
    // A window without a procedure cannot receive messages.
    if (record == nullptr || record->proc == nullptr) return false;
    *target = Target{record->proc, record->threadId, record->queue};
    return true;
}

// Queues the message on the owner's queue, then waits for the reply. While waiting it handles
// messages that other threads send to this thread, so two threads sending to each other can both
// make progress. A failed Send returns 0.
LRESULT SendAcrossThreads(const std::shared_ptr<MessageQueue>& owner, const MSG& msg) {
    if (!owner) return 0;
    std::shared_ptr<MessageQueue> self = CurrentQueue();
    auto item = std::make_shared<SentMessage>(msg, self);
    if (!owner->Send(item)) return 0;
    for (;;) {
        LRESULT result = 0;
        std::shared_ptr<SentMessage> incoming;
        if (self->WaitForReply(*item, &result, &incoming)) return result;
        winuser::HandleSentMessage(incoming);
    }
}

void HandleSentMessages(MessageQueue& queue) {
    while (std::shared_ptr<SentMessage> item = queue.TakeSent()) winuser::HandleSentMessage(item);
}

// With a null window the filter keeps its default target; for a real window it covers that window
// and its subtree.
MessageFilter BuildFilter(HWND window, UINT first, UINT last) {
    MessageFilter filter;
    filter.first = first;
    filter.last = last;
    if (window == kThreadMessagesOnly) {
        filter.target = MessageFilter::Target::ThreadOnly;
    } else if (window != nullptr) {
        filter.target = MessageFilter::Target::Windows;
        auto lock = Windows().Lock();
        // The subtree is a snapshot taken on each look; Retrieve rebuilds the filter on every
        // pass, so windows created in between are included.
        filter.windows = Windows().Subtree(window);
    }
    return filter;
}

bool TakePaint(const MessageQueue& queue, const MessageFilter& filter, MSG* msg) {
    // WM_PAINT is not queued; it is made up from windows that have an update. A thread-only filter
    // never gets one.
    if (!filter.AcceptsNumber(WM_PAINT) || filter.target == MessageFilter::Target::ThreadOnly) return false;
    HWND window = nullptr;
    {
        auto lock = Windows().Lock();
        const std::vector<HWND>* among = filter.target == MessageFilter::Target::Windows ? &filter.windows : nullptr;
        window = Windows().FindWindowToPaint(queue.ThreadId(), among);
    }
    if (window == nullptr) return false;
    *msg = MSG{window, WM_PAINT, 0, 0, static_cast<DWORD>(winuser::Now()), {0, 0}};
    return true;
}

// How long a waiting loop may sleep before a timer it takes falls due.
std::optional<ULONGLONG> TimeUntilNextTimer(const MessageQueue& queue, const MessageFilter& filter) {
    // A hand-set clock wakes every loop when it moves.
    if (WindowSystem::Get().Clock().IsManual()) return std::nullopt;
    std::optional<ULONGLONG> due = queue.NextTimerDue(filter);
    if (!due) return std::nullopt;
    ULONGLONG now = winuser::Now();
    // A timer that is already overdue gives a wait of zero.
    return *due > now ? *due - now : 0;
}

// One look at the queue in retrieval order. True when a message was found.
bool LookOnce(MessageQueue& queue, const MessageFilter& filter, bool remove, MSG* msg) {
    // Sent messages are handled on every look, even by a PeekMessage that then finds nothing.
    // Retrieval order is posted messages, quit, paint, then due timers.
    HandleSentMessages(queue);
    return queue.TakePosted(msg, filter, remove) || queue.TakeQuit(msg, remove) || TakePaint(queue, filter, msg) ||
           queue.TakeDueTimer(msg, filter, winuser::Now(), remove);
}

bool Retrieve(LPMSG msg, HWND window, UINT first, UINT last, bool remove, bool wait) {
    std::shared_ptr<MessageQueue> queue = CurrentQueue();
    for (;;) {
        // The change count is read before the look, so a change that arrives between the look and
        // the wait is not missed.
        ULONGLONG seen = queue->ChangeCount();
        MessageFilter filter = BuildFilter(window, first, last);
        if (LookOnce(*queue, filter, remove, msg)) break;
        if (!wait) return false;
        queue->WaitForChange(seen, TimeUntilNextTimer(*queue, filter));
    }
    // Key state is tracked only for messages that are removed, so peeking does not change what
    // GetKeyState reports.
    if (remove) queue->TrackKey(*msg);
    queue->SetLastMessageTime(msg->time);
    return true;
}

bool IsUsableFilter(HWND window) { return window == nullptr || window == kThreadMessagesOnly || IsWindow(window); }

// Character of a key for WM_CHAR, or 0 when the key types none.
char CharacterOfKey(WPARAM key, bool shift) {
    // The table is indexed by the digit, so shift with key '1' gives the entry at index 1.
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    // Letter key codes are uppercase; without shift they become lowercase, so 'A' gives 'a' and
    // shift+'A' gives 'A'.
    if (key >= 'A' && key <= 'Z') return static_cast<char>(shift ? key : key - 'A' + 'a');
    if (key >= '0' && key <= '9') return shift ? kShiftedDigits[key - '0'] : static_cast<char>(key);
    switch (key) {
        case VK_SPACE:
            return ' ';
        case VK_RETURN:
            return '\r';
        case VK_ESCAPE:
            return 0x1B;
        case VK_TAB:
            return '\t';
        case VK_BACK:
            return 0x08;
        default:
            return 0;
    }
}

}  // namespace

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Target target;
    if (!FindTarget(window, &target)) return 0;
    // On the same thread the procedure is called directly, without a queue.
    if (target.threadId == GetCurrentThreadId()) {
        winuser::NoteMouseMessage(window, message, lParam);
        return target.proc(window, message, wParam, lParam);
    }
    return SendAcrossThreads(target.queue, MSG{window, message, wParam, lParam, 0, {0, 0}});
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window posts to the current thread's queue.
    if (window == nullptr) return PostThreadMessage(GetCurrentThreadId(), message, wParam, lParam);
    std::shared_ptr<MessageQueue> queue = winuser::QueueOf(window);
    if (!queue) return FALSE;
    return queue->Post(MSG{window, message, wParam, lParam, static_cast<DWORD>(winuser::Now()), {0, 0}});
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<MessageQueue> queue = threadId == GetCurrentThreadId()
                                              ? CurrentQueue()
                                              : WindowSystem::Get().Threads().Find(threadId);
    if (!queue) return FALSE;
    return queue->Post(MSG{nullptr, message, wParam, lParam, static_cast<DWORD>(winuser::Now()), {0, 0}});
}

void PostQuitMessage(int exitCode) { CurrentQueue()->PostQuit(exitCode); }

BOOL GetMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
    // Bad arguments return -1. With waiting on, Retrieve only returns once it has found a message.
    if (msg == nullptr || !IsUsableFilter(window)) return -1;
    Retrieve(msg, window, filterMin, filterMax, true, true);
    // FALSE only for WM_QUIT, which ends a GetMessage loop.
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (msg == nullptr || !IsUsableFilter(window)) return FALSE;
    return Retrieve(msg, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

BOOL WaitMessage() {
    MSG msg{};
    std::shared_ptr<MessageQueue> queue = CurrentQueue();
    for (;;) {
        ULONGLONG seen = queue->ChangeCount();
        // The default filter accepts every message, and nothing is removed: the loop only waits
        // until something could be retrieved.
        MessageFilter filter;
        if (LookOnce(*queue, filter, false, &msg)) return TRUE;
        queue->WaitForChange(seen, TimeUntilNextTimer(*queue, filter));
    }
}

BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    // Shift comes from this thread's tracked key state.
    char character = CharacterOfKey(msg->wParam, GetKeyState(VK_SHIFT) < 0);
    if (character == 0) return FALSE;
    UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    MSG translated{msg->hwnd, charMessage, static_cast<WPARAM>(static_cast<BYTE>(character)), msg->lParam,
                   msg->time, msg->pt};
    // The character message is posted to the current queue, so it arrives after the key message
    // that produced it.
    return CurrentQueue()->Post(translated) ? TRUE : FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        // Only the procedure of a live timer is called: a posted WM_TIMER
        // could carry any address.
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        // The window, ID and procedure must all match a timer on the current queue.
        if (!CurrentQueue()->HasTimer(msg->hwnd, msg->wParam, proc)) return 0;
        proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(winuser::Now()));
        return 0;
    }
    Target target;
    if (msg->hwnd == nullptr || !FindTarget(msg->hwnd, &target)) return 0;
    // Messages for windows of other threads are not dispatched here.
    if (target.threadId != GetCurrentThreadId()) return 0;
    winuser::NoteMouseMessage(msg->hwnd, msg->message, msg->lParam);
    return target.proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessageTime() { return CurrentQueue()->LastMessageTime(); }

SHORT GetKeyState(int virtualKey) { return CurrentQueue()->KeyState(virtualKey); }

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    ULONGLONG now = winuser::Now();
    if (window != nullptr) {
        // Window timers are allowed only on this thread's windows.
        if (!winuser::IsOwnWindow(window)) return 0;
        std::shared_ptr<MessageQueue> queue = winuser::QueueOf(window);
        if (!queue || !queue->SetTimer(window, id, elapse, proc, now)) return 0;
        // A window timer returns the ID it was given, or 1 when that ID was 0.
        return id != 0 ? id : 1;
    }
    std::shared_ptr<MessageQueue> queue = CurrentQueue();
    // A thread timer's identifier is the system's; naming an existing one
    // replaces that timer.
    if (id == 0 || !queue->HasTimerId(nullptr, id)) id = WindowSystem::Get().Threads().NewTimerId();
    return queue->SetTimer(nullptr, id, elapse, proc, now) ? id : 0;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    // Thread timers (null window) are killed on the current queue.
    if (window != nullptr && !winuser::IsOwnWindow(window)) return FALSE;
    return CurrentQueue()->KillTimer(window, id) ? TRUE : FALSE;
}

namespace winuser {

void HandleSentMessage(const std::shared_ptr<SentMessage>& item) {
    const MSG& msg = item->Message();
    LRESULT result = 0;
    Target target;
    if (FindTarget(msg.hwnd, &target) && target.threadId == GetCurrentThreadId())
        result = target.proc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    // A reply is always sent, with 0 when the window is gone or belongs to another thread, so the
    // sender does not wait forever.
    item->ReplyQueue()->Reply(*item, result);
}

}  // namespace winuser
