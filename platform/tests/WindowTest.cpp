// Windows: classes, creation and destruction messages and their order,
// subclassing, properties, text, window words and relations.
#include <cstring>

#include "platform/CodePage.h"
#include "platform/tests/WindowTestSupport.h"

namespace {

// Exercises the window layer through its public calls: creation and refused creation, class
// registration, destruction order, subclassing, properties, text cutting, window words, relations
// and switching to an adopted window system. Every test inherits WindowTestBase, whose Make
// records windows for TearDown and whose journal, filled by the class procedures, is cleared in
// SetUp and read back through Picked and Count. Tests that need their own procedure register a
// probe class with RefusingProc or swap in SubclassProc. They steer those procedures through the
// globals g_refusedMessage, g_seenCreate, g_previous and g_subclassLog, and each test resets the
// ones it uses.
class WindowTest : public WindowTestBase {};

// A class whose procedure refuses one creation message.
UINT g_refusedMessage = 0;
// Copy of the CREATESTRUCT carried by the last WM_CREATE, kept so the test can inspect it after
// CreateWindowEx has returned.
CREATESTRUCT g_seenCreate{};

// Journals every message the way JournalProc does. When the message equals g_refusedMessage it
// refuses creation, answering FALSE to WM_NCCREATE and -1 to WM_CREATE. With g_refusedMessage at 0
// no message matches, and everything reaches DefWindowProc.
LRESULT CALLBACK RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowTestBase::Journal().push_back(JournalEntry{window, message, wParam, lParam});
    if (message == WM_CREATE) g_seenCreate = *reinterpret_cast<CREATESTRUCT*>(lParam);
    if (message == g_refusedMessage) return message == WM_NCCREATE ? FALSE : -1;
    return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(WindowTest, CreationSendsItsMessagesInOrderWithTheCreateStruct) {
    HWND parent = Make(WS_OVERLAPPED, nullptr, {5, 6, 305, 206});
    int marker = 0;
    WNDCLASS probe{};
    probe.lpfnWndProc = &RefusingProc;
    probe.lpszClassName = "CreateProbe";
    // The result is ignored because the other creation test registers the same class name with the
    // same procedure, so the class may already be present.
    RegisterClass(&probe);
    // 0 matches no message, so this creation succeeds.
    g_refusedMessage = 0;
    Journal().clear();
    // The lowercase class name still finds CreateProbe. The ex-style, the caption, menu value 77
    // (read back below as the control ID) and &marker (as lpCreateParams) must all reach the
    // create struct.
    HWND child = CreateWindowEx(WS_EX_TRANSPARENT, "createprobe", "caption", WS_CHILD | WS_VISIBLE, 10, 20, 30, 40,
                                parent, reinterpret_cast<HMENU>(77), nullptr, &marker);
    ASSERT_NE(child, nullptr);
    m_created.push_back(child);

    // Only these five messages are picked, so other messages the window gets in between do not
    // disturb the order.
    std::vector<std::pair<HWND, UINT>> expected = {
        {child, WM_NCCREATE}, {child, WM_CREATE}, {child, WM_SIZE}, {child, WM_MOVE}, {child, WM_SHOWWINDOW}};
    EXPECT_EQ(Picked({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}), expected);
    EXPECT_EQ(g_seenCreate.lpCreateParams, &marker);
    EXPECT_EQ(g_seenCreate.hwndParent, parent);
    EXPECT_EQ(g_seenCreate.x, 10);
    EXPECT_EQ(g_seenCreate.cy, 40);
    EXPECT_EQ(g_seenCreate.dwExStyle, WS_EX_TRANSPARENT);
    EXPECT_STREQ(g_seenCreate.lpszName, "caption");
    EXPECT_EQ(GetDlgCtrlID(child), 77);
    // WM_SIZE must carry width 30 and height 40, and WM_MOVE must carry position 10,20, each
    // packed low word first as MAKELPARAM does.
    for (const JournalEntry& entry : Journal()) {
        if (entry.message == WM_SIZE) {
            EXPECT_EQ(entry.lParam, MAKELPARAM(30, 40));
        }
        if (entry.message == WM_MOVE) {
            EXPECT_EQ(entry.lParam, MAKELPARAM(10, 20));
        }
    }
    char text[16] = {};
    // 7 is the length of "caption" without its terminator; the 16-byte buffer leaves room to
    // spare.
    EXPECT_EQ(GetWindowText(child, text, sizeof text), 7);
    EXPECT_STREQ(text, "caption");
}

TEST_F(WindowTest, RefusedCreationReturnsNullAndEndsTheWindow) {
    WNDCLASS probe{};
    probe.lpfnWndProc = &RefusingProc;
    probe.lpszClassName = "CreateProbe";
    RegisterClass(&probe);
    struct Case {
        UINT refused;
        std::vector<UINT> expected;
    };
    // Refusing WM_NCCREATE skips WM_CREATE and WM_DESTROY, leaving only WM_NCDESTROY. Refusing
    // WM_CREATE still sends WM_DESTROY and then WM_NCDESTROY.
    for (const Case& c : {Case{WM_NCCREATE, {WM_NCCREATE, WM_NCDESTROY}},
                          Case{WM_CREATE, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}}}) {
        g_refusedMessage = c.refused;
        Journal().clear();
        HWND window = CreateWindowEx(0, "CreateProbe", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(window, nullptr);
        ASSERT_FALSE(Journal().empty());
        // CreateWindowEx returned null, so the handle the attempt used is taken from the first
        // journaled message, and it must no longer be a window.
        HWND attempted = Journal().front().window;
        EXPECT_FALSE(IsWindow(attempted));
        std::vector<UINT> seen;
        for (const JournalEntry& entry : Journal())
            if (entry.message == WM_NCCREATE || entry.message == WM_CREATE || entry.message == WM_DESTROY ||
                entry.message == WM_NCDESTROY)
                seen.push_back(entry.message);
        EXPECT_EQ(seen, c.expected) << "refusing " << c.refused;
    }
    // Reset so that a later use of RefusingProc refuses nothing.
    g_refusedMessage = 0;
}

TEST_F(WindowTest, CreationFailsForUnknownClassOrMissingParent) {
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    // A child style without a parent fails; Make then returns null and records nothing for
    // TearDown.
    EXPECT_EQ(Make(WS_CHILD, nullptr), nullptr);
    HWND gone = Make(WS_POPUP);
    DestroyWindow(gone);
    // A destroyed handle is refused as a parent just like a missing one.
    EXPECT_EQ(Make(WS_CHILD, gone), nullptr);
}

TEST_F(WindowTest, ClassesAreNamedWithoutCaseAndStayWhileWindowsUseThem) {
    WNDCLASS wndClass{};
    wndClass.lpfnWndProc = &JournalProc;
    wndClass.lpszClassName = "JOURNALWINDOW";
    EXPECT_EQ(RegisterClass(&wndClass), 0);  // same name, same instance
    wndClass.lpszClassName = "Transient";
    ASSERT_NE(RegisterClass(&wndClass), 0);
    // The lowercase name finds the class registered as Transient.
    HWND window = CreateWindowEx(0, "transient", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // Unregistering fails while a window of the class exists and succeeds once that window is
    // gone; after that, the class can no longer be looked up.
    EXPECT_FALSE(UnregisterClass("Transient", nullptr));
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClass("Transient", nullptr));
    WNDCLASS info{};
    EXPECT_FALSE(GetClassInfo(nullptr, "Transient", &info));
}

// Destruction: owned windows first, then WM_DESTROY parent-first (pre-order)
// and WM_NCDESTROY children-first (post-order).
TEST_F(WindowTest, DestroyWindowSendsDestroyPreOrderAndNcDestroyPostOrder) {
    HWND top = Make(WS_OVERLAPPED);
    HWND owned = Make(WS_POPUP, top);
    HWND a = Make(WS_CHILD, top);
    HWND a1 = Make(WS_CHILD, a);
    HWND b = Make(WS_CHILD, top);
    Journal().clear();
    EXPECT_TRUE(DestroyWindow(top));
    // For top, its owned pop-up is destroyed completely first. WM_DESTROY then walks top, a, a1, b
    // depth-first, and WM_NCDESTROY comes back up a1, a, b, top, so a parent gets it only after
    // all its children.
    std::vector<std::pair<HWND, UINT>> expected = {
        {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {top, WM_DESTROY},  {a, WM_DESTROY},   {a1, WM_DESTROY},
        {b, WM_DESTROY},     {a1, WM_NCDESTROY},    {a, WM_NCDESTROY},  {b, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    EXPECT_EQ(Picked({WM_DESTROY, WM_NCDESTROY}), expected);
    for (HWND window : {top, owned, a, a1, b}) EXPECT_FALSE(IsWindow(window));
    // A second destroy of the same handle fails, and the desktop window refuses to be destroyed.
    EXPECT_FALSE(DestroyWindow(top));
    EXPECT_FALSE(DestroyWindow(GetDesktopWindow()));
}

// A procedure subclassed over another, as elements and XML windows do it:
// forwards everything, and at WM_NCDESTROY lets the previous procedure run
// first, then restores it and removes its property.
WNDPROC g_previous = nullptr;
// SubclassProc writes three entries here at WM_NCDESTROY, checked in order after DestroyWindow.
std::vector<std::string> g_subclassLog;

// Answers WM_GETTEXTLENGTH itself with 99, so that message never reaches the previous procedure.
// Everything else goes through CallWindowProc to g_previous, which must be set before the window
// gets its next message.
LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETTEXTLENGTH) return 99;
    if (message != WM_NCDESTROY) return CallWindowProc(g_previous, window, message, wParam, lParam);
    LRESULT result = CallWindowProc(g_previous, window, message, wParam, lParam);
    // The previous procedure is JournalProc, so a last journal entry of WM_NCDESTROY proves it ran
    // before the steps below.
    g_subclassLog.push_back(WindowTestBase::Journal().back().message == WM_NCDESTROY ? "previous ran" : "missing");
    // The old procedure is put back while WM_NCDESTROY is still being handled; the next two log
    // entries show that the property and the window both still exist at this point.
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_previous));
    g_subclassLog.push_back(GetProp(window, "PROP_NAME_TEST") != nullptr ? "prop present" : "prop missing");
    RemoveProp(window, "PROP_NAME_TEST");
    g_subclassLog.push_back(IsWindow(window) ? "still a window" : "gone");
    return result;
}

