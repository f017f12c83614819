// XmlUISystem::CreateWindow with custom windows and its failures, and XML
// dialogs: several live instances, caption and placement, modal runs and the
// close that a window defers while a dialog over it runs its loop.
#include "platform/CWinThread.h"
#include "xmlui/XmlDialog.h"
#include "xmlui/XmlNormalWnd.h"
#include "xmlui/XmlStringTSystem.h"
#include "xmlui/tests/XmlWndFixture.h"

namespace {

const char* const kWindows = R"(
<CONTAINER name="Owner" type="CTRL_TYPE_NORMAL" style="WS_POPUP | WS_VISIBLE">
    <COORD x="0" y="0" cx="300" cy="200"/>
</CONTAINER>
<CONTAINER name="Custom" type="CTRL_TYPE_NORMAL" customwnd="ContainerCustom" style="WS_POPUP">
    <COORD x="0" y="0" cx="50" cy="50"/>
</CONTAINER>
<CONTAINER name="Orphan" type="CTRL_TYPE_NORMAL" customwnd="ContainerCustom" style="WS_CHILD">
    <COORD x="0" y="0" cx="50" cy="50"/>
</CONTAINER>
<CONTAINER name="Dlg" type="CTRL_TYPE_DIALOG" caption="IDS_DLG" style="WS_POPUP" align="HALIGN_CENTER | VALIGN_CENTER">
    <COORD x="0" y="0" cx="200" cy="100"/>
    <CONTAINER name="pnl" type="CTRL_TYPE_NORMAL" style="WS_CHILD | WS_VISIBLE | WS_TABSTOP">
        <COORD x="5" y="5" cx="20" cy="20"/>
    </CONTAINER>
</CONTAINER>
<CONTAINER name="Modal" type="CTRL_TYPE_DIALOG" modal="true" style="WS_POPUP">
    <COORD x="10" y="10" cx="120" cy="80"/>
    <COMMAND msg="WM_SHOWWINDOW" action="Test" method="Shown"/>
</CONTAINER>)";

// A custom window whose initialisation can be made to fail.
class CustomWnd : public XmlNormalWnd {
public:
    BOOL OnInitWindow() override { return failInit ? FALSE : XmlNormalWnd::OnInitWindow(); }
    bool failInit = false;
};

class CustomDialog : public XmlDialog {
public:
    BOOL OnInitWindow() override { return FALSE; }
};

class XmlDialogTest : public XmlWndFixture {
protected:
    void SetUp() override {
        XmlWndFixture::SetUp();
        LoadGui(kWindows);
        XmlStringTSystem::GetInstance()->SetString("IDS_DLG", "Make a room");
        m_factory.knownName = "ContainerCustom";
        m_factory.make = [] { return new CustomWnd; };
    }

    static size_t Live(const char* fullName) { return XmlUISystem::GetInstance()->GetWindows(fullName).size(); }
};

TEST_F(XmlDialogTest, ACustomWindowComesFromTheFactoryAndGoesBackToIt) {
    XmlWnd* window = Make("Custom");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(m_factory.made.size(), 1u);
    EXPECT_EQ(window->GetWnd(), m_factory.made[0]);
    EXPECT_TRUE(window->IsCustomWnd());
    DestroyWindow(window->GetXmlHwnd());
    EXPECT_EQ(m_factory.returned, m_factory.made);
    EXPECT_EQ(Live("Custom"), 0u);
}

TEST_F(XmlDialogTest, AnUnknownCustomWindowFallsBackToTheDescriptorsClass) {
    m_factory.knownName = "SomebodyElse";
    XmlWnd* window = Make("Custom");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_factory.asked, std::vector<std::string>{"ContainerCustom"});
    EXPECT_NE(dynamic_cast<XmlNormalWnd*>(window), nullptr);
    EXPECT_EQ(dynamic_cast<CustomWnd*>(window), nullptr);
    EXPECT_FALSE(window->IsCustomWnd());
    DestroyWindow(window->GetXmlHwnd());
    EXPECT_TRUE(m_factory.returned.empty());
}

