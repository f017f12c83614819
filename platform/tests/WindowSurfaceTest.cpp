// Windows drawing on their top-level window's surface: offsets, clipping by
// parents, children, siblings and window regions, hidden windows, painting
// order of RedrawWindow and UpdateWindow, PrintWindow, and the screen's
// context composing the top-level windows with their layered attributes.
// Pixels are read back into a DIB section and compared with hand-made maps:
// one letter a pixel, a '|' after each row.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/WinGdi.h"
#include "platform/WinUser.h"
#include "platform/gdi/ScreenComposer.h"
#include "platform/gdi/WinGdiRaster.h"
#include "platform/gdi/WindowSnapshot.h"
#include "platform/tests/PixelCanvas.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Tests build window trees with Solid and drive painting through RedrawWindow, RedrawTree and
// UpdateWindow. Solid stores each window's fill colour in GWLP_USERDATA, which SolidProc paints,
// while windows of the brush class are filled only by default erasing with kOther. Pixels are read
// back through Printed (PrintWindow into a PixelCanvas) or, in ScreenTest, through BitBlt from the
// screen context, and kLegend or a per-test legend turns colours into letters. Both window
// procedures call WindowTestBase::JournalProc first, so the message-order test can read erase and
// paint messages from the journal. SetUp registers both classes, so it must run before any Solid
// call.
constexpr COLORREF kParent = RGB(0, 0, 255);
constexpr COLORREF kChild = RGB(0, 255, 0);
constexpr COLORREF kOther = RGB(255, 0, 0);

// Paints its whole client area in the colour kept in its user data.
LRESULT CALLBACK SolidProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Journaling comes before any handling, so even messages this procedure swallows are seen by
    // the ordering checks.
    WindowTestBase::JournalProc(window, message, wParam, lParam);
    // Answering WM_ERASEBKGND with 0 means no background is erased, so only the WM_PAINT fill
    // below changes a solid window's pixels.
    if (message != WM_PAINT) return message == WM_ERASEBKGND ? 0 : DefWindowProc(window, message, wParam, lParam);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    // The brush is made from the stored colour on every paint and deleted straight after the fill,
    // so changing the user data changes the next paint.
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtr(window, GWLP_USERDATA)));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
}

// Any pixel matching none of these colours prints as '.', as the zeroed-surface expectations show.
const std::vector<std::pair<COLORREF, char>> kLegend{{kParent, 'P'}, {kChild, 'C'}, {kOther, 'O'}};

class WindowSurfaceTest : public WindowTestBase {
protected:
    static constexpr LPCSTR kSolidClass = "SolidWindow";
    static constexpr LPCSTR kBrushClass = "BrushWindow";

    void SetUp() override {
        WindowTestBase::SetUp();
        WNDCLASS solid{};
        solid.lpfnWndProc = &SolidProc;
        solid.lpszClassName = kSolidClass;
        RegisterClass(&solid);
        // Being static, the brush is created once and then reused by every later SetUp, so it
        // outlives the windows of all tests that use the class.
        static HBRUSH background = CreateSolidBrush(kOther);
        WNDCLASS brush{};
        brush.lpfnWndProc = &JournalProc;
        brush.lpszClassName = kBrushClass;
        brush.hbrBackground = background;
        RegisterClass(&brush);
    }