TEST_F(WindowTest, SubclassingReplacesTheProcedureAndCallWindowProcChainsToTheOldOne) {
    HWND window = Make(WS_POPUP, nullptr, {0, 0, 10, 10}, 0, "abc");
    g_subclassLog.clear();
    // SetWindowLongPtr returns the procedure it replaced, which the subclass chains to.
    g_previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    EXPECT_EQ(g_previous, &JournalProc);
    EXPECT_EQ(GetWindowLongPtr(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&SubclassProc));
    int element = 0;
    ASSERT_TRUE(SetProp(window, "PROP_NAME_TEST", &element));

    EXPECT_EQ(GetWindowTextLength(window), 99);  // the subclass answers
    char text[8] = {};
    EXPECT_EQ(GetWindowText(window, text, sizeof text), 3);  // the old procedure answers
    // Only WM_GETTEXT reached JournalProc; the 99 came from the subclass and left no journal
    // entry.
    EXPECT_EQ(Count(window, WM_GETTEXT), 1);
    EXPECT_EQ(Count(window, WM_GETTEXTLENGTH), 0);

    // A null procedure would leave the window unable to take messages.
    EXPECT_EQ(SetWindowLongPtr(window, GWLP_WNDPROC, 0), 0);
    // The 0 was refused, so the subclass procedure is still in place.
    EXPECT_EQ(GetWindowLongPtr(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&SubclassProc));

    DestroyWindow(window);
    EXPECT_EQ(g_subclassLog, (std::vector<std::string>{"previous ran", "prop present", "still a window"}));
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowTest, PropertiesAreNamedWithoutCaseAndGoWithTheWindow) {
    HWND window = Make(WS_POPUP);
    int first = 1;
    int second = 2;
    EXPECT_TRUE(SetProp(window, "PROP_NAME_ACTIONWND", &first));
    EXPECT_EQ(GetProp(window, "prop_name_actionwnd"), &first);
    EXPECT_TRUE(SetProp(window, "Prop_Name_ActionWnd", &second));  // replaces
    EXPECT_EQ(GetProp(window, "PROP_NAME_ACTIONWND"), &second);
    EXPECT_EQ(GetProp(window, "PROP_NAME_XMLWND"), nullptr);
    // Empty and null property names are refused.
    EXPECT_FALSE(SetProp(window, "", &first));
    EXPECT_FALSE(SetProp(window, nullptr, &first));
    // RemoveProp returns the data it removed, and null once nothing is left under that name.
    EXPECT_EQ(RemoveProp(window, "PROP_NAME_ACTIONWND"), &second);
    EXPECT_EQ(RemoveProp(window, "PROP_NAME_ACTIONWND"), nullptr);
    SetProp(window, "kept", &first);
    DestroyWindow(window);
    // Destroying the window takes its properties with it, and a destroyed handle accepts no new
    // ones.
    EXPECT_EQ(GetProp(window, "kept"), nullptr);
    EXPECT_FALSE(SetProp(window, "kept", &first));
}

