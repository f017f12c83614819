// The host's command handler: a click on a button of the main window
// reaches the element its window's command names, with the window and the
// message in the documented input keys; a command naming a module reaches
// that module's element.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/ContainerXmlUISystem.h"
#include "host/ElementRegistration.h"
#include "host/HostCommandHandler.h"
#include "host/HostMainWindow.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "platform/CWnd.h"
#include "platform/WinUserControls.h"
#include "xmlui/XmlCommand.h"
#include "xmlui/XmlIDGenerator.h"

namespace {

// The skin resources sit in a sibling folder of the module folder.
const std::string kResources = std::string(TETRAD_MODULE_DIR) + "/../resources";
const std::string kTestModules = TETRAD_TEST_MODULE_DIR;
constexpr const char* kTalkView = "MainWindow.wndGameTalkView";
// The close button is a child of the talk view, so its click is reported to the talk view's
// window.
constexpr const char* kClose = "MainWindow.wndGameTalkView.btnClose";

// Inputs the recording elements were called with.
std::vector<CZelVariant> g_inputs;

// Stands in the host for the element the sample skin's close button calls.
class ContainerGame_MsgShowChatWindow : public ActionElementImpl<ContainerGame_MsgShowChatWindow> {
public:
    // The name under which SetUp enters this recorder in the host's module table.
    static constexpr const char* kElementName = "ContainerGame_MsgShowChatWindow";
    ContainerGame_MsgShowChatWindow() { RegisterMethod("OnCommand", &ContainerGame_MsgShowChatWindow::OnCommand); }
    LONG OnCommand(CZelVariant* in, CZelVariant*) {
        g_inputs.push_back(in != nullptr ? *in : CZelVariant());
        // A result no real handler gives, so the command log's entry can be traced back to this
        // recorder.
        return 7;
    }
};

// The host's element of the same name as the test modules' ContainerEcho.
class ContainerEcho : public ActionElementImpl<ContainerEcho> {
public:
    static constexpr const char* kElementName = "ContainerEcho";
    ContainerEcho() { RegisterMethod("Echo", &ContainerEcho::Echo); }
    // Records its input like the other recorder, so a test can tell whether the host's element or
    // a test module's element of the same name ran.
    LONG Echo(CZelVariant* in, CZelVariant*) {
        g_inputs.push_back(in != nullptr ? *in : CZelVariant());
        return 0;
    }
};

class HostCommandHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_inputs.clear();
        m_services = std::make_unique<HostServices>(*ActionFactory::GetInstance());
        // LoadResources answers 1 when the skin loaded; the main window below is built from it.
        ASSERT_EQ(m_services->LoadResources(kResources, HostServices::kMainFile), 1);
        std::string error;
        ASSERT_TRUE(m_mainWindow.Create(error)) << error;
        m_host = std::make_unique<ModuleHost>();
        // The host's own elements are entered first, then the recorders, then the test modules, so
        // a call without a module name finds the host's entry before any module's.
        m_host->EnterHostElements();
        // The recording elements: a factory of their own, entered as the
        // host's before the test modules.
        RegisterElementClass<ContainerGame_MsgShowChatWindow>(m_recorders);
        RegisterElementClass<ContainerEcho>(m_recorders);
        {
            // The table is changed under the manager's lock.
            CCriticalSectionLock hold(&m_host->Manager().m_lock);
            // The recorders' factory has no shared object of its own, so its address serves as the
            // module handle that keys it in the table.
            m_host->Table().AddFactory(m_recordersHandle, &m_recorders);
            for (const char* name : {ContainerGame_MsgShowChatWindow::kElementName, ContainerEcho::kElementName})
                m_host->Table().AddModule(name, m_recordersHandle, ModuleHost::kHostModuleName);
        }
        // Loaded after the recorders, so testmoduleb's ContainerEcho comes second under that name.
        ASSERT_TRUE(m_host->LoadModuleFolder(kTestModules, error)) << error;
        // From here on, every command the handler executes is appended to m_executed.
        m_services->Commands().SetLog(&m_executed);
    }
    void TearDown() override {
        // The log is detached before the windows, host and services are taken down.
        m_services->Commands().SetLog(nullptr);
        m_mainWindow.Destroy();
        m_host.reset();
        m_services.reset();
        g_inputs.clear();
    }

    std::unique_ptr<HostServices> m_services;
    ActionFactory m_recorders;
    // Declared after m_recorders; only its address is used, never a real module.
    const HMODULE m_recordersHandle = reinterpret_cast<HMODULE>(&m_recorders);
    HostMainWindow m_mainWindow;
    std::unique_ptr<ModuleHost> m_host;
    std::vector<HostCommandHandler::Executed> m_executed;
};

