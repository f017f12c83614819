// Hearing when the pointer leaves a window: TrackMouseEvent with TME_LEAVE,
// the mouse messages that end the tracking, cancelling, queries and refusals.
#include "platform/WinUserControls.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Fixture helpers that arm tracking on a window, send it a move and count the WM_MOUSELEAVE
// messages it has received.
class TrackMouseEventTest : public WindowTestBase {
protected:
    static BOOL Track(HWND window, DWORD flags) {
        // The fields in order are cbSize, dwFlags, hwndTrack and dwHoverTime; the hover time stays
        // 0 because no TME_HOVER is asked for.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), flags, window, 0};
        return TrackMouseEvent(&track);
    }
    static void Move(HWND window, int x, int y) {
        // Sent rather than posted, so the move is handled before Move returns; each coordinate is
        // cut to a WORD so MAKELPARAM puts x in the low half and y in the high half.
        SendMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    // Leaves arrive through the queue, so every pending message is dispatched before counting; the
    // journal is then cleared, so the next call counts only newer leaves.
    static int LeavesOf(HWND window) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        int count = 0;
        for (const JournalEntry& entry : Journal())
            if (entry.window == window && entry.message == WM_MOUSELEAVE) ++count;
        Journal().clear();
        return count;
    }
};

TEST_F(TrackMouseEventTest, AMouseMessageElsewhereEndsTheTrackingWithOneLeave) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, nullptr, RECT{0, 0, 200, 100});
    HWND tracked = Make(WS_CHILD | WS_VISIBLE, parent, RECT{10, 10, 60, 40});
    HWND other = Make(WS_CHILD | WS_VISIBLE, parent, RECT{100, 10, 150, 40});
    struct Step {
        const char* name;
        HWND target;
        int x, y;
        int leaves;
    };
    // Coordinates are in the target's client area; tracked is 50 by 30 (from 10,10 to 60,40), so
    // 49,29 is its last pixel and 50,5 lies just past its right edge.
    const Step steps[] = {
        {"inside the tracked window", tracked, 5, 5, 0},
        {"on the edge inside", tracked, 49, 29, 0},
        {"past its client area", tracked, 50, 5, 1},
        {"another window", other, 5, 5, 1},
        {"the parent", parent, 5, 5, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Re-armed every step, because a leave ends the tracking.
        ASSERT_TRUE(Track(tracked, TME_LEAVE));
        Journal().clear();
        Move(step.target, step.x, step.y);
        EXPECT_EQ(LeavesOf(tracked), step.leaves);
        // Once left, further moves say nothing more.
        Move(other, 1, 1);
        // A step that already produced its leave gets none more; one that stayed inside gets its
        // single leave now, from the move over other.
        EXPECT_EQ(LeavesOf(tracked), step.leaves == 1 ? 0 : 1);
    }
}

TEST_F(TrackMouseEventTest, CancelQueryAndRefusals) {
    HWND window = Make(WS_POPUP | WS_VISIBLE);
    HWND other = Make(WS_POPUP | WS_VISIBLE);
    // With nothing tracked, a query still succeeds and reports no window and no flags.
    TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.hwndTrack, nullptr);
    EXPECT_EQ(query.dwFlags, 0u);

    ASSERT_TRUE(Track(window, TME_LEAVE));
    query = TRACKMOUSEEVENT{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.hwndTrack, window);
    EXPECT_EQ(query.dwFlags, TME_LEAVE);

    // Cancelling another window's tracking changes nothing; its own ends it.
    EXPECT_TRUE(Track(other, TME_LEAVE | TME_CANCEL));
    Move(other, 1, 1);
    // The tracking of window survived the cancel, so the move over other ends it with its leave.
    EXPECT_EQ(LeavesOf(window), 1);
    ASSERT_TRUE(Track(window, TME_LEAVE));
    EXPECT_TRUE(Track(window, TME_LEAVE | TME_CANCEL));
    Move(other, 1, 1);
    EXPECT_EQ(LeavesOf(window), 0);

    TRACKMOUSEEVENT wrongSize{sizeof(TRACKMOUSEEVENT) - 1, TME_LEAVE, window, 0};
    EXPECT_FALSE(TrackMouseEvent(&wrongSize));
    EXPECT_FALSE(TrackMouseEvent(nullptr));
    // A handle that names no window is refused, and so is a null one.
    EXPECT_FALSE(Track(reinterpret_cast<HWND>(0x1234), TME_LEAVE));
    EXPECT_FALSE(Track(nullptr, TME_LEAVE));

    // A window that goes ends its tracking: no leave is posted to its handle.
    ASSERT_TRUE(Track(window, TME_LEAVE));
    DestroyWindow(window);
    query = TRACKMOUSEEVENT{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.hwndTrack, nullptr);
}

}  // namespace