TEST_F(WindowTest, WindowTextIsCutOnlyBetweenWholeCharacters) {
    std::string hangul = Utf8ToAnsi("가나다");  // six bytes in code page 949
    HWND window = Make(WS_POPUP);
    ASSERT_TRUE(SetWindowText(window, hangul.c_str()));
    EXPECT_EQ(GetWindowTextLength(window), 6);
    struct Case {
        int bufferSize;
        int copied;
    };
    // Each case gives a buffer size and the bytes copied. Size 7 takes all six bytes plus the
    // terminator. Size 6 has room for five bytes, which would split the third character, so four
    // are copied. Size 4 gives two bytes, and sizes 2 and 1 fit no whole character, so they copy
    // nothing.
    for (const Case& c : {Case{7, 6}, Case{6, 4}, Case{5, 4}, Case{4, 2}, Case{2, 0}, Case{1, 0}}) {
        char buffer[8];
        // The buffer is filled with 'x' so that the comparison below passes only if a terminator
        // was written right after the copied bytes.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(GetWindowText(window, buffer, c.bufferSize), c.copied) << c.bufferSize;
        EXPECT_EQ(std::string(buffer), hangul.substr(0, static_cast<size_t>(c.copied)));
    }
    // A null buffer copies nothing, and setting null text leaves the text empty.
    EXPECT_EQ(GetWindowText(window, nullptr, 10), 0);
    EXPECT_TRUE(SetWindowText(window, nullptr));
    EXPECT_EQ(GetWindowTextLength(window), 0);
}