TEST_F(HostCommandHandlerTest, ClickReachesTheElementWithTheWindowAndTheMessage) {
    CWnd* talk = ContainerXmlUISystem::FindLiveWindow(kTalkView);
    CWnd* close = ContainerXmlUISystem::FindLiveWindow(kClose);
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(close, nullptr);
    // The click makes the button report BN_CLICKED to its parent, whose command names the
    // recorder.
    close->SendMessage(BM_CLICK);

    ASSERT_EQ(g_inputs.size(), 1u);
    CZelVariant& in = g_inputs[0];
    // The id is looked up by full name; 0 would mean the name had no id, and the later comparisons
    // would mean nothing.
    const WORD id = static_cast<WORD>(XmlIDGenerator::GetInstance()->FindID(kClose));
    ASSERT_NE(id, 0);
    EXPECT_EQ(in.Child("window")->GetPtr(), reinterpret_cast<ULONG_PTR>(talk));
    EXPECT_EQ(in.Child("hwnd")->GetPtr(), reinterpret_cast<ULONG_PTR>(talk->GetSafeHwnd()));
    EXPECT_EQ(in.Child("msg")->GetInt(), static_cast<LONG>(WM_COMMAND));
    // The low word holds the button's id and the high word the notification, as WM_COMMAND packs
    // them.
    EXPECT_EQ(in.Child("wparam")->GetPtr(), MAKEWPARAM(id, BN_CLICKED));
    EXPECT_EQ(in.Child("lparam")->GetPtr(), reinterpret_cast<ULONG_PTR>(close->GetSafeHwnd()));
    EXPECT_EQ(in.Child("notify")->GetInt(), static_cast<LONG>(BN_CLICKED));
    EXPECT_STREQ(in.Child("name")->GetString(), "btnClose");
    EXPECT_EQ(in.Child("id")->GetInt(), id);
    // Only the window and message keys are filled; dwSize belongs to direct calls, not to
    // commands.
    EXPECT_FALSE(in.HasChild("dwSize"));

    // One click, one executed command, carrying the recorder's result 7.
    ASSERT_EQ(m_executed.size(), 1u);
    EXPECT_EQ(m_executed[0].action, "ContainerGame_MsgShowChatWindow");
    EXPECT_EQ(m_executed[0].method, "OnCommand");
    EXPECT_EQ(m_executed[0].result, 7);
}

TEST_F(HostCommandHandlerTest, CommandsModuleChoosesWhereTheCallGoes) {
    CWnd* talk = ContainerXmlUISystem::FindLiveWindow(kTalkView);
    ASSERT_NE(talk, nullptr);
    XmlCommand command;
    command.msg = WM_TIMER;
    command.action = "ContainerEcho";
    command.method = "Echo";
    HostCommandHandler& handler = m_services->Commands();
    // Execute takes the command, the window it came from, and the wparam and lparam; here wparam
    // is 3.
    EXPECT_EQ(handler.Execute(command, talk, 3, 0), 0);
    ASSERT_EQ(g_inputs.size(), 1u) << "without a module: the host's element, entered first";
    // With no control behind the command, the id is that of the window passed in, the talk view.
    EXPECT_EQ(g_inputs[0].Child("id")->GetInt(), static_cast<LONG>(XmlIDGenerator::GetInstance()->FindID(kTalkView)));
    EXPECT_EQ(g_inputs[0].Child("wparam")->GetPtr(), 3u);

    // Naming the module sends the same call to testmoduleb's ContainerEcho, so the recorder's list
    // stays at one entry while the log grows to two.
    command.module = "testmoduleb";
    EXPECT_EQ(handler.Execute(command, talk, 3, 0), 0);
    EXPECT_EQ(g_inputs.size(), 1u) << "the module's element ran instead";
    ASSERT_EQ(m_executed.size(), 2u);
    EXPECT_EQ(m_executed[1].module, "testmoduleb");

    command.action = "ContainerNowhere";
    command.module.Empty();
    // An element that no factory knows, with no window, answers E_NOTIMPL.
    EXPECT_EQ(handler.Execute(command, nullptr, 0, 0), E_NOTIMPL);
}

}  // namespace
