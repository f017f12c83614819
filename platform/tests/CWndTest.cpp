// Framework windows: creation through the framework's procedure, the handle
// map, message routing to the object, the end of a window, pre-translation
// and the thread object's loop.
#include "platform/CWinThread.h"
#include "platform/CWnd.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// ProbeWnd logs what reaches it: every message through WindowProc, every WM_COMMAND pair, and
// pre-translated messages stored as WM_APP + message, so one vector tells a pre-translated message
// from a dispatched one. PostNcDestroy only counts, so the object outlives its window and tests
// can read its fields afterwards.
class ProbeWnd : public CWnd {
public:
    std::vector<UINT> seen;
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    int postNcDestroyCalls = 0;
    bool consumeKeys = false;
    // When set, the destructor writes true through this pointer, so a test can see that the object
    // has been deleted.
    bool* deleted = nullptr;

    ~ProbeWnd() override {
        if (deleted != nullptr) *deleted = true;
    }

    // Logs before calling the base, so the log keeps arrival order even for messages the base then
    // handles.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.emplace_back(wParam, lParam);
        // Claims only control id 7 in the low word; MAKEWPARAM(8, 3) is logged but not claimed.
        return LOWORD(wParam) == 7;
    }
    // Answers only NM_CLICK, with the result 55 that SendMessage hands back; a null header or any
    // other code returns FALSE, and SendMessage then yields 0.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header == nullptr || header->code != NM_CLICK) return FALSE;
        *result = 55;
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        seen.push_back(WM_APP + msg->message);
        // Consumes only WM_KEYDOWN, and only while consumeKeys is set; the thread test checks that
        // a consumed message is never dispatched.
        return consumeKeys && msg->message == WM_KEYDOWN;
    }
    void PostNcDestroy() override { ++postNcDestroyCalls; }
};

// Deletes itself when its window goes, as modeless framework windows do.
class SelfDeletingWnd : public ProbeWnd {
public:
    // The test checks that the handle map has already dropped the window once this runs.
    void PostNcDestroy() override { delete this; }
};

class CWndTest : public WindowTestBase {
protected:
    // CreateTop makes a 200x100 popup with no parent; a null class name means the framework's own
    // class, which the default-class test finds registered as "AfxWnd".
    static bool CreateTop(CWnd& wnd, LPCSTR className = nullptr) {
        return wnd.CreateEx(0, className, "probe", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr) != FALSE;
    }
};

// Creation must hand messages to the object from WM_NCCREATE on; destruction must clear m_hWnd,
// call PostNcDestroy once and drop the handle-map entry.
TEST_F(CWndTest, CreateExRoutesEveryMessageFromNcCreateToTheObject) {
    ProbeWnd wnd;
    ASSERT_TRUE(CreateTop(wnd, kJournalClass));
    ASSERT_NE(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.seen.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    // After creation the window's procedure slot holds AfxWndProc, not the class procedure.
    EXPECT_EQ(GetWindowLongPtr(wnd.m_hWnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&AfxWndProc));
    // What the object leaves goes on to the class procedure.
    EXPECT_EQ(MessagesOf(wnd.m_hWnd).front(), static_cast<UINT>(WM_NCCREATE));
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "probe");

    HWND window = wnd.m_hWnd;
    // After destruction the object no longer owns a handle, so a second DestroyWindow on it
    // returns FALSE.
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.postNcDestroyCalls, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
    EXPECT_EQ(Count(window, WM_NCDESTROY), 1);
    EXPECT_FALSE(wnd.DestroyWindow());
}

TEST_F(CWndTest, DefaultClassAndFailedCreation) {
    ProbeWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));  // the framework's own class
    WNDCLASS info{};
    EXPECT_TRUE(GetClassInfo(AfxGetInstanceHandle(), "AfxWnd", &info));
    // A second CreateEx on an object that already has a window fails.
    EXPECT_FALSE(CreateTop(wnd));  // already has a window
    ProbeWnd failing;
    // For an unknown class, creation fails, m_hWnd stays null and PostNcDestroy still runs once.
    EXPECT_FALSE(failing.CreateEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    EXPECT_EQ(failing.postNcDestroyCalls, 1);
    EXPECT_EQ(failing.m_hWnd, nullptr);
}

TEST_F(CWndTest, CommandsAndNotificationsReachTheObject) {
    ProbeWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    // SendMessage returns 0 here even though OnCommand claims id 7.
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), 0), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(8, 3), 99);
    EXPECT_EQ(wnd.commands, (std::vector<std::pair<WPARAM, LPARAM>>{{MAKEWPARAM(7, BN_CLICKED), 0},
                                                                     {MAKEWPARAM(8, 3), 99}}));
    // The fields are the sender, its id 4 (matching wParam) and the notification code.
    NMHDR click{wnd.m_hWnd, 4, NM_CLICK};
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 4, reinterpret_cast<LPARAM>(&click)), 55);
    NMHDR other{wnd.m_hWnd, 4, NM_RCLICK};
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 4, reinterpret_cast<LPARAM>(&other)), 0);
}

// FromHandlePermanent finds only attached owners. FromHandle also wraps an unowned window in a
// temporary object and returns the same one until DeleteTempMap. It returns null for null or
// destroyed handles.
TEST_F(CWndTest, HandleMapGivesOwnersAndTemporaryObjects) {
    HWND plain = Make(WS_POPUP);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, plain);
    EXPECT_EQ(CWnd::FromHandle(plain), temporary);
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(plain));  // a temporary object never owned the window
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

    CWnd owner;
    EXPECT_TRUE(owner.Attach(plain));
    EXPECT_EQ(CWnd::FromHandle(plain), &owner);
    CWnd second;
    // A handle can have only one owner, so the second Attach fails while the first holds it.
    EXPECT_FALSE(second.Attach(plain));
    EXPECT_EQ(owner.Detach(), plain);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    EXPECT_TRUE(IsWindow(plain));
    HWND gone = Make(WS_POPUP);
    DestroyWindow(gone);
    // A destroyed handle can neither be attached nor wrapped.
    EXPECT_FALSE(second.Attach(gone));
    EXPECT_EQ(CWnd::FromHandle(gone), nullptr);
}

