// The host's main window from the sample skin with the real TetradExt: the
// module's host-message handlers act on the host's windows through the
// host's UI system element, which creates, finds and shows windows by full
// name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "controls/CZelButton.h"
#include "host/ContainerXmlUISystem.h"
#include "host/HostMainWindow.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "platform/CWnd.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlUISystem.h"

namespace {

const std::string kResources = std::string(TETRAD_MODULE_DIR) + "/../resources";
// The real module, loaded by path, whose host-message handlers these tests drive.
const std::string kTetradExt = std::string(TETRAD_MODULE_DIR) + "/TetradExt.so";
constexpr const char* kTalkView = "MainWindow.wndGameTalkView";
constexpr const char* kBottom = "MainWindow.wndGameBottomWindowRight";
constexpr const char* kHelp = "MainWindow.wndGameBottomWindowRight.btnHelp";

class HostMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_services = std::make_unique<HostServices>(*ActionFactory::GetInstance());
        ASSERT_EQ(m_services->LoadResources(kResources, HostServices::kMainFile), 1);
        m_mainWindow = std::make_unique<HostMainWindow>();
        std::string error;
        ASSERT_TRUE(m_mainWindow->Create(error)) << error;
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
        // The module loads after the host's elements are entered and before InitializeModules,
        // which answers 0 when every module started.
        ASSERT_TRUE(m_host->LoadModule(kTetradExt, error)) << error;
        ASSERT_EQ(m_host->InitializeModules(), 0);
    }
    void TearDown() override {
        // The main window goes first, while the host and services it was built with still exist.
        m_mainWindow.reset();
        m_host.reset();
        m_services.reset();
    }

    static HWND Window(const char* name) {
        // A null handle when no live window has that full name, so tests can assert on absence.
        CWnd* window = ContainerXmlUISystem::FindLiveWindow(name);
        return window != nullptr ? window->GetSafeHwnd() : nullptr;
    }
    // Reaches a module handler the way a host message does: OnCommand with only dwSize filled.
    static LONG Message(const char* element, LONG dwSize) {
        CZelVariant in;
        in.Child("dwSize")->SetNumber(dwSize);
        return CallElement(element, "OnCommand", &in, nullptr);
    }
    static std::string HelpFace() {
        // Null when the window is gone or is not a button; the placeholder text then makes the
        // comparison fail with a readable value.
        auto* button = dynamic_cast<CZelButton*>(ContainerXmlUISystem::FindLiveWindow(kHelp));
        return button != nullptr ? button->GetImagePath().str() : "(no button)";
    }
    // The image system turns a bare file name into the path a button face would use.
    static std::string ImagePath(const char* name) { return XmlImageSystem::GetInstance()->GetImagePath(name).str(); }
    // The answer of a host UI system method that answers a window.
    static ULONG_PTR WindowAnswer(const char* method, CZelVariant& in, LONG expected) {
        CZelVariant out;
        EXPECT_EQ(CallElement("ContainerXmlUISystem", method, &in, &out), expected) << method;
        return out.GetPtr();
    }

    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<HostMainWindow> m_mainWindow;
    std::unique_ptr<ModuleHost> m_host;
};

TEST_F(HostMainWindowTest, MainWindowIsShownWithTheWindowsModulesName) {
    ASSERT_NE(m_mainWindow->Handle(), nullptr);
    // The main window is reachable under the name MainWindow, like any skin window.
    EXPECT_EQ(Window("MainWindow"), m_mainWindow->Handle());
    EXPECT_TRUE(::IsWindowVisible(m_mainWindow->Handle()));
    for (const char* name : {kTalkView, kBottom, kHelp}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Window(name), nullptr);
        EXPECT_TRUE(::IsChild(m_mainWindow->Handle(), Window(name)));
        EXPECT_TRUE(::IsWindowVisible(Window(name)));
    }
}

TEST_F(HostMainWindowTest, ChatMessageHidesAndShowsTheChatPanel) {
    const HWND talk = Window(kTalkView);
    ASSERT_NE(talk, nullptr);
    // As asserted here, dwSize 0 hides the chat panel and -3 shows it again, while the bottom
    // panel stays visible.
    EXPECT_EQ(Message("ContainerGame_MsgShowChatWindow", 0), 0);
    EXPECT_FALSE(::IsWindowVisible(talk));
    EXPECT_TRUE(::IsWindowVisible(Window(kBottom))) << "only the chat panel";
    EXPECT_EQ(Message("ContainerGame_MsgShowChatWindow", -3), 0);
    EXPECT_TRUE(::IsWindowVisible(talk));
}

TEST_F(HostMainWindowTest, SkinChangeSetsTheHelpButtonsFace) {
    // dwSize 1 gives the help button the 3d face and 0 the plain one; the face must also lie under
    // buttons/.
    EXPECT_EQ(Message("ContainerGame_MsgSkinChangeNtf", 1), 0);
    EXPECT_EQ(HelpFace(), ImagePath("btn_help_3d.png"));
    EXPECT_NE(HelpFace().find("buttons/btn_help_3d.png"), std::string::npos) << HelpFace();
    EXPECT_EQ(Message("ContainerGame_MsgSkinChangeNtf", 0), 0);
    EXPECT_EQ(HelpFace(), ImagePath("btn_help.png"));
}