TEST_F(WindowTest, WindowWordsKeepTheirValues) {
    HWND window = Make(WS_POPUP, nullptr, {0, 0, 1, 1}, 0);
    // Each set returns the previous value, which is 0 on a fresh window.
    EXPECT_EQ(SetWindowLongPtr(window, GWLP_USERDATA, -5), 0);
    EXPECT_EQ(GetWindowLongPtr(window, GWLP_USERDATA), -5);
    // GWLP_ID and GWL_ID name the same word, which reads back as 12.
    EXPECT_EQ(SetWindowLongPtr(window, GWLP_ID, 12), 0);
    EXPECT_EQ(GetWindowLong(window, GWL_ID), 12);
    EXPECT_EQ(SetWindowLong(window, GWL_EXSTYLE, static_cast<LONG>(WS_EX_LAYERED)), 0);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtr(window, GWL_EXSTYLE)), WS_EX_LAYERED);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)), WS_POPUP);
    // Writing WS_VISIBLE into the style word is enough for IsWindowVisible to report the window
    // visible.
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    EXPECT_TRUE(IsWindowVisible(window));
    // Pointer-sized words have no 32-bit form; unknown words read as 0.
    EXPECT_EQ(GetWindowLong(window, GWLP_WNDPROC), 0);
    // An unknown index and a null window both read as 0.
    EXPECT_EQ(GetWindowLongPtr(window, 1234), 0);
    EXPECT_EQ(GetWindowLongPtr(nullptr, GWL_STYLE), 0);
}