TEST_F(XmlDialogTest, FailedCreationsGiveNoneAndHandTheObjectBack) {
    EXPECT_EQ(Make("NoSuchWindow"), nullptr);

    // Not an XmlWnd.
    m_factory.make = [] { return new CWnd; };
    EXPECT_EQ(Make("Custom"), nullptr);
    // A child window without a parent.
    m_factory.make = [] { return new CustomWnd; };
    EXPECT_EQ(Make("Orphan"), nullptr);
    // Initialisation fails once the window exists and is subclassed.
    m_factory.make = [] {
        auto* window = new CustomWnd;
        window->failInit = true;
        return window;
    };
    EXPECT_EQ(Make("Custom"), nullptr);
    // A dialog whose initialisation fails.
    LoadGui(R"(<CONTAINER name="BadDlg" type="CTRL_TYPE_DIALOG" customwnd="ContainerCustom" style="WS_POPUP"/>)");
    m_factory.make = [] { return new CustomDialog; };
    EXPECT_EQ(Make("BadDlg"), nullptr);

    EXPECT_EQ(m_factory.returned, m_factory.made);
    EXPECT_EQ(m_factory.made.size(), 4u);
    for (const char* name : {"Custom", "Orphan", "BadDlg"}) EXPECT_EQ(Live(name), 0u) << name;
    // An object the factory did not make is deleted (the sanitizer build
    // would report a leak).
    m_factory.knownName = "none";
    EXPECT_EQ(Make("Orphan"), nullptr);
}

TEST_F(XmlDialogTest, TwoLiveDialogsOfOneDescriptorAreFoundByTheirParent) {
    XmlWnd* first = Make("Owner");
    XmlWnd* second = Make("Owner");
    ASSERT_TRUE(first && second);
    XmlWnd* a = Make("Dlg", first->GetWnd());
    XmlWnd* b = Make("Dlg", second->GetWnd());
    ASSERT_TRUE(a && b);
    EXPECT_NE(dynamic_cast<XmlDialog*>(a), nullptr);
    EXPECT_EQ(Live("Dlg"), 2u);
    EXPECT_EQ(Live("Dlg.pnl"), 2u);
    EXPECT_EQ(XmlUISystem::GetInstance()->FindWindow("Dlg", first->GetWnd()), a->GetWnd());
    EXPECT_EQ(XmlUISystem::GetInstance()->FindWindow("Dlg", second->GetWnd()), b->GetWnd());
    // Each dialog's child is found through its own dialog.
    EXPECT_EQ(XmlUISystem::GetInstance()->FindWindow("Dlg.pnl", b->GetWnd()), b->FindChild("pnl")->GetWnd());

    // The first owner goes (its object with it) and takes its dialog along;
    // a parent without a dialog finds the one left.
    CWnd* gone = first->GetWnd();
    DestroyWindow(first->GetXmlHwnd());
    EXPECT_EQ(Live("Dlg"), 1u);
    EXPECT_EQ(XmlUISystem::GetInstance()->FindWindow("Dlg", gone), b->GetWnd());
}

TEST_F(XmlDialogTest, ADialogTakesItsCaptionFromTheStringTablesAndCentresOnTheMainWindow) {
    CWinThread thread;
    XmlWnd* main = Make("Owner");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(SetWindowPos(main->GetXmlHwnd(), nullptr, 100, 100, 400, 300, SWP_NOZORDER));
    thread.m_pMainWnd = main->GetWnd();
    XmlWnd* dialog = Make("Dlg");
    thread.m_pMainWnd = nullptr;
    ASSERT_NE(dialog, nullptr);
    HWND window = dialog->GetXmlHwnd();
    char caption[64] = {};
    GetWindowText(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "Make a room");
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect, (RECT{200, 200, 400, 300}));
    // The first tab stop has the focus.
    EXPECT_EQ(GetFocus(), dialog->FindChild("pnl")->GetXmlHwnd());
}

