// Live XML windows: creation from descriptors, the window tree, font and
// subclassing, command routing through the message loop, re-placing of the
// children, and what goes when the window goes.
#include <atomic>
#include <thread>

#include "platform/WinGdi.h"
#include "xmlui/XmlNormalWnd.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

// Tests that load the Panel descriptor, create it through the fixture and drive the live window
// with posted and sent messages, checking which methods the recording handler sees. Its COMMAND
// elements bind WM_COMMAND, WM_NOTIFY and WM_TIMER to method names, some with a target name and
// some without; Click posts a message and then pumps, so commands run through the message loop.
// Other tests resize, destroy and delete windows, then check the XmlUISystem registry, the child
// lists and subclassing.
const char* const kPanel = R"(
<CONTAINER name="Panel" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
    <COORD x="0" y="0" cx="400" cy="300"/>
    <FONT size="9"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnA" action="Elem" method="First"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnA" action="Elem" method="Second"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" action="Elem" method="NoName"/>
    <COMMAND msg="WM_NOTIFY" notify="NM_CLICK" action="Elem" method="NoNameNotify"/>
    <COMMAND msg="WM_NOTIFY" notify="NM_CLICK" name="btnA" action="Elem" method="Notified"/>
    <COMMAND msg="WM_TIMER" action="Elem" method="Tick"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnDeep" action="Elem" method="PlainGrandchild"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="Panel.wndInner.btnDeep" action="Elem" method="FullGrandchild"/>
    <CONTAINER name="btnA" type="CTRL_TYPE_NORMAL" style="WS_CHILD | WS_VISIBLE | WS_TABSTOP">
        <COORD x="10" y="10" cx="50" cy="20"/>
    </CONTAINER>
    <CONTAINER name="wndInner" type="CTRL_TYPE_NORMAL" style="WS_CHILD | WS_VISIBLE">
        <COORD x="20#" y="20#" cx="100" cy="5#"/>
        <CONTAINER name="btnDeep" type="CTRL_TYPE_NORMAL" style="WS_CHILD | WS_VISIBLE">
            <COORD x="0" y="0" cx="10" cy="10"/>
        </CONTAINER>
    </CONTAINER>
    <CONTAINER name="wndTop" type="CTRL_TYPE_NORMAL" style="WS_CHILD | WS_VISIBLE | WS_TABSTOP" exstyle="WS_EX_TOPMOST">
        <COORD x="0" y="0" cx="10" cy="10"/>
    </CONTAINER>
</CONTAINER>)";

class XmlWndTest : public XmlWndFixture {
protected:
    // Every test starts with a created Panel; m_hwnd is its window.
    void SetUp() override {
        XmlWndFixture::SetUp();
        LoadGui(kPanel);
        m_panel = Make("Panel");
        ASSERT_NE(m_panel, nullptr);
        m_hwnd = m_panel->GetXmlHwnd();
    }

    // FindChild takes the short name of a direct child; returns null when there is none.
    HWND Child(const char* name) const {
        XmlWnd* child = m_panel->FindChild(name);
        return child == nullptr ? nullptr : child->GetXmlHwnd();
    }

    // WM_COMMAND from a child with a notification code, through the loop.
    void Click(UINT id, HWND source, WORD code = BN_CLICKED) {
        // The identifier goes in the low word of wParam and the notification code in the high
        // word; lParam carries the sending control.
        ASSERT_TRUE(PostMessage(m_hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), code),
                                reinterpret_cast<LPARAM>(source)));
        Pump();
    }

    XmlWnd* m_panel = nullptr;
    HWND m_hwnd = nullptr;
};

