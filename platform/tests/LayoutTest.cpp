// Geometry, Z order, showing, enabling, focus, tab order and window regions.
#include "platform/WinGdi.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Exists so these tests group under their own name. Make, Journal, Picked and Count come from
// WindowTestBase.
class LayoutTest : public WindowTestBase {};

// The rectangles are {left, top, right, bottom}. The child's {10,20,60,40} is relative to top's
// client area at (100,50), giving screen {110,70,160,90} and a 50×20 client area. Client point
// (5,6) becomes screen (115,76), then (15,26) in top's client coordinates. Mapping child (1,1)
// into top gives (11,21).
TEST_F(LayoutTest, RectanglesAndPointsConvertBetweenClientAndScreen) {
    HWND top = Make(WS_POPUP, nullptr, {100, 50, 500, 350});
    HWND child = Make(WS_CHILD, top, {10, 20, 60, 40});
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(child, &rect));
    EXPECT_EQ(rect, (RECT{110, 70, 160, 90}));
    ASSERT_TRUE(GetClientRect(child, &rect));
    EXPECT_EQ(rect, (RECT{0, 0, 50, 20}));
    POINT point{5, 6};
    ASSERT_TRUE(ClientToScreen(child, &point));
    EXPECT_EQ(point, (POINT{115, 76}));
    ASSERT_TRUE(ScreenToClient(top, &point));
    EXPECT_EQ(point, (POINT{15, 26}));
    POINT points[2] = {{0, 0}, {1, 1}};
    MapWindowPoints(child, top, points, 2);
    EXPECT_EQ(points[1], (POINT{11, 21}));
    EXPECT_FALSE(GetWindowRect(nullptr, &rect));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

// SWP_NOZORDER makes SetWindowPos ignore HWND_TOP, so the children stay in creation order a, b, c.
TEST_F(LayoutTest, MovingWithoutZOrderChangeKeepsSiblingOrderAndReportsSizeAndMove) {
    HWND parent = Make(WS_POPUP, nullptr, {0, 0, 400, 300});
    HWND a = Make(WS_CHILD, parent);
    HWND b = Make(WS_CHILD, parent);
    HWND c = Make(WS_CHILD, parent);
    Journal().clear();
    ASSERT_TRUE(SetWindowPos(c, HWND_TOP, 7, 8, 30, 40, SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    std::vector<std::pair<HWND, UINT>> expected = {
        {c, WM_WINDOWPOSCHANGING}, {c, WM_WINDOWPOSCHANGED}, {c, WM_SIZE}, {c, WM_MOVE}};
    EXPECT_EQ(Picked({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}), expected);
    // These index the whole journal, not the picked list, so they rely on the four picked messages
    // being its only entries. WM_SIZE carries the new size 30×40 and WM_MOVE the position (7,8),
    // each packed low word first.
    EXPECT_EQ(Journal()[2].lParam, MAKELPARAM(30, 40));
    EXPECT_EQ(Journal()[3].lParam, MAKELPARAM(7, 8));

    // Only a move: no WM_SIZE. Nothing changes: neither.
    Journal().clear();
    // Only x changes, from 7 to 9, so WM_MOVE is sent without WM_SIZE. Repeating the same geometry
    // sends neither.
    MoveWindow(c, 9, 8, 30, 40, TRUE);
    EXPECT_EQ(Count(c, WM_SIZE), 0);
    EXPECT_EQ(Count(c, WM_MOVE), 1);
    Journal().clear();
    MoveWindow(c, 9, 8, 30, 40, TRUE);
    EXPECT_EQ(Count(c, WM_SIZE) + Count(c, WM_MOVE), 0);

    // Without SWP_NOZORDER the window is reordered.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), c);
    SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    // The order goes a,b,c → c,a,b (c to top) → a,b,c (c after b) → b,c,a (a to bottom), so a
    // follows c.
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), a);
    RECT rect{};
    GetWindowRect(c, &rect);
    // Position (9,8) and size 30×40 come from the earlier MoveWindow. The Z-order calls all passed
    // SWP_NOMOVE | SWP_NOSIZE, and the parent sits at the origin, so screen and client coordinates
    // agree.
    EXPECT_EQ(rect, (RECT{9, 8, 39, 48}));
    // Inserting after a window that is not a sibling fails and changes nothing.
    EXPECT_FALSE(SetWindowPos(c, parent, 1, 1, 1, 1, 0));
    // The failed call had flags 0 and so would otherwise have applied the 1,1,1,1 geometry. An
    // unchanged rectangle shows the whole call was refused.
    GetWindowRect(c, &rect);
    EXPECT_EQ(rect, (RECT{9, 8, 39, 48}));
}

