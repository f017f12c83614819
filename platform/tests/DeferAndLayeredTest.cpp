// Deferred positioning records and the attributes of layered windows.
#include "platform/tests/WindowTestSupport.h"

namespace {

class DeferAndLayeredTest : public WindowTestBase {};

TEST_F(DeferAndLayeredTest, DeferredMovesAreMadeTogetherInOrder) {
    HWND parent = Make(WS_POPUP, nullptr, {0, 0, 400, 300});
    HWND a = Make(WS_CHILD, parent);
    HWND b = Make(WS_CHILD, parent);
    // The count of 2 matches the two moves added to this one record below.
    HDWP record = BeginDeferWindowPos(2);
    ASSERT_NE(record, nullptr);
    // DeferWindowPos hands back the record to use next, so each result replaces the variable; the
    // assert after the second call then catches a failure in either.
    record = DeferWindowPos(record, a, nullptr, 1, 2, 10, 20, SWP_NOZORDER);
    record = DeferWindowPos(record, b, nullptr, 3, 4, 30, 40, SWP_NOZORDER);
    ASSERT_NE(record, nullptr);
    // Cleared here so the WM_SIZE check below sees only what EndDeferWindowPos sends.
    Journal().clear();
    RECT rect{};
    GetWindowRect(a, &rect);
    EXPECT_EQ(rect, (RECT{0, 0, 100, 50}));  // nothing moves before the end
    ASSERT_TRUE(EndDeferWindowPos(record));
    GetWindowRect(a, &rect);
    // The move puts a at (1, 2) with size 10 by 20, so right is 1 + 10 = 11 and bottom 2 + 20 =
    // 22; the parent sits at the origin, so these screen figures equal the child's own.
    EXPECT_EQ(rect, (RECT{1, 2, 11, 22}));
    GetWindowRect(b, &rect);
    EXPECT_EQ(rect, (RECT{3, 4, 33, 44}));
    // Each child gets one WM_SIZE, in the order its move was deferred.
    EXPECT_EQ(Picked({WM_SIZE}), (std::vector<std::pair<HWND, UINT>>{{a, WM_SIZE}, {b, WM_SIZE}}));
    // The record is gone once ended.
    EXPECT_FALSE(EndDeferWindowPos(record));
}

TEST_F(DeferAndLayeredTest, BadRecordsAndWindowsEndTheRecord) {
    HWND window = Make(WS_POPUP);
    EXPECT_EQ(BeginDeferWindowPos(-1), nullptr);
    HDWP record = BeginDeferWindowPos(1);
    // Deferring a window that does not exist fails and discards the record, so ending it
    // afterwards fails too.
    EXPECT_EQ(DeferWindowPos(record, reinterpret_cast<HWND>(0x4321), nullptr, 0, 0, 1, 1, 0), nullptr);
    EXPECT_FALSE(EndDeferWindowPos(record));
    // The address of a local handle is no record, so both calls reject it.
    HDWP forged = reinterpret_cast<HDWP>(&window);
    EXPECT_EQ(DeferWindowPos(forged, window, nullptr, 0, 0, 1, 1, 0), nullptr);
    EXPECT_FALSE(EndDeferWindowPos(forged));
    EXPECT_FALSE(EndDeferWindowPos(nullptr));
}

TEST_F(DeferAndLayeredTest, OnlyLayeredWindowsKeepLayeredAttributes) {
    HWND window = Make(WS_POPUP);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    // Without WS_EX_LAYERED the window keeps no layered attributes: setting and reading both fail.
    EXPECT_FALSE(SetLayeredWindowAttributes(window, 0xFF00FF, 128, LWA_ALPHA));
    EXPECT_FALSE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    SetWindowLongPtr(window, GWL_EXSTYLE, WS_EX_LAYERED);
    // A bit beyond LWA_ALPHA is accepted here, but the flags read back hold only LWA_ALPHA, so
    // unknown bits are dropped rather than stored.
    ASSERT_TRUE(SetLayeredWindowAttributes(window, 0xFF00FF, 128, LWA_ALPHA | 0x80));
    ASSERT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    EXPECT_EQ(key, 0xFF00FFu);
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(flags, LWA_ALPHA);
    // Each output pointer may be null and the call still succeeds.
    EXPECT_TRUE(GetLayeredWindowAttributes(window, nullptr, nullptr, nullptr));
    EXPECT_FALSE(SetLayeredWindowAttributes(nullptr, 0, 0, 0));
}

}  // namespace
