// Queues and the message loop: retrieval order and filters, quitting,
// timers on the test clock, keyboard translation, and other threads posting
// and sending while the loop runs.
#include <atomic>
#include <thread>

#include "platform/tests/WindowTestSupport.h"

namespace {

// Adds the shared clock and a queue-draining helper to the window fixture.
class MessageLoopTest : public WindowTestBase {
protected:
    // The clock held by WindowSystem. Tests switch it to manual time so timers fire only when they
    // advance it.
    MessageClock& Clock() { return WindowSystem::Get().Clock(); }

    // Takes every message that is there now; returns (window, message).
    static std::vector<std::pair<HWND, UINT>> Drain() {
        // Each message is also dispatched so the window procedures, including the journal, see it.
        // Only messages available now are taken, so timers due later are not waited for.
        std::vector<std::pair<HWND, UINT>> taken;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            taken.emplace_back(msg.hwnd, msg.message);
            DispatchMessage(&msg);
        }
        return taken;
    }
};

// The timer is due at 1100 and the clock is advanced to exactly 1100. Posted messages come first
// in posting order, then WM_QUIT even though it was posted between them, then WM_TIMER. WM_QUIT
// carries the exit code 3 in wParam. The loop keeps draining after WM_QUIT and dispatches nothing.
TEST_F(MessageLoopTest, PostedMessagesComeInOrderThenQuitThenTimers) {
    Clock().UseManualTime(1000);
    HWND window = Make(WS_POPUP);
    ASSERT_EQ(SetTimer(window, 5, 100, nullptr), 5u);
    Clock().Advance(100);
    PostMessage(window, WM_USER + 1, 0, 0);
    PostQuitMessage(3);
    PostMessage(window, WM_USER + 2, 0, 0);
    MSG msg{};
    std::vector<UINT> order;
    BOOL running = TRUE;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        if (msg.message == WM_QUIT) {
            EXPECT_EQ(msg.wParam, 3u);
            running = FALSE;
        }
    }
    EXPECT_FALSE(running);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_QUIT, WM_TIMER}));
}

// The queue holds other's WM_USER, child's WM_USER+5 and a thread message WM_APP. A window filter
// also matches that window's children, so top finds child's message. A range filter, a filter of
// -1 for thread-only messages, and a top filter that then finds nothing follow. WM_QUIT passes any
// filter. A destroyed window as filter makes GetMessage return -1 instead of blocking.
TEST_F(MessageLoopTest, FiltersTakeAWindowWithItsChildrenAndARangeButAlwaysQuit) {
    HWND top = Make(WS_POPUP);
    HWND child = Make(WS_CHILD, top);
    HWND other = Make(WS_POPUP);
    PostMessage(other, WM_USER, 0, 0);
    PostMessage(child, WM_USER + 5, 0, 0);
    PostThreadMessage(GetCurrentThreadId(), WM_APP, 0, 0);
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, top, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, child);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 5);
    ASSERT_TRUE(PeekMessage(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_APP);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_FALSE(PeekMessage(&msg, top, 0, 0, PM_REMOVE));
    PostQuitMessage(0);
    EXPECT_EQ(GetMessage(&msg, top, WM_USER + 1, WM_USER + 2), FALSE);  // WM_QUIT passes every filter
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
    HWND gone = Make(WS_POPUP);
    DestroyWindow(gone);
    EXPECT_EQ(GetMessage(&msg, gone, 0, 0), -1);
    EXPECT_FALSE(PostMessage(gone, WM_USER, 0, 0));
    EXPECT_FALSE(PostThreadMessage(0, WM_USER, 0, 0));
}