TEST_F(XmlWndTest, CreateWindowBuildsTheTreeFromTheDescriptor) {
    EXPECT_NE(dynamic_cast<XmlNormalWnd*>(m_panel), nullptr);
    // FindWindow returns the CWnd side of the XmlWnd; the window property holds the XmlWnd itself.
    EXPECT_EQ(XmlUISystem::GetInstance()->FindWindow("Panel", nullptr), m_panel->GetWnd());
    EXPECT_EQ(GetProp(m_hwnd, PROP_NAME_XMLWND), m_panel);

    // Children in file order, keyed by full name, with identifiers of their
    // full names; grandchildren belong to their own parent.
    ASSERT_EQ(m_panel->GetChildren().size(), 3u);
    EXPECT_EQ(m_panel->GetChildren()[0]->GetFullName(), "Panel.btnA");
    EXPECT_EQ(m_panel->FindChild("btnA")->GetXmlParent(), m_panel);
    EXPECT_EQ(GetDlgCtrlID(Child("btnA")), static_cast<int>(IdOf("Panel.btnA")));
    // Grandchildren are not searched, and full names are not accepted as keys.
    EXPECT_EQ(m_panel->FindChild("btnDeep"), nullptr);
    EXPECT_EQ(m_panel->FindChild("Panel.btnA"), nullptr);
    EXPECT_NE(m_panel->FindChild("wndInner")->FindChild("btnDeep"), nullptr);

    // The font of "FONT" size 9, sent to the window.
    LOGFONT font{};
    ASSERT_EQ(GetObject(m_panel->GetXmlFont(), sizeof font, &font), static_cast<int>(sizeof font));
    // A negative height asks for character height; 12 pixels is 9 points at 96 dots per inch.
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(m_hwnd, WM_GETFONT, 0, 0)), m_panel->GetXmlFont());

    // The WS_EX_TOPMOST child, last in the file, is first among its siblings.
    EXPECT_EQ(GetWindow(m_hwnd, GW_CHILD), Child("wndTop"));
    EXPECT_EQ(GetWindow(Child("wndTop"), GW_HWNDNEXT), Child("btnA"));
}