TEST_F(XmlDialogTest, AModalRunEndsBeforeCreateWindowReturns) {
    std::vector<bool> registeredWhileRunning;
    m_handler.onExecute = [&](const XmlCommand& command, CWnd* window) {
        if (command.method != "Shown") return;
        registeredWhileRunning.push_back(Live("Modal") == 1);
        if (auto* dialog = dynamic_cast<XmlDialog*>(window)) {
            registeredWhileRunning.push_back(dialog->IsInModalLoop());
            dialog->EndDialog(7);
        }
    };
    INT_PTR result = 0;
    EXPECT_EQ(Make("Modal", nullptr, &result), nullptr);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(registeredWhileRunning, (std::vector<bool>{true, true}));
    EXPECT_EQ(Live("Modal"), 0u);

    // Without a modal result asked for, the same descriptor makes a
    // modeless dialog; one that is not "modal" ignores the request.
    XmlWnd* modeless = Make("Modal");
    ASSERT_NE(modeless, nullptr);
    EXPECT_FALSE(modeless->IsInModalLoop());
    result = 99;
    EXPECT_NE(Make("Dlg", nullptr, &result), nullptr);
    EXPECT_EQ(result, 99);
}

TEST_F(XmlDialogTest, CloseWhileAModalDialogRunsOverTheWindowIsDeferred) {
    XmlWnd* owner = Make("Owner");
    ASSERT_NE(owner, nullptr);
    HWND ownerWindow = owner->GetXmlHwnd();
    std::vector<bool> seen;
    m_handler.onExecute = [&](const XmlCommand& command, CWnd* window) {
        if (command.method != "Shown") return;
        SendMessage(ownerWindow, WM_CLOSE, 0, 0);
        seen.push_back(IsWindow(ownerWindow) != FALSE);
        seen.push_back(owner->IsClosePending());
        seen.push_back(IsWindowEnabled(ownerWindow) != FALSE);
        static_cast<XmlDialog*>(window)->EndDialog(IDOK);
    };
    INT_PTR result = 0;
    EXPECT_EQ(Make("Modal", owner->GetWnd(), &result), nullptr);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));

    // Once the loop is over the close comes back and goes through.
    ASSERT_TRUE(IsWindow(ownerWindow));
    EXPECT_FALSE(owner->IsClosePending());
    Pump();
    EXPECT_FALSE(IsWindow(ownerWindow));
    EXPECT_EQ(Live("Owner"), 0u);
}

TEST_F(XmlDialogTest, TheAddedOperationsKeepWhatTheyAreGiven) {
    auto* dialog = dynamic_cast<XmlDialog*>(Make("Dlg"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->SetTitleText("Title"), 1);
    EXPECT_EQ(dialog->GetTitleText(), "Title");
    auto cursor = reinterpret_cast<HCURSOR>(static_cast<INT_PTR>(0x1234));
    EXPECT_EQ(dialog->SetCursor(cursor), nullptr);
    EXPECT_EQ(dialog->SetCursor(nullptr), cursor);
    dialog->MoveWindow(1, 2, 30, 40, SWP_NOACTIVATE);
    RECT rect{};
    GetWindowRect(dialog->GetXmlHwnd(), &rect);
    EXPECT_EQ(rect, (RECT{1, 2, 31, 42}));
    EXPECT_EQ(dialog->GetUISystem(), XmlUISystem::GetInstance());

    auto* normal = dynamic_cast<XmlNormalWnd*>(Make("Owner"));
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->SetTitleText("Lobby"), 1);
    EXPECT_EQ(normal->GetTitle(), "Lobby");
    normal->SetBackgroundImage("back.bmp");
    EXPECT_EQ(normal->GetBackImage(), "back.bmp");
    // The background is the window's own: erasing leaves it to the window.
    HDC dc = GetDC(normal->GetXmlHwnd());
    EXPECT_NE(SendMessage(normal->GetXmlHwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
    ReleaseDC(normal->GetXmlHwnd(), dc);
    // Painting validates what the title text invalidated.
    ASSERT_TRUE(UpdateWindow(normal->GetXmlHwnd()));
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(normal->GetXmlHwnd(), &update, FALSE));
}

}  // namespace