// The timer is due at 100 ms. After 350 more, the 200, 300 and 400 deadlines have all passed, yet
// only one WM_TIMER comes, and the next is due a whole interval after that retrieval, at 550. That
// is 3 ticks in all, each carrying the timer identifier 9 in wParam.
TEST_F(MessageLoopTest, TimersTickOnTheTestClockOncePerRetrievalAndStopWhenKilled) {
    Clock().UseManualTime(50000);
    HWND window = Make(WS_POPUP);
    ASSERT_EQ(SetTimer(window, 9, 100, nullptr), 9u);
    Clock().Advance(99);
    EXPECT_TRUE(Drain().empty());
    Clock().Advance(1);
    EXPECT_EQ(Drain(), (std::vector<std::pair<HWND, UINT>>{{window, WM_TIMER}}));
    // Three and a half intervals late: one WM_TIMER, then a whole interval.
    Clock().Advance(350);
    EXPECT_EQ(Drain().size(), 1u);
    Clock().Advance(99);
    EXPECT_TRUE(Drain().empty());
    Clock().Advance(1);
    Drain();
    EXPECT_EQ(Count(window, WM_TIMER), 3);
    EXPECT_EQ(Journal().back().wParam, 9u);
    // Setting the same identifier again restarts it; killing stops it.
    ASSERT_EQ(SetTimer(window, 9, 500, nullptr), 9u);
    Clock().Advance(499);
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(KillTimer(window, 9));
    EXPECT_FALSE(KillTimer(window, 9));
    Clock().Advance(10000);
    EXPECT_TRUE(Drain().empty());
    // Timers go with their window.
    SetTimer(window, 1, 10, nullptr);
    DestroyWindow(window);
    Clock().Advance(100);
    EXPECT_TRUE(Drain().empty());
}

// Counts timer procedure calls. UnusedTimerProc adds 100 so any call to it would stand out in the
// count.
int g_timerCalls = 0;
void CALLBACK CountingTimerProc(HWND, UINT, UINT_PTR, DWORD) { ++g_timerCalls; }
void CALLBACK UnusedTimerProc(HWND, UINT, UINT_PTR, DWORD) { g_timerCalls += 100; }

TEST_F(MessageLoopTest, ThreadTimersCallTheirProcedureAndForgedOnesAreIgnored) {
    Clock().UseManualTime(0);
    g_timerCalls = 0;
    // With no window the identifier passed in is not used. Each call returns a fresh one, so two
    // calls give two timers.
    UINT_PTR first = SetTimer(nullptr, 1, 20, &CountingTimerProc);
    UINT_PTR second = SetTimer(nullptr, 1, 20, &CountingTimerProc);
    ASSERT_NE(first, 0u);
    EXPECT_NE(first, second);  // the system picks thread timer identifiers
    EXPECT_EQ(SetTimer(nullptr, second, 30, &CountingTimerProc), second);  // naming one replaces it
    // At 30 ms the first timer (due at 20) fires once and the replaced second timer (due at 30)
    // fires once, giving 2.
    Clock().Advance(30);
    Drain();
    EXPECT_EQ(g_timerCalls, 2);
    KillTimer(nullptr, first);
    KillTimer(nullptr, second);
    // A WM_TIMER posted with a procedure address that no timer has.
    PostThreadMessage(GetCurrentThreadId(), WM_TIMER, first, reinterpret_cast<LPARAM>(&UnusedTimerProc));
    Drain();
    EXPECT_EQ(g_timerCalls, 2);
}

// GetMessage blocks with nothing due. Advancing the manual clock from another thread must wake it.
// The message time is the manual clock value, 100, not real time.
TEST_F(MessageLoopTest, WaitingLoopWakesWhenTheTestClockMoves) {
    Clock().UseManualTime(0);
    HWND window = Make(WS_POPUP);
    SetTimer(window, 2, 100, nullptr);
    std::thread advancer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Clock().Advance(100);
    });
    MSG msg{};
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), TRUE);
    advancer.join();
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.time, 100u);
}

TEST_F(MessageLoopTest, KeyDownTranslatesToCharactersWithTheShiftState) {
    HWND window = Make(WS_POPUP);
    // Posts the key messages, then translates each retrieved one. The WM_CHAR that
    // TranslateMessage posts is picked up by the same loop because the loop runs until the queue
    // is empty. Nothing is dispatched.
    auto typed = [&](std::initializer_list<std::pair<UINT, WPARAM>> keys) {
        for (const auto& key : keys) PostMessage(window, key.first, key.second, 0);
        std::string text;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            if (msg.message == WM_CHAR) text += static_cast<char>(msg.wParam);
        }
        return text;
    };
    // Letters come out lower case without Shift. A key code with no character adds nothing.
    EXPECT_EQ(typed({{WM_KEYDOWN, 'A'}, {WM_KEYDOWN, '1'}, {WM_KEYDOWN, 0x70}}), "a1");
    // While Shift is down, 'A' gives 'A' and '1' gives '!'; after the key-up, 'B' gives 'b'.
    EXPECT_EQ(typed({{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, 'A'}, {WM_KEYDOWN, '1'}, {WM_KEYUP, VK_SHIFT},
                     {WM_KEYDOWN, 'B'}}),
              "A!b");
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    // Key state follows the key messages the loop retrieved: the high bit is set, so the value is
    // negative, while Control is down. The last call releases it again.
    typed({{WM_KEYDOWN, VK_CONTROL}});
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    typed({{WM_KEYUP, VK_CONTROL}});
}