TEST_F(HostMainWindowTest, SkinChangeWithoutTheBottomWindowDoesNothing) {
    // Destroying the bottom panel also destroys its help button, so the handler finds nothing to
    // change and still answers 0, even after the main window itself is gone.
    ASSERT_TRUE(::DestroyWindow(Window(kBottom)));
    EXPECT_EQ(Window(kHelp), nullptr);
    EXPECT_EQ(Message("ContainerGame_MsgSkinChangeNtf", 1), 0);
    m_mainWindow->Destroy();
    EXPECT_EQ(Message("ContainerGame_MsgSkinChangeNtf", 1), 0);
    EXPECT_EQ(Message("ContainerGame_MsgShowChatWindow", 1), 0);
}

TEST_F(HostMainWindowTest, UISystemFindsCreatesAndShowsByFullName) {
    CZelVariant find;
    find.Child("name")->SetString(kHelp);
    // FindWindow answers 1 and the live window for a full name; a partial name or empty input
    // answers 0 with no window.
    EXPECT_EQ(WindowAnswer("FindWindow", find, 1), reinterpret_cast<ULONG_PTR>(ContainerXmlUISystem::FindLiveWindow(kHelp)));
    find.Child("name")->SetString("MainWindow.btnHelp");  // not a full name
    EXPECT_EQ(WindowAnswer("FindWindow", find, 0), 0u);
    CZelVariant empty;
    EXPECT_EQ(WindowAnswer("FindWindow", empty, 0), 0u);

    CZelVariant create;
    create.Child("name")->SetString("MastersChannelAlert");
    // CreateWnd answers 1 and the new window; its children come with it, so btnOk is found
    // afterwards.
    const ULONG_PTR alert = WindowAnswer("CreateWnd", create, 1);
    ASSERT_NE(alert, 0u);
    EXPECT_TRUE(::IsWindow(reinterpret_cast<CWnd*>(alert)->GetSafeHwnd()));
    find.Child("name")->SetString("MastersChannelAlert.btnOk");
    EXPECT_NE(WindowAnswer("FindWindow", find, 1), 0u) << "created with its children";

    create.Child("name")->SetString("NoSuchWindow");
    EXPECT_EQ(WindowAnswer("CreateWnd", create, 0), 0u);
    create.Child("name")->SetString("MainWindow.wndGameTalkView");
    create.Child("parent")->SetString("NoSuchParent");
    // An unknown window name and an unknown parent name both answer 0 with no window.
    EXPECT_EQ(WindowAnswer("CreateWnd", create, 0), 0u) << "a missing parent is a failure";

    CZelVariant show;
    show.Child("name")->SetString(kHelp);
    show.Child("cmdshow")->SetNumber(SW_HIDE);
    // ShowWindow answers 1 when the named window exists and 0 otherwise.
    EXPECT_EQ(CallElement("ContainerXmlUISystem", "ShowWindow", &show, nullptr), 1);
    EXPECT_FALSE(::IsWindowVisible(Window(kHelp)));
    show.Child("name")->SetString("NoSuchWindow");
    EXPECT_EQ(CallElement("ContainerXmlUISystem", "ShowWindow", &show, nullptr), 0);
}

TEST_F(HostMainWindowTest, CreateWndTakesItsParentAsWindowObjectHandleOrNameAndMakesNoSecondWindow) {
    CWnd* main = CWnd::FromHandlePermanent(m_mainWindow->Handle());
    ASSERT_NE(main, nullptr);
    struct Case {
        const char* what;
        void (*set)(CZelVariant& parent, CWnd* main);
    };
    const Case cases[] = {
        {"window object", [](CZelVariant& parent, CWnd* window) { parent.SetPtr(window); }},
        {"window handle", [](CZelVariant& parent, CWnd* window) { parent.SetPtr(window->GetSafeHwnd()); }},
        {"full name", [](CZelVariant& parent, CWnd*) { parent.SetString("MainWindow"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZelVariant create;
        create.Child("name")->SetString("MastersChannelAlert");
        // Each case fills the parent key its own way; all three must give a window whose parent is
        // the main window.
        c.set(*create.Child("parent"), main);
        const ULONG_PTR alert = WindowAnswer("CreateWnd", create, 1);
        ASSERT_NE(alert, 0u);
        HWND handle = reinterpret_cast<CWnd*>(alert)->GetSafeHwnd();
        EXPECT_EQ(::GetParent(handle), m_mainWindow->Handle()) << "owned by the main window";
        // Each alert is destroyed so the next case creates its own.
        EXPECT_TRUE(::DestroyWindow(handle));
    }
    // Not a window: neither a handle nor the address of a window object.
    int notAWindow = 0;
    CZelVariant create;
    create.Child("name")->SetString("MastersChannelAlert");
    // A pointer to an int is neither a window handle nor a window object, so creation fails and no
    // alert is left behind.
    create.Child("parent")->SetPtr(&notAWindow);
    EXPECT_EQ(WindowAnswer("CreateWnd", create, 0), 0u);
    EXPECT_EQ(Window("MastersChannelAlert"), nullptr);

    // A window that is open already is the answer.
    CZelVariant again;
    again.Child("name")->SetString("MainWindow");
    // Asking for an open window answers that window, and the UI system still lists exactly one
    // MainWindow.
    EXPECT_EQ(WindowAnswer("CreateWnd", again, 1), reinterpret_cast<ULONG_PTR>(main));
    EXPECT_EQ(XmlUISystem::GetInstance()->GetWindows("MainWindow").size(), 1u);
}

}  // namespace