// Order after creation: topmost, later, normal, because a topmost window stays ahead of a newer
// normal one. HWND_TOP on normal gives topmost, normal, later. HWND_TOPMOST on later puts it ahead
// of topmost and sets WS_EX_TOPMOST in its extended style.
TEST_F(LayoutTest, TopmostWindowsStayAboveTheOthers) {
    HWND normal = Make(WS_POPUP);
    // Made with CreateWindowEx so the extended style WS_EX_TOPMOST can be passed.
    HWND topmost = CreateWindowEx(WS_EX_TOPMOST, kJournalClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                  nullptr);
    m_created.push_back(topmost);
    HWND later = Make(WS_POPUP);
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), later);
    EXPECT_EQ(GetWindow(later, GW_HWNDNEXT), normal);
    SetWindowPos(normal, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), normal);
    SetWindowPos(later, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(later, GW_HWNDNEXT), topmost);
    EXPECT_NE(GetWindowLongPtr(later, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// Visibility needs every ancestor shown. The grandchild carries WS_VISIBLE but is not visible
// while top is hidden.
TEST_F(LayoutTest, AHiddenParentHidesItsChildren) {
    HWND top = Make(WS_POPUP);
    HWND child = Make(WS_CHILD | WS_VISIBLE, top);
    HWND grandchild = Make(WS_CHILD | WS_VISIBLE, child);
    EXPECT_FALSE(IsWindowVisible(grandchild));
    Journal().clear();
    // ShowWindow returns whether the window was visible before the call, so FALSE here. The change
    // sends top exactly one WM_SHOWWINDOW.
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(grandchild));
    EXPECT_EQ(Count(top, WM_SHOWWINDOW), 1);
    EXPECT_TRUE(ShowWindow(top, SW_SHOWNORMAL));  // already shown: nothing sent
    EXPECT_EQ(Count(top, WM_SHOWWINDOW), 1);
    ShowWindow(child, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(grandchild));
    // Hiding an ancestor leaves the grandchild's own WS_VISIBLE bit set; only the computed
    // visibility changes.
    EXPECT_NE(GetWindowLongPtr(grandchild, GWL_STYLE) & WS_VISIBLE, 0);
    // SWP_SHOWWINDOW shows without WM_SHOWWINDOW.
    Journal().clear();
    SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(IsWindowVisible(grandchild));
    EXPECT_EQ(Count(child, WM_SHOWWINDOW), 0);
}

// SetFocus returns the window that had the focus before, null at first. A change journals exactly
// two messages. WM_KILLFOCUS goes to the old window with the new one in wParam, then WM_SETFOCUS
// goes to the new window with the old one in wParam.
TEST_F(LayoutTest, FocusMovesWithKillAndSetFocusAndLeavesWindowsThatGo) {
    HWND top = Make(WS_POPUP | WS_VISIBLE);
    HWND a = Make(WS_CHILD | WS_VISIBLE, top);
    HWND b = Make(WS_CHILD | WS_VISIBLE, top);
    EXPECT_EQ(SetFocus(a), nullptr);
    Journal().clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0].window, a);
    EXPECT_EQ(Journal()[0].message, WM_KILLFOCUS);
    EXPECT_EQ(Journal()[0].wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(Journal()[1].window, b);
    EXPECT_EQ(Journal()[1].message, WM_SETFOCUS);
    EXPECT_EQ(Journal()[1].wParam, reinterpret_cast<WPARAM>(a));
    EXPECT_EQ(GetFocus(), b);

    // A window that goes, is hidden or is disabled gives the focus away.
    DestroyWindow(b);
    // Destroying the focused child moves the focus to its parent. Hiding a focused child does the
    // same. Disabling top leaves no window with the focus.
    EXPECT_EQ(GetFocus(), top);
    SetFocus(a);
    ShowWindow(a, SW_HIDE);
    EXPECT_EQ(GetFocus(), top);
    EnableWindow(top, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(SetFocus(GetDesktopWindow()), nullptr);
}

// EnableWindow returns nonzero only if the window was disabled before: FALSE, then TRUE, then
// TRUE. WM_ENABLE goes out only on the two real changes, so it counts 2.
TEST_F(LayoutTest, EnableWindowReportsThePreviousStateAndSendsWmEnableOnChange) {
    HWND window = Make(WS_POPUP);
    Journal().clear();
    EXPECT_FALSE(EnableWindow(window, FALSE));  // was enabled
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_TRUE(EnableWindow(window, FALSE));  // already disabled: nothing sent
    EXPECT_TRUE(EnableWindow(window, TRUE));
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(Count(window, WM_ENABLE), 2);
}

// Z order here is creation order: first, label, hidden, second, disabled. Only first and second
// are visible, enabled tab stops of the dialog, and inner never appears as a result. For example,
// forward from second wraps to first, backward from null gives the last stop (second), and forward
// from label, which is not a stop, gives the next stop, second.
TEST_F(LayoutTest, TabOrderVisitsVisibleEnabledTabStopsInZOrder) {
    HWND dialog = Make(WS_POPUP | WS_VISIBLE);
    HWND first = Make(WS_CHILD | WS_VISIBLE | WS_TABSTOP, dialog);
    HWND label = Make(WS_CHILD | WS_VISIBLE, dialog);
    HWND hidden = Make(WS_CHILD | WS_TABSTOP, dialog);
    HWND second = Make(WS_CHILD | WS_VISIBLE | WS_TABSTOP, dialog);
    HWND disabled = Make(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, dialog);
    HWND inner = Make(WS_CHILD | WS_VISIBLE | WS_TABSTOP, second);
    struct Case {
        HWND from;
        BOOL previous;
        HWND expected;
    };
    for (const Case& c : {Case{nullptr, FALSE, first}, Case{first, FALSE, second}, Case{second, FALSE, first},
                          Case{label, FALSE, second}, Case{inner, FALSE, first}, Case{nullptr, TRUE, second},
                          Case{first, TRUE, second}, Case{hidden, TRUE, first}, Case{disabled, FALSE, first}})
        EXPECT_EQ(GetNextDlgTabItem(dialog, c.from, c.previous), c.expected);
    // A window with no children has no tab item.
    HWND empty = Make(WS_POPUP);
    EXPECT_EQ(GetNextDlgTabItem(empty, nullptr, FALSE), nullptr);
}

// The window is 100×80 with a 20×20 hole at (10,10), which makes a complex region.
TEST_F(LayoutTest, WindowRegionIsHeldByTheWindowAndCopiedOut) {
    HWND window = Make(WS_POPUP, nullptr, {0, 0, 100, 80});
    HRGN shape = CreateRectRgn(0, 0, 100, 80);
    HRGN hole = CreateRectRgn(10, 10, 30, 30);
    ASSERT_EQ(CombineRgn(shape, shape, hole, RGN_DIFF), COMPLEXREGION);
    ASSERT_TRUE(SetWindowRgn(window, shape, TRUE));
    // DeleteObject fails because the window has taken ownership of shape.
    EXPECT_FALSE(DeleteObject(shape));  // the window holds it

    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into the caller's region. (5,5) lies inside the region and (15,15) lies
    // in the hole.
    EXPECT_EQ(GetWindowRgn(window, copy), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(copy, 5, 5));
    EXPECT_FALSE(PtInRegion(copy, 15, 15));
    // shape is still a live handle here because the window holds it.
    EXPECT_TRUE(EqualRgn(copy, shape));

    // A new region replaces (and frees) the old one; none removes it.
    HRGN plain = CreateRectRgn(0, 0, 50, 50);
    ASSERT_TRUE(SetWindowRgn(window, plain, FALSE));
    // GetObjectType returning 0 shows the replaced region was deleted. Passing null then removes
    // and deletes plain, after which there is no region to copy.
    EXPECT_EQ(GetObjectType(shape), 0u);
    ASSERT_TRUE(SetWindowRgn(window, nullptr, FALSE));
    EXPECT_EQ(GetObjectType(plain), 0u);
    EXPECT_EQ(GetWindowRgn(window, copy), RGN_ERROR);
    // Something that is not a region is refused and stays the caller's.
    EXPECT_FALSE(SetWindowRgn(window, reinterpret_cast<HRGN>(GetStockObject(SYSTEM_FONT)), FALSE));
    // hole and copy were never given to the window, so they remain the test's to delete.
    DeleteObject(hole);
    DeleteObject(copy);
}

TEST_F(LayoutTest, InvalidatedWindowsGetOnePaintThatBeginPaintEnds) {
    HWND window = Make(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 80});
    RECT area{10, 10, 20, 20};
    InvalidateRect(window, &area, FALSE);
    // Invalidating the same rectangle twice leaves an update area equal to it and queues a single
    // WM_PAINT. The second PeekMessage finds nothing, and once the paint is done there is no
    // update area left.
    InvalidateRect(window, &area, FALSE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update, area);
    Journal().clear();
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    DispatchMessage(&msg);  // the journal procedure paints through DefWindowProc
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
}

}  // namespace