// Counts WM_USER messages and checks that they arrive in posting order.
struct PostedCounter {
    // Shared by the tests that install this procedure; each resets both fields before use.
    static inline int received = 0;
    static inline bool inOrder = true;
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_USER) {
            // Each WM_USER must carry the number of WM_USER messages seen so far, so any
            // reordering clears inOrder for good.
            inOrder = inOrder && wParam == static_cast<WPARAM>(received);
            ++received;
            return 0;
        }
        // Returns wParam * 2, plus 1 only when run on the thread whose identifier is in lParam.
        // For example, 20 on the owning thread gives 41.
        if (message == WM_USER + 1) return static_cast<LRESULT>(wParam * 2 + (GetCurrentThreadId() == lParam));
        return DefWindowProc(window, message, wParam, lParam);
    }
};

TEST_F(MessageLoopTest, WorkerThreadPostsWhileTheLoopRuns) {
    HWND window = Make(WS_POPUP);
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PostedCounter::Proc));
    PostedCounter::received = 0;
    PostedCounter::inOrder = true;
    constexpr int kCount = 2000;
    std::thread worker([window] {
        // The sequence number goes in wParam so the procedure can check arrival order.
        for (int i = 0; i < kCount; ++i) PostMessage(window, WM_USER, static_cast<WPARAM>(i), 0);
        PostQuitMessage(0);  // the worker's own queue: does not reach the loop
        // Posted after all WM_USER messages from the same thread, so once the loop sees it, all
        // 2000 have been dispatched. It ends the loop without being dispatched.
        PostMessage(window, WM_APP + 1, 0, 0);
    });
    MSG msg{};
    while (GetMessage(&msg, nullptr, 0, 0) > 0 && msg.message != WM_APP + 1) DispatchMessage(&msg);
    worker.join();
    EXPECT_EQ(PostedCounter::received, kCount);
    EXPECT_TRUE(PostedCounter::inOrder);
}

TEST_F(MessageLoopTest, SendMessageFromAnotherThreadRunsOnTheOwningThread) {
    HWND window = Make(WS_POPUP);
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PostedCounter::Proc));
    const DWORD owner = GetCurrentThreadId();
    std::atomic<LRESULT> answer{-1};
    std::thread worker([&] {
        // SendMessage from the worker blocks until the owning thread's GetMessage loop runs the
        // procedure. The owner's identifier in lParam lets the procedure report where it ran.
        answer = SendMessage(window, WM_USER + 1, 20, static_cast<LPARAM>(owner));
        // Posted only after SendMessage returns, so the loop ends after the sent message has been
        // handled.
        PostMessage(window, WM_APP, 0, 0);
    });
    MSG msg{};
    // Bounded: the loop ends with the worker's WM_APP.
    while (GetMessage(&msg, nullptr, 0, 0) > 0 && msg.message != WM_APP) DispatchMessage(&msg);
    worker.join();
    EXPECT_EQ(answer.load(), 41);  // 20 * 2 + 1: handled on the owning thread
}

TEST_F(MessageLoopTest, WindowsOfAThreadThatEndedNeitherTakeMessagesNorBlockSenders) {
    HWND orphan = nullptr;
    // The window's owning thread ends as soon as it is created.
    std::thread creator([&] {
        orphan = CreateWindowEx(0, kJournalClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    });
    creator.join();
    ASSERT_NE(orphan, nullptr);
    EXPECT_TRUE(IsWindow(orphan));
    // Sending to the orphan returns 0 instead of blocking on a thread that will never answer.
    // Posting fails because no queue is left to take it.
    EXPECT_EQ(SendMessage(orphan, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(PostMessage(orphan, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(orphan));  // not this thread's window
}

TEST_F(MessageLoopTest, WaitMessageReturnsWhenAnotherThreadPosts) {
    HWND window = Make(WS_POPUP);
    std::thread poster([window] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        PostMessage(window, WM_USER, 0, 0);
    });
    // WaitMessage blocks until the poster's message arrives about 10 ms later. That message is
    // then still in the queue for PeekMessage.
    EXPECT_TRUE(WaitMessage());
    poster.join();
    MSG msg{};
    EXPECT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
}

}  // namespace