TEST_F(XmlWndTest, CommandsRunForTheirMessageCodeAndTarget) {
    const UINT btnA = IdOf("Panel.btnA");
    const UINT deep = IdOf("Panel.wndInner.btnDeep");
    struct Case {
        const char* what;
        UINT id;
        HWND source;
        WORD code;
        std::vector<std::string> methods;
    };
    // No case runs the two unnamed commands, NoName and NoNameNotify. "btnDeep" alone does not
    // match the grandchild either; only its full dotted name does. A null source counts as a menu
    // command and still runs; a source that is not a window does not.
    const Case cases[] = {
        {"both commands of btnA, in file order", btnA, Child("btnA"), BN_CLICKED, {"First", "Second"}},
        {"no source window (menu)", btnA, nullptr, BN_CLICKED, {"First", "Second"}},
        {"another code", btnA, Child("btnA"), 5, {}},
        {"identifier 0", 0, Child("btnA"), BN_CLICKED, {}},
        {"a source that is not a window", btnA, reinterpret_cast<HWND>(0x7777), BN_CLICKED, {}},
        {"a grandchild: only by its full dotted name", deep, nullptr, BN_CLICKED, {"FullGrandchild"}},
        {"an identifier nobody has", 65000, nullptr, BN_CLICKED, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_handler.calls.clear();
        Click(c.id, c.source, c.code);
        EXPECT_EQ(m_handler.Methods(), c.methods);
        // Each command runs against the panel, even when a child sent it.
        for (const RecordedCommand& call : m_handler.calls) EXPECT_EQ(call.window, m_panel->GetWnd());
    }
}

// Identifiers pass 65535 once enough names are known, but WM_COMMAND
// carries only their low 16 bits: the sending control tells the rest.
TEST_F(XmlWndTest, CommandsReachControlsWhoseIdentifiersPassSixteenBits) {
    XmlIDGenerator* ids = XmlIDGenerator::GetInstance();
    UINT last = 0;
    // Uses up fresh identifiers until one passes 0xFFFF, so the names registered next get
    // identifiers above it.
    for (int n = 0; n < 70000 && last <= 0xFFFF; ++n) last = ids->GetID(("spent." + std::to_string(n)).c_str());
    ASSERT_GT(last, 0xFFFFu);
    LoadGui(R"(
<CONTAINER name="Wide" type="CTRL_TYPE_NORMAL" style="WS_POPUP">
    <COORD x="0" y="0" cx="100" cy="100"/>
    <COMMAND msg="WM_COMMAND" notify="BN_CLICKED" name="btnW" action="Elem" method="Wide"/>
    <CONTAINER name="btnW" type="CTRL_TYPE_NORMAL" style="WS_CHILD | WS_VISIBLE">
        <COORD x="0" y="0" cx="10" cy="10"/>
    </CONTAINER>
</CONTAINER>)");
    XmlWnd* wide = Make("Wide");
    ASSERT_NE(wide, nullptr);
    const UINT id = IdOf("Wide.btnW");
    ASSERT_GT(id, 0xFFFFu);
    m_handler.calls.clear();
    // Only LOWORD(id) fits in wParam; the dispatch must recover the full identifier from the
    // control passed in lParam.
    ASSERT_TRUE(PostMessage(wide->GetXmlHwnd(), WM_COMMAND, MAKEWPARAM(LOWORD(id), BN_CLICKED),
                            reinterpret_cast<LPARAM>(wide->FindChild("btnW")->GetXmlHwnd())));
    Pump();
    EXPECT_EQ(m_handler.Methods(), std::vector<std::string>{"Wide"});
}

// Sent, not posted, so dispatch finishes before SendMessage returns and no pumping is needed.
TEST_F(XmlWndTest, NotificationsRunByIdentifierAndHeader) {
    const UINT btnA = IdOf("Panel.btnA");
    // NMHDR fields are the sending window, its identifier and the notification code.
    NMHDR fromChild{Child("btnA"), btnA, NM_CLICK};
    NMHDR fromNowhere{nullptr, btnA, NM_CLICK};
    NMHDR fromDeadWindow{reinterpret_cast<HWND>(0x7777), btnA, NM_CLICK};
    NMHDR otherCode{Child("btnA"), btnA, NM_DBLCLK};
    struct Case {
        const char* what;
        WPARAM id;
        NMHDR* header;
        std::vector<std::string> methods;
    };
    const Case cases[] = {
        {"from the child", btnA, &fromChild, {"Notified"}},
        {"no source window", btnA, &fromNowhere, {"Notified"}},
        {"a source that is not a window", btnA, &fromDeadWindow, {}},
        {"another code", btnA, &otherCode, {}},
        {"identifier 0", 0, &fromChild, {}},
        {"no header", btnA, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_handler.calls.clear();
        // The "no header" case passes a null lParam; nothing runs.
        SendMessage(m_hwnd, WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(c.header));
        EXPECT_EQ(m_handler.Methods(), c.methods);
    }
}

TEST_F(XmlWndTest, ATimerCommandRunsOnEveryTimerWithoutATarget) {
    // Timer identifiers 1 to 3 all trigger the one unnamed WM_TIMER command.
    for (int i = 0; i < 3; ++i) PostMessage(m_hwnd, WM_TIMER, 1 + i, 0);
    Pump();
    EXPECT_EQ(m_handler.Methods(), (std::vector<std::string>{"Tick", "Tick", "Tick"}));
}

TEST_F(XmlWndTest, ACommandThatDestroysTheWindowEndsTheDispatch) {
    // The first command destroys the panel, so "Second" never runs and the panel leaves the
    // registry.
    m_handler.onExecute = [this](const XmlCommand&, CWnd*) { DestroyWindow(m_hwnd); };
    Click(IdOf("Panel.btnA"), Child("btnA"));
    EXPECT_EQ(m_handler.Methods(), std::vector<std::string>{"First"});
    EXPECT_FALSE(IsWindow(m_hwnd));
    EXPECT_EQ(XmlUISystem::GetInstance()->FindWindow("Panel", nullptr), nullptr);
}

// Coordinates ending in "#" are measured from the parent's right or bottom edge, so wndInner
// follows the resize; btnA has plain coordinates and stays put.
TEST_F(XmlWndTest, ResizingReplacesTheChildrenByTheirAnchors) {
    ASSERT_TRUE(SetWindowPos(m_hwnd, nullptr, 0, 0, 600, 500, SWP_NOZORDER | SWP_NOMOVE));
    RECT inner{};
    // The pop-up sits at 0, 0, so these screen rectangles read as panel coordinates.
    GetWindowRect(Child("wndInner"), &inner);
    // x = 600 - 20, width 100; y = 500 - 20, bottom = 500 - 5.
    EXPECT_EQ(inner, (RECT{580, 480, 680, 495}));
    RECT button{};
    GetWindowRect(Child("btnA"), &button);
    EXPECT_EQ(button, (RECT{10, 10, 60, 30}));
}

// Destroying wndInner removes it and its grandchild from the registry and from the panel's
// children, leaving btnA and wndTop.
TEST_F(XmlWndTest, TheEndOfTheWindowUnsubclassesUnregistersAndForgetsTheChildren) {
    HWND inner = Child("wndInner");
    ASSERT_EQ(XmlUISystem::GetInstance()->GetWindows("Panel.wndInner.btnDeep").size(), 1u);
    DestroyWindow(inner);
    EXPECT_TRUE(XmlUISystem::GetInstance()->GetWindows("Panel.wndInner").empty());
    EXPECT_TRUE(XmlUISystem::GetInstance()->GetWindows("Panel.wndInner.btnDeep").empty());
    EXPECT_EQ(m_panel->FindChild("wndInner"), nullptr);
    EXPECT_EQ(m_panel->GetChildren().size(), 2u);

    // A window object that its maker keeps: the window goes, the object
    // stays, no longer subclassed.
    XmlNormalWnd kept;
    kept.SetDescriptor(Descriptor("Panel"));
    ASSERT_TRUE(kept.Create(nullptr, nullptr));
    HWND handle = kept.GetXmlHwnd();
    EXPECT_TRUE(kept.IsSubclassed());
    // The fixture's Panel and this one are both registered under "Panel".
    EXPECT_EQ(XmlUISystem::GetInstance()->GetWindows("Panel").size(), 2u);
    DestroyWindow(handle);
    EXPECT_FALSE(kept.IsSubclassed());
    EXPECT_EQ(kept.GetXmlHwnd(), nullptr);
    EXPECT_EQ(XmlUISystem::GetInstance()->GetWindows("Panel").size(), 1u);
    // Its children were made by CreateWindow and went with their windows.
    EXPECT_TRUE(kept.GetChildren().empty());
}

TEST_F(XmlWndTest, DeletingALiveWindowObjectLetsGoOfItsWindowFirst) {
    // Deleting the object while its window exists destroys the window too; only the fixture's
    // Panel and its btnA stay registered.
    auto* kept = new XmlNormalWnd;
    kept->SetDescriptor(Descriptor("Panel"));
    ASSERT_TRUE(kept->Create(nullptr, nullptr));
    HWND handle = kept->GetXmlHwnd();
    delete kept;
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(XmlUISystem::GetInstance()->GetWindows("Panel").size(), 1u);
    EXPECT_EQ(XmlUISystem::GetInstance()->GetWindows("Panel.btnA").size(), 1u);
}

TEST_F(XmlWndTest, TabCyclesTheFocusThroughTheTabStops) {
    // Tab stops in Z order: wndTop, btnA (wndInner has none).
    SetFocus(Child("btnA"));
    std::vector<HWND> visited;
    for (int i = 0; i < 3; ++i) {
        // The message's window is reset to the current focus each round, so each Tab moves on from
        // where the last one left it, wrapping from btnA back to wndTop.
        MSG tab{Child("btnA"), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
        tab.hwnd = GetFocus();
        EXPECT_TRUE(CWnd::WalkPreTranslateTree(m_hwnd, &tab));
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited, (std::vector<HWND>{Child("wndTop"), Child("btnA"), Child("wndTop")}));

    // Keys other than Tab are not consumed.
    MSG other{m_hwnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(m_hwnd, &other));
}

// Another thread posts commands while this one runs the loop; every one is
// dispatched on this thread, in order.
TEST_F(XmlWndTest, CommandsPostedFromAnotherThreadRunOnTheWindowsThread) {
    constexpr int kPosts = 200;
    const WPARAM click = MAKEWPARAM(static_cast<WORD>(IdOf("Panel.btnA")), BN_CLICKED);
    const DWORD uiThread = GetCurrentThreadId();
    std::vector<DWORD> threads;
    // Every handler call records the thread it ran on; all must match the thread pumping the loop.
    m_handler.onExecute = [&threads](const XmlCommand&, CWnd*) { threads.push_back(GetCurrentThreadId()); };
    std::atomic<int> posted{0};
    HWND target = m_hwnd;
    std::thread worker([&] {
        // Posts with lParam 0, like a menu command, so each post runs both "First" and "Second":
        // 200 posts give 400 calls.
        for (int i = 0; i < kPosts; ++i)
            if (PostMessage(target, WM_COMMAND, click, 0)) ++posted;
    });
    MSG msg;
    // Bounded by a round count so that a lost message fails the count instead of hanging; the pump
    // after join dispatches whatever is still queued.
    for (int round = 0; round < 100000 && m_handler.calls.size() < 2u * kPosts; ++round) {
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        else
            std::this_thread::yield();
    }
    worker.join();
    Pump();
    EXPECT_EQ(posted.load(), kPosts);
    ASSERT_EQ(m_handler.calls.size(), 2u * kPosts);
    // Calls must alternate First, Second: the posts are dispatched in the order they were sent.
    for (size_t i = 0; i < m_handler.calls.size(); ++i)
        EXPECT_EQ(m_handler.calls[i].method, i % 2 == 0 ? "First" : "Second") << i;
    EXPECT_EQ(std::count(threads.begin(), threads.end(), uiThread), 2 * kPosts);
}

}  // namespace