TEST_F(CWndTest, ObjectsMayDeleteThemselvesWhenTheirWindowGoes) {
    bool deleted = false;
    auto* wnd = new SelfDeletingWnd;
    wnd->deleted = &deleted;
    ASSERT_TRUE(CreateTop(*wnd));
    HWND window = wnd->m_hWnd;
    // Destroying through the raw API rather than the object still reaches PostNcDestroy, and that
    // deletes the object.
    DestroyWindow(window);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
}

TEST_F(CWndTest, DestroyingTheObjectDestroysItsWindow) {
    HWND window = nullptr;
    {
        ProbeWnd wnd;
        ASSERT_TRUE(CreateTop(wnd));
        window = wnd.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
}

// An element-style procedure over the framework's: runs the framework
// first at WM_NCDESTROY, then puts the saved procedure back.
WNDPROC g_saved = nullptr;
// True if, once the framework has handled WM_NCDESTROY, the window no longer maps to its object.
bool g_sawObjectDetached = false;

// Every message goes to the saved procedure first. Only after the framework has handled
// WM_NCDESTROY does this restore the saved procedure and remove the property.
LRESULT CALLBACK ElementProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallWindowProc(g_saved, window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        g_sawObjectDetached = CWnd::FromHandlePermanent(window) == nullptr;
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_saved));
        RemoveProp(window, "PROP_NAME_ACTIONWND");
    }
    return result;
}

TEST_F(CWndTest, ASubclassOverTheFrameworkSeesTheObjectDetachAtNcDestroy) {
    ProbeWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    // SetWindowLongPtr returns the previous procedure, AfxWndProc here, which ElementProc chains
    // to.
    g_saved = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(wnd.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ElementProc)));
    SetProp(wnd.m_hWnd, "PROP_NAME_ACTIONWND", &wnd);
    g_sawObjectDetached = false;
    // Setting and reading the text shows that ordinary messages still pass through ElementProc to
    // the framework.
    wnd.SetWindowText("x");
    EXPECT_EQ(wnd.GetWindowTextLength(), 1);
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_TRUE(g_sawObjectDetached);
    EXPECT_EQ(wnd.postNcDestroyCalls, 1);
}

// WalkPreTranslateTree offers the message to the target window's object and then to each parent,
// up to the stop window. It stops at the first object that returns TRUE.
TEST_F(CWndTest, PreTranslationWalksFromTheTargetUpToTheStopWindow) {
    ProbeWnd top;
    ProbeWnd child;
    ASSERT_TRUE(CreateTop(top));
    ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD, 0, 0, 1, 1, top.m_hWnd, nullptr));
    MSG msg{child.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    top.seen.clear();
    child.seen.clear();
    // Neither object consumes the key, so both log it and the walk returns FALSE.
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(top.m_hWnd, &msg));
    EXPECT_EQ(child.seen, (std::vector<UINT>{WM_APP + WM_KEYDOWN}));
    EXPECT_EQ(top.seen, (std::vector<UINT>{WM_APP + WM_KEYDOWN}));
    child.consumeKeys = true;
    top.seen.clear();
    // The child consumes the key, so the top window is never asked.
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(top.m_hWnd, &msg));
    EXPECT_TRUE(top.seen.empty());
    top.seen.clear();
    // With the child as the stop window only the child is asked; it does not consume WM_CHAR, so
    // the walk returns FALSE.
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(child.m_hWnd, &(msg = MSG{child.m_hWnd, WM_CHAR, 'a', 0, 0, {0, 0}})));
    EXPECT_TRUE(top.seen.empty());  // stopped at the child
}

TEST_F(CWndTest, ThreadLoopPreTranslatesDispatchesAndEndsWithTheMainWindow) {
    {
        CWinThread thread;
        // The first CWinThread becomes the thread's object; a second does not replace it, and
        // leaving the scope clears it.
        ASSERT_EQ(AfxGetThread(), &thread);
        CWinThread second;  // the thread keeps its first object
        EXPECT_EQ(AfxGetThread(), &thread);
        ProbeWnd main;
        ASSERT_TRUE(CreateTop(main));
        thread.m_pMainWnd = &main;
        EXPECT_EQ(AfxGetMainWnd(), &main);
        main.consumeKeys = true;
        main.seen.clear();
        main.PostMessage(WM_KEYDOWN, 'A');  // consumed before dispatch
        main.PostMessage(WM_USER + 3);
        main.PostMessage(WM_CLOSE);  // DefWindowProc destroys the main window: the loop ends
        // Run returns 0 once the main window is destroyed, and by then m_hWnd and m_pMainWnd are
        // both null.
        EXPECT_EQ(thread.Run(), 0);
        EXPECT_EQ(main.m_hWnd, nullptr);
        EXPECT_EQ(thread.m_pMainWnd, nullptr);
        auto saw = [&](UINT message) {
            return std::find(main.seen.begin(), main.seen.end(), message) != main.seen.end();
        };
        EXPECT_TRUE(saw(WM_APP + WM_KEYDOWN));
        EXPECT_FALSE(saw(WM_KEYDOWN));
        EXPECT_TRUE(saw(WM_USER + 3));
        EXPECT_TRUE(saw(WM_NCDESTROY));
    }
    EXPECT_EQ(AfxGetThread(), nullptr);
}

}  // namespace