    // The rect is left, top, right, bottom, in parent client coordinates for children, and is
    // turned into a width and height. The colour is stored and the window recorded only when
    // creation succeeds; on failure nullptr comes back untouched.
    HWND Solid(DWORD style, HWND parent, RECT rect, COLORREF colour, DWORD exStyle = 0, LPCSTR cls = kSolidClass) {
        HWND window = CreateWindowEx(exStyle, cls, "", style, rect.left, rect.top, rect.right - rect.left,
                                     rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
        if (window != nullptr) {
            m_created.push_back(window);
            SetWindowLongPtr(window, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
        }
        return window;
    }

    // Invalidates and erases the window, its frame and every descendant, then paints at once
    // through RDW_UPDATENOW, so the pixels can be read straight afterwards. ASSERT_TRUE in this
    // void helper returns only from the helper, not from the calling test.
    static void RedrawTree(HWND window) {
        ASSERT_TRUE(RedrawWindow(window, nullptr, nullptr,
                                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW));
    }

    // The window's pixels through PrintWindow, as letters.
    static std::string Printed(HWND window, int width, int height) {
        // The canvas size is given by the caller and should match the window's, or the letter rows
        // will not line up with the window.
        PixelCanvas picture(width, height);
        EXPECT_TRUE(PrintWindow(window, picture.dc(), 0));
        return picture.Letters(kLegend);
    }
};

TEST_F(WindowSurfaceTest, AChildPaintsIntoItsTopLevelSurfaceAtItsOffset) {
    HWND top = Solid(WS_POPUP | WS_VISIBLE, nullptr, {300, 200, 310, 206}, kParent);
    HWND panel = Solid(WS_CHILD | WS_VISIBLE, top, {1, 1, 9, 5}, kParent);
    // This child sits at (2, 1) inside the panel, which is itself at (1, 1), so on the top surface
    // it covers columns 3 to 5 of rows 2 and 3.
    Solid(WS_CHILD | WS_VISIBLE, panel, {2, 1, 5, 3}, kChild);
    // Nothing painted yet: the surface starts zeroed.
    EXPECT_EQ(Printed(top, 10, 6), "..........|..........|..........|..........|..........|..........|");
    RedrawTree(top);
    EXPECT_EQ(Printed(top, 10, 6),
              "PPPPPPPPPP|"
              "PPPPPPPPPP|"
              "PPPCCCPPPP|"
              "PPPCCCPPPP|"
              "PPPPPPPPPP|"
              "PPPPPPPPPP|");
}

// The parent repaints after its children: which pixels its fill reaches.
TEST_F(WindowSurfaceTest, ClipStylesKeepAParentsOrASiblingsFillOffOtherWindows) {
    struct Case {
        const char* name;
        DWORD parentStyle;
        DWORD lowerStyle;
        const char* expected;
    };
    const Case cases[] = {
        {"no clipping: the parent and the lower sibling paint over all", 0, 0,
         "PPPPPPPP|PPPPPPPP|PPPPPPPP|PPPPPPPP|"},
        {"WS_CLIPCHILDREN keeps the parent off both children", WS_CLIPCHILDREN, 0,
         "PPPPPPPP|PCCOOOPP|PCCOOOPP|PPPPPPPP|"},
        {"WS_CLIPSIBLINGS keeps the lower child off the upper one", WS_CLIPCHILDREN, WS_CLIPSIBLINGS,
         "PPPPPPPP|PCCCOOPP|PCCCOOPP|PPPPPPPP|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The upper child covers columns 1 to 3 and the lower one columns 3 to 5, so column 3 of
        // rows 1 and 2 is where the clip styles decide the outcome.
        HWND top = Solid(WS_POPUP | WS_VISIBLE | c.parentStyle, nullptr, {0, 0, 8, 4}, kParent);
        // Created first, so above its later sibling.
        HWND upper = Solid(WS_CHILD | WS_VISIBLE, top, {1, 1, 4, 3}, kChild);
        HWND lower = Solid(WS_CHILD | WS_VISIBLE | c.lowerStyle, top, {3, 1, 6, 3}, kOther);
        // Order matters: upper paints, then lower paints over the shared column, then the parent
        // alone refills without invalidating its children.
        RedrawWindow(upper, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RedrawWindow(lower, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
        // Only the unclipped case takes this path: the parent's fill has wiped both children, so
        // repainting the lower one restores just its own columns, and repainting the parent again
        // returns everything to P.
        if (c.parentStyle == 0) {
            // The lower sibling repaints over the upper one too.
            RedrawWindow(lower, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            EXPECT_EQ(Printed(top, 8, 4), "PPPPPPPP|PPPOOOPP|PPPOOOPP|PPPPPPPP|");
            RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
        }
        EXPECT_EQ(Printed(top, 8, 4), c.expected);
        DestroyWindow(top);
    }
}

TEST_F(WindowSurfaceTest, HiddenWindowsAndChildrenOutsideTheirParentDrawNothing) {
    HWND top = Solid(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 8, 4}, kParent);
    HWND hidden = Solid(WS_CHILD, top, {0, 0, 2, 2}, kChild);
    // The panel is filled in the parent's colour, so only the straddling child's green shows where
    // the panel lies.
    HWND panel = Solid(WS_CHILD | WS_VISIBLE, top, {4, 1, 8, 4}, kParent);
    // Straddles the panel's right and bottom edges; its own child lies wholly
    // outside the panel.
    HWND straddling = Solid(WS_CHILD | WS_VISIBLE, panel, {2, 0, 6, 5}, kChild);
    // At (2, 2) in the straddling child it starts at panel column 4, already past the panel's
    // width of 4, so it shows no pixel at all.
    HWND outside = Solid(WS_CHILD | WS_VISIBLE, straddling, {2, 2, 4, 3}, kOther);
    // Never shown, so redrawing it below leaves its surface zeroed.
    HWND hiddenTop = Solid(WS_POPUP, nullptr, {0, 0, 8, 4}, kChild);
    RedrawTree(top);
    RedrawTree(hiddenTop);
    EXPECT_EQ(Printed(top, 8, 4),
              "PPPPPPPP|"
              "PPPPPPCC|"
              "PPPPPPCC|"
              "PPPPPPCC|");
    EXPECT_EQ(Printed(hiddenTop, 8, 4), "........|........|........|........|");
    // Drawing on a hidden window's context directly changes nothing either,
    // and reading a pixel there finds none.
    HDC dc = GetDC(hidden);
    HBRUSH brush = CreateSolidBrush(kOther);
    const RECT all{0, 0, 2, 2};
    EXPECT_TRUE(FillRect(dc, &all, brush));
    // FillRect reports success on the hidden window's context, yet GetPixel there returns
    // CLR_INVALID.
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    ReleaseDC(hidden, dc);
    dc = GetDC(outside);
    EXPECT_TRUE(FillRect(dc, &all, brush));
    ReleaseDC(outside, dc);
    DeleteObject(brush);
    EXPECT_EQ(Printed(top, 8, 4), "PPPPPPPP|PPPPPPCC|PPPPPPCC|PPPPPPCC|");
    // Shown, the hidden child paints where it lies.
    ShowWindow(hidden, SW_SHOW);
    // The newly shown child is redrawn on its own and fills columns 0 and 1 of rows 0 and 1 of the
    // top surface.
    RedrawTree(hidden);
    EXPECT_EQ(Printed(top, 8, 4), "CCPPPPPP|CCPPPPCC|PPPPPPCC|PPPPPPCC|");
}

TEST_F(WindowSurfaceTest, WindowRegionsAndClipRegionsCutPixels) {
    HWND top = Solid(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 6, 4}, kParent);
    HWND child = Solid(WS_CHILD | WS_VISIBLE, top, {1, 0, 6, 4}, kChild);
    // The child's region, in its own coordinates: an L of two rectangles.
    HRGN shape = CreateRectRgn(0, 0, 2, 4);
    HRGN foot = CreateRectRgn(2, 3, 5, 4);
    CombineRgn(shape, shape, foot, RGN_OR);
    DeleteObject(foot);
    // FALSE asks for no redraw here; the RedrawTree call below paints the new shape.
    ASSERT_TRUE(SetWindowRgn(child, shape, FALSE));
    RedrawTree(top);
    EXPECT_EQ(Printed(top, 6, 4), "PCCPPP|PCCPPP|PCCPPP|PCCCCC|");
    // A context's own clip region is in client coordinates of its window.
    HDC dc = GetDC(child);
    // Client columns 1 to 4 and rows 1 to 3, intersected with the window region, leave client
    // column 1 of rows 1 to 3 plus columns 2 to 4 of row 3, which is top column 2 and row 3's
    // columns 3 to 5 below.
    IntersectClipRect(dc, 1, 1, 5, 4);
    HBRUSH brush = CreateSolidBrush(kOther);
    const RECT all{0, 0, 5, 4};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    EXPECT_EQ(GetPixel(dc, 1, 1), kOther);
    EXPECT_EQ(GetPixel(dc, 3, 1), CLR_INVALID) << "outside the window region";
    ReleaseDC(child, dc);
    EXPECT_EQ(Printed(top, 6, 4), "PCCPPP|PCOPPP|PCOPPP|PCOOOO|");
}

TEST_F(WindowSurfaceTest, RedrawingPaintsParentsFirstAndErasesBeforePainting) {
    // These windows have no fill colour; the test reads only the order of erase and paint
    // messages.
    HWND top = Make(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 50, 50});
    HWND first = Make(WS_CHILD | WS_VISIBLE, top, {0, 0, 10, 10});
    HWND inner = Make(WS_CHILD | WS_VISIBLE, first, {0, 0, 5, 5});
    HWND second = Make(WS_CHILD | WS_VISIBLE, top, {20, 20, 30, 30});
    Journal().clear();
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    using Seen = std::vector<std::pair<HWND, UINT>>;
    // Siblings from the lowest up, each before its own children.
    EXPECT_EQ(Picked({WM_ERASEBKGND, WM_PAINT}),
              (Seen{{top, WM_ERASEBKGND}, {top, WM_PAINT}, {second, WM_ERASEBKGND}, {second, WM_PAINT},
                    {first, WM_ERASEBKGND}, {first, WM_PAINT}, {inner, WM_ERASEBKGND}, {inner, WM_PAINT}}));

    // Covers the second child at (20, 20) to (30, 30) but neither the first child at (0, 0) to
    // (10, 10) nor the inner one.
    const RECT lowerRight{15, 15, 50, 50};
    struct Case {
        const char* name;
        DWORD topStyle;
        const RECT* rect;
        UINT flags;
        Seen expected;
    };
    const Case cases[] = {
        {"without RDW_ERASE no WM_ERASEBKGND", 0, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN,
         {{top, WM_PAINT}}},
        {"children by default", 0, nullptr, RDW_INVALIDATE | RDW_UPDATENOW,
         {{top, WM_PAINT}, {second, WM_PAINT}, {first, WM_PAINT}, {inner, WM_PAINT}}},
        {"not by default under WS_CLIPCHILDREN", WS_CLIPCHILDREN, nullptr, RDW_INVALIDATE | RDW_UPDATENOW,
         {{top, WM_PAINT}}},
        {"a rectangle reaches only the children it covers", WS_CLIPCHILDREN, &lowerRight,
         RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN, {{top, WM_PAINT}, {second, WM_PAINT}}},
        {"without RDW_UPDATENOW painting waits for the loop", 0, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the same windows, so the style is reset each time, and WS_CLIPCHILDREN
        // is removed again for the cases that do not ask for it.
        SetWindowLongPtr(top, GWL_STYLE, WS_POPUP | WS_VISIBLE | c.topStyle);
        Journal().clear();
        RedrawWindow(top, c.rect, nullptr, c.flags);
        EXPECT_EQ(Picked({WM_ERASEBKGND, WM_PAINT}), c.expected);
        // UpdateWindow paints whatever is left, parent first.
        Journal().clear();
        UpdateWindow(top);
        // Only the last case leaves invalid regions behind, so UpdateWindow paints all four
        // windows there; in every other case the synchronous redraw has already emptied them.
        if (!(c.flags & RDW_UPDATENOW))
            EXPECT_EQ(Picked({WM_PAINT}), (Seen{{top, WM_PAINT}, {second, WM_PAINT}, {first, WM_PAINT},
                                                {inner, WM_PAINT}}));
        else
            EXPECT_TRUE(Picked({WM_PAINT}).empty());
    }
    // A handle value that names no window makes both calls fail.
    EXPECT_FALSE(RedrawWindow(reinterpret_cast<HWND>(0x1234), nullptr, nullptr, RDW_INVALIDATE));
    EXPECT_FALSE(UpdateWindow(reinterpret_cast<HWND>(0x1234)));
}

TEST_F(WindowSurfaceTest, DefaultErasingFillsWithTheClassBrushAndPrintWindowCopiesIt) {
    // The colour argument is unused here, since this class's procedure only journals and leaves
    // painting to default handling with the class brush.
    HWND top = Solid(WS_POPUP | WS_VISIBLE, nullptr, {10, 10, 14, 13}, 0, 0, kBrushClass);
    HWND child = Solid(WS_CHILD | WS_VISIBLE, top, {2, 1, 4, 3}, kChild);
    RedrawTree(top);
    // The child at (2, 1), 2 by 2, covers columns 2 and 3 of rows 1 and 2; all the rest is the
    // class brush.
    EXPECT_EQ(Printed(top, 4, 3), "OOOO|OOCC|OOCC|");
    // A child's picture starts at its own corner; the rest stays as it was.
    PixelCanvas picture(3, 3);
    const RECT all{0, 0, 3, 3};
    // Pre-filling with white makes every pixel that PrintWindow leaves untouched show as 'w'.
    FillRect(picture.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ASSERT_TRUE(PrintWindow(child, picture.dc(), PW_CLIENTONLY));
    EXPECT_EQ(picture.Letters({{kChild, 'C'}, {RGB(255, 255, 255), 'w'}}), "CCw|CCw|www|");

    // Each call fails: a null window, the desktop window, a null context, and a brush handle
    // passed where a context is expected.
    EXPECT_FALSE(PrintWindow(nullptr, picture.dc(), 0));
    EXPECT_FALSE(PrintWindow(GetDesktopWindow(), picture.dc(), 0));
    EXPECT_FALSE(PrintWindow(top, nullptr, 0));
    EXPECT_FALSE(PrintWindow(top, reinterpret_cast<HDC>(GetStockObject(WHITE_BRUSH)), 0));
}

TEST_F(WindowSurfaceTest, ASurfaceIsRemadeAtTheNewSizeKeepingItsPixels) {
    HWND top = Solid(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 3, 2}, kParent);
    RedrawTree(top);
    // Growing from 3 by 2 to 5 by 3 keeps the old pixels at the top left and leaves the new area
    // zeroed until the next redraw.
    ASSERT_TRUE(SetWindowPos(top, nullptr, 0, 0, 5, 3, SWP_NOMOVE | SWP_NOZORDER));
    EXPECT_EQ(Printed(top, 5, 3), "PPP..|PPP..|.....|");
    RedrawTree(top);
    EXPECT_EQ(Printed(top, 5, 3), "PPPPP|PPPPP|PPPPP|");
}

// The screen's context shows the windows as composed over the desktop.
class ScreenTest : public WindowSurfaceTest {
protected:
    // The screen's pixels of `area` read with BitBlt from GetDC(nullptr).
    static std::string Screen(const RECT& area, const std::vector<std::pair<COLORREF, char>>& legend) {
        // The area is in screen coordinates; its origin becomes the canvas's (0, 0).
        const int width = area.right - area.left;
        const int height = area.bottom - area.top;
        PixelCanvas picture(width, height);
        HDC screen = GetDC(nullptr);
        EXPECT_TRUE(BitBlt(picture.dc(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY));
        ReleaseDC(nullptr, screen);
        return picture.Letters(legend);
    }
};

TEST_F(ScreenTest, TheScreenShowsTheTopWindowOverTheLowerOnTheDesktop) {
    const COLORREF desktop = ScreenComposer::kDesktopColor;
    HWND lower = Solid(WS_POPUP | WS_VISIBLE, nullptr, {900, 700, 905, 703}, kParent);
    // Created after the lower window, this one is stacked above it. With the area starting at
    // (899, 699), it covers columns 4 to 7 of rows 2 to 4, and the lower window covers columns 1
    // to 5 of rows 1 to 3.
    HWND upper = Solid(WS_POPUP | WS_VISIBLE, nullptr, {903, 701, 907, 704}, kChild);
    // Redrawn below but never shown, so it adds nothing to the screen even though it covers the
    // whole area.
    HWND hidden = Solid(WS_POPUP, nullptr, {900, 700, 910, 710}, kOther);
    for (HWND window : {lower, upper, hidden}) RedrawTree(window);
    const std::vector<std::pair<COLORREF, char>> legend{{kParent, 'L'}, {kChild, 'U'}, {desktop, 'd'}};
    EXPECT_EQ(Screen(RECT{899, 699, 908, 705}, legend),
              "ddddddddd|"
              "dLLLLLddd|"
              "dLLLUUUUd|"
              "dLLLUUUUd|"
              "ddddUUUUd|"
              "ddddddddd|");
    // Brought to the top, the lower window covers the other.
    SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(Screen(RECT{899, 699, 908, 705}, legend),
              "ddddddddd|"
              "dLLLLLddd|"
              "dLLLLLUUd|"
              "dLLLLLUUd|"
              "ddddUUUUd|"
              "ddddddddd|");
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, 0, 0), desktop);
    // x equal to the screen width is one past the last column, so GetPixel returns CLR_INVALID.
    EXPECT_EQ(GetPixel(screen, WindowManager::kScreenWidth, 0), CLR_INVALID);
    ReleaseDC(nullptr, screen);
}

TEST_F(ScreenTest, LayeredWindowsBlendTheirAlphaAndLeaveOutTheirKeyAndRegionsShapeThem) {
    // Desktop (58, 110, 165) under red (255, 0, 0) at alpha 128, each
    // channel rounded: 255 * 128 / 255 + 58 * 127 / 255 = 128 + 29,
    // 110 * 127 / 255 = 54.8, 165 * 127 / 255 = 82.2.
    const COLORREF blended = RGB(157, 55, 82);
    const COLORREF desktop = ScreenComposer::kDesktopColor;
    HWND layered = Solid(WS_POPUP | WS_VISIBLE, nullptr, {600, 600, 604, 602}, kOther, WS_EX_LAYERED);
    ASSERT_TRUE(SetLayeredWindowAttributes(layered, 0, 128, LWA_ALPHA));
    HWND keyed = Solid(WS_POPUP | WS_VISIBLE, nullptr, {600, 603, 604, 605}, kParent, WS_EX_LAYERED);
    // Pixels of the key colour kChild are left out, so the child below lets the desktop show
    // through columns 1 and 2 of rows 3 and 4.
    ASSERT_TRUE(SetLayeredWindowAttributes(keyed, kChild, 255, LWA_COLORKEY));
    Solid(WS_CHILD | WS_VISIBLE, keyed, {1, 0, 3, 2}, kChild);  // shows the key colour
    HWND shaped = Solid(WS_POPUP | WS_VISIBLE, nullptr, {600, 606, 604, 608}, kParent);
    // The region keeps window columns 1 to 3 of row 1 only, which is the last map row, "dPPP"; its
    // row 0 shows the desktop.
    ASSERT_TRUE(SetWindowRgn(shaped, CreateRectRgn(1, 1, 4, 2), FALSE));
    for (HWND window : {layered, keyed, shaped}) RedrawTree(window);
    EXPECT_EQ(Screen(RECT{600, 600, 604, 608}, {{blended, 'b'}, {desktop, 'd'}, {kParent, 'P'}}),
              "bbbb|"
              "bbbb|"
              "dddd|"
              "PddP|"
              "PddP|"
              "dddd|"
              "dddd|"
              "dPPP|");
}

// Snapshots redraw the windows themselves; a window's snapshot turns its
// shape and alpha into transparency, the screen's is opaque.
TEST_F(ScreenTest, SnapshotsShowWindowsAsTheScreenWould) {
    HWND shaped = Solid(WS_POPUP | WS_VISIBLE, nullptr, {50, 50, 54, 52}, kOther, WS_EX_LAYERED);
    ASSERT_TRUE(SetLayeredWindowAttributes(shaped, 0, 128, LWA_ALPHA));
    // The region drops column 0 of both rows, which comes out as the zero pixels at indices 0 and
    // 4.
    ASSERT_TRUE(SetWindowRgn(shaped, CreateRectRgn(1, 0, 4, 2), FALSE));
    HWND child = Solid(WS_CHILD | WS_VISIBLE, shaped, {2, 1, 4, 2}, kChild);
    Solid(WS_POPUP | WS_VISIBLE, nullptr, {56, 53, 58, 54}, kChild);
    HWND hidden = Solid(WS_POPUP, nullptr, {0, 0, 5, 5}, kChild);

    PixelImage image;
    std::string error;
    ASSERT_TRUE(WindowSnapshot::OfWindow(shaped, &image, &error)) << error;
    // Red at alpha 128, premultiplied: 255 * 128 / 255 = 0x80.
    EXPECT_EQ(image.width, 4u);
    // Row 0 is transparent then three red pixels; row 1 is transparent, red, and then the child's
    // green, carrying the parent's alpha of 128 as 0x80008000.
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0, 0x80800000u, 0x80800000u, 0x80800000u, 0,
                                                        0x80800000u, 0x80008000u, 0x80008000u}));
    ASSERT_TRUE(WindowSnapshot::OfWindow(child, &image, &error)) << error;
    // The child's own snapshot is its two pixels only, still at the top-level window's alpha.
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0x80008000u, 0x80008000u}));

    ASSERT_TRUE(WindowSnapshot::OfScreen(&image, &error)) << error;
    // 8 by 4 equals the union of the two visible top-level windows, 50 to 58 by 50 to 54; the
    // hidden window at the origin is not part of it.
    ASSERT_EQ(image.width, 8u);
    ASSERT_EQ(image.height, 4u);
    // At alpha 128 over the desktop, red is (157, 55, 82) (see above) and
    // green (0 + 29, 128 + 55, 0 + 82).
    const std::uint32_t d = ScreenComposer::DesktopPixel();
    // 0x9D, 0x37 and 0x52 are 157, 55 and 82, the blended red.
    const std::uint32_t b = 0xFF9D3752u;
    // 0x1D, 0xB7 and 0x52 are 29, 183 and 82, the green blend worked out above.
    const std::uint32_t g = 0xFF1DB752u;
    // The second popup has no layered style, so its green is fully opaque, at columns 6 and 7 of
    // row 3.
    const std::uint32_t G = 0xFF00FF00u;
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{d, b, b, b, d, d, d, d,  //
                                                        d, b, g, g, d, d, d, d,  //
                                                        d, d, d, d, d, d, d, d,  //
                                                        d, d, d, d, d, d, G, G}));
    // A hidden window and a handle that is not a window both fail, each with its own error text.
    EXPECT_FALSE(WindowSnapshot::OfWindow(hidden, &image, &error));
    EXPECT_EQ(error, "the window is hidden");
    EXPECT_FALSE(WindowSnapshot::OfWindow(reinterpret_cast<HWND>(0x1234), &image, &error));
    EXPECT_EQ(error, "not a window");
}

}  // namespace