TEST_F(WindowTest, RelationsFollowParentsOwnersAndCreationOrder) {
    HWND top = Make(WS_OVERLAPPED);
    HWND popup = Make(WS_POPUP, top);
    // The IDs 101, 102 and 201 go through Make as control IDs for the GetDlgItem checks.
    HWND first = Make(WS_CHILD, top, {0, 0, 1, 1}, 101);
    HWND second = Make(WS_CHILD, top, {0, 0, 1, 1}, 102);
    HWND grandchild = Make(WS_CHILD, first, {0, 0, 1, 1}, 201);

    EXPECT_EQ(GetParent(first), top);
    EXPECT_EQ(GetParent(popup), top);  // a pop-up's owner
    // A top-level window has no parent for GetParent, yet its GA_PARENT ancestor is the desktop.
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetAncestor(grandchild, GA_ROOT), top);
    EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), top);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
    // Children are kept in creation order: first, then second.
    EXPECT_EQ(GetWindow(top, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
    EXPECT_EQ(GetDlgItem(top, 102), second);
    EXPECT_EQ(GetDlgItem(top, 201), nullptr);  // direct children only
    EXPECT_TRUE(IsChild(top, grandchild));
    EXPECT_FALSE(IsChild(top, popup));

    // SetParent returns the old parent.
    EXPECT_EQ(SetParent(grandchild, second), first);
    EXPECT_EQ(GetParent(grandchild), second);
    EXPECT_EQ(SetParent(top, grandchild), nullptr);  // would be its own ancestor
    // Making a window its own parent fails too, and first keeps top as its parent.
    EXPECT_EQ(SetParent(first, first), nullptr);
    EXPECT_EQ(GetParent(first), top);
}

// A module adopts the host's window system: from then on every call works
// on the adopted state, and returning to the own state finds the own windows.
TEST_F(WindowTest, AdoptedWindowSystemServesEveryCall) {
    HWND own = Make(WS_POPUP);
    {
        // Declared inside the block so that it is destroyed only after Adopt(nullptr) has switched
        // back, when Get() no longer returns it.
        WindowSystem host;
        WindowSystem::Adopt(&host);
        EXPECT_EQ(&WindowSystem::Get(), &host);
        // Windows of the own state are unknown to the adopted one.
        EXPECT_FALSE(IsWindow(own));
        WNDCLASS wndClass{};
        wndClass.lpfnWndProc = &JournalProc;
        wndClass.lpszClassName = kJournalClass;
        // Classes belong to each state, so JournalWindow, registered in the own state by SetUp,
        // registers afresh here.
        ASSERT_NE(RegisterClass(&wndClass), 0);
        HWND hosted = CreateWindowEx(0, kJournalClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hosted, nullptr);
        EXPECT_TRUE(PostMessage(hosted, WM_USER, 0, 0));
        MSG msg{};
        // The queue belongs to the host as well: the posted message comes back from PeekMessage.
        EXPECT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.hwnd, hosted);
        EXPECT_TRUE(DestroyWindow(hosted));
        WindowSystem::Adopt(nullptr);
    }
    // Adopting null returns to Own(), where the window made before the switch is found again.
    EXPECT_EQ(&WindowSystem::Get(), &WindowSystem::Own());
    EXPECT_TRUE(IsWindow(own));
}

}  // namespace
