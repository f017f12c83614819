// The masters channel alert of the real TetradExt module in the reference
// host: the host's custom window factory has the module build the window
// object, the host's framework takes it as an XML window across the two
// binaries, the link's click runs the module's handler through the skin's
// command, and a window still open when the module unloads goes first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "action/ActionElement.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "controls/CZelPicture.h"
#include "controls/CZelWnd.h"
#include "host/HostCommandHandler.h"
#include "host/HostCustomWndFactory.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "host/WindowMessageSender.h"
#include "host/lobby/HostLobbyElements.h"
#include "host/lobby/LobbyFile.h"
#include "host/lobby/LobbyModel.h"
#include "host/tests/HostRun.h"
#include "host/tests/ScratchRegistry.h"
#include "platform/WinReg.h"
#include "platform/WinUserControls.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

namespace {

using host_test::HostRun;
using host_test::RunHost;

constexpr const char* kElement = "ContainerMastersChannelAlert";
constexpr const char* kWindow = "MastersChannelAlert";
// The signed-in user of the sample lobby and their key.
constexpr const char* kUserKey = "Software\\Tamarin\\Veldt\\Users\\1010";

using host_test::ScratchRegistry;

void CreateKey(const char* path) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// The DWORD value, or -1 when there is none.
long long ReadDword(const char* path, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return -1;
    DWORD type = 0, value = 0, size = sizeof value;
    LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_DWORD ? static_cast<long long>(value) : -1;
}

// The host with the sample resources and lobby and the real module loaded.
class MastersAlertModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActionFactory::Release();
        ActionFactory& factory = *ActionFactory::GetInstance();
        m_services = std::make_unique<HostServices>(factory);
        const std::string resources = HostServices::DefaultResourceFolder();
        ASSERT_EQ(m_services->LoadResources(resources, HostServices::kMainFile), 1);
        RegisterHostLobbyElements(factory);
        std::string error;
        ASSERT_TRUE(LobbyFile::Load(resources + "/lobby.xml", m_model, error)) << error;
        m_scope = std::make_unique<LobbyModel::Scope>(m_model);
        // The skinned window class is the host's, as in the program, whose
        // main window registers it before any module is loaded: a class a
        // module registered would outlive the module's code.
        ASSERT_TRUE(CZelWnd::RegisterWindowClass());
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
        ASSERT_TRUE(m_host->LoadModuleFolder(TETRAD_MODULE_DIR, error)) << error;
        m_host->InitializeModules();
    }
    // The module unloads (its windows first), then the lobby and the
    // framework it was handed.
    void TearDown() override {
        m_host.reset();
        m_scope.reset();
        m_services.reset();
        ActionFactory::Release();
        WindowMessageSender::PumpUntilIdle();
    }

    static CWnd* LiveAlert() {
        std::vector<CWnd*> windows = XmlUISystem::GetInstance()->GetWindows(kWindow);
        return windows.empty() ? nullptr : windows.back();
    }

    ScratchRegistry m_registry;
    std::unique_ptr<HostServices> m_services;
    LobbyModel m_model;
    std::unique_ptr<LobbyModel::Scope> m_scope;
    std::unique_ptr<ModuleHost> m_host;
};

TEST_F(MastersAlertModuleTest, ModuleBuildsTheWindowObjectTheHostTakesAsAnXmlWindow) {
    ASSERT_EQ(CallElement(kElement, "Create", nullptr, nullptr), 0);
    CWnd* window = LiveAlert();
    ASSERT_NE(window, nullptr) << "the UI system took the module's object as an XML window";
    // Casts by the host's code into classes that both binaries carry.
    auto* xml = dynamic_cast<XmlWnd*>(window);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->GetFullName().str(), kWindow);
    EXPECT_NE(dynamic_cast<CZelWnd*>(window), nullptr);
    auto* element = dynamic_cast<ActionElement*>(window);
    ASSERT_NE(element, nullptr);
    EXPECT_NE(element->GetFactory(), ActionFactory::GetInstance()) << "the module's factory made it";
    EXPECT_STREQ(element->GetName().GetString(), "containermasterschannelalert");
    EXPECT_EQ(m_services->CustomWnds().MadeCount(), 1u);
    // The module's code took the host's picture controls as pictures too.
    auto* icon = dynamic_cast<CZelPicture*>(xml->FindChild("picIcon")->GetWnd());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetImage(), XmlImageSystem::GetInstance()->GetImagePath("icon_information.bmp"));

    // Its skin binding reaches the module's element: the OK button closes it.
    HWND handle = window->GetSafeHwnd();
    HWND ok = xml->FindChild("btnOk")->GetXmlHwnd();
    ::SendMessage(ok, BM_CLICK, 0, 0);
    WindowMessageSender::PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(m_services->CustomWnds().MadeCount(), 0u);
    EXPECT_EQ(LiveAlert(), nullptr);
}

TEST_F(MastersAlertModuleTest, LinkMovesTheUserToTheMastersChannel) {
    CreateKey(kUserKey);
    ASSERT_EQ(CallElement(kElement, "Create", nullptr, nullptr), 0);
    CWnd* window = LiveAlert();
    ASSERT_NE(window, nullptr);
    HWND handle = window->GetSafeHwnd();
    HWND link = dynamic_cast<XmlWnd*>(window)->FindChild("lnkMasters")->GetXmlHwnd();
    ::SendMessage(link, WM_LBUTTONDOWN, 1, MAKELPARAM(5, 5));
    ::SendMessage(link, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    WindowMessageSender::PumpUntilIdle();

    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(ReadDword(kUserKey, "17_MastersAlert_Clicked"), 1);
    ASSERT_EQ(m_model.UserMenuRequests().size(), 1u);
    EXPECT_EQ(m_model.UserMenuRequests()[0].type, 25);
    // Channel server 101 in base-64 digits: "ABl".
    EXPECT_EQ(m_model.UserMenuRequests()[0].value.str(), "#cGGABlH/0/0");
    ASSERT_NE(m_model.CurrentChannel(), nullptr);
    EXPECT_TRUE(m_model.CurrentChannel()->masters);
    EXPECT_EQ(m_model.GameServerInfo().Child("GRIID")->GetPtr(), 0xFFFFFFFFu);
}

TEST_F(MastersAlertModuleTest, ACommandOfOneWindowReachesOnlyThatWindowsElement) {
    XmlUISystem* ui = XmlUISystem::GetInstance();
    XmlWnd* first = ui->CreateWindow(kWindow, nullptr);
    XmlWnd* second = ui->CreateWindow(kWindow, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    HWND firstHandle = first->GetXmlHwnd();
    HWND secondHandle = second->GetXmlHwnd();
    std::vector<HostCommandHandler::Executed> ran;
    m_services->Commands().SetLog(&ran);
    ::SendMessage(first->FindChild("btnExit")->GetXmlHwnd(), BM_CLICK, 0, 0);
    WindowMessageSender::PumpUntilIdle();
    m_services->Commands().SetLog(nullptr);

    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].method, "OnClose");
    // Only the first window's element was called: the second's would have
    // refused the other window's handle with E_ABORT.
    EXPECT_EQ(ran[0].result, 0);
    EXPECT_FALSE(::IsWindow(firstHandle));
    EXPECT_TRUE(::IsWindow(secondHandle));
}

TEST_F(MastersAlertModuleTest, WindowStillOpenAtUnloadGoesFirst) {
    ASSERT_EQ(CallElement(kElement, "Create", nullptr, nullptr), 0);
    CWnd* window = LiveAlert();
    ASSERT_NE(window, nullptr);
    HWND handle = window->GetSafeHwnd();
    m_host->UnloadAll();
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(m_services->CustomWnds().MadeCount(), 0u);
    EXPECT_EQ(LiveAlert(), nullptr);
}

TEST(MastersAlertProgramTest, CreateShowsTheAlertAndItsLinkMovesTheUser) {
    ScratchRegistry registry;
    CreateKey(kUserKey);
    HostRun run = RunHost({"--modules", TETRAD_MODULE_DIR, "call", kElement, "Create", "then", "call", kElement,
                           "Create", "then", "windows", "then", "send", "MastersChannelAlert.lnkMasters",
                           "WM_LBUTTONDOWN", "1", "0x00050005", "then", "send", "MastersChannelAlert.lnkMasters",
                           "WM_LBUTTONUP", "0", "0x00050005", "then", "windows", "then", "call",
                           "ContainerNetworkInfo", "GetCHSInfo"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& out = run.out;
    EXPECT_EQ(out.rfind("{\"result\":0,\"out\":{\"type\":\"empty\"}}\n"
                        "{\"result\":-2147467260,\"out\":{\"type\":\"empty\"}}\n"
                        "MastersChannelAlert id=",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find("  MastersChannelAlert.lnkMasters id="), std::string::npos) << out;
    const std::string ran = "ran ContainerMastersChannelAlert OnMoveMastersChannel: result 0\n";
    const size_t click = out.find(ran);
    ASSERT_NE(click, std::string::npos) << out;
    EXPECT_EQ(out.find("MastersChannelAlert", click + ran.size()), std::string::npos) << "the alert is gone";
    EXPECT_NE(out.find("\"csn\":{\"type\":\"i4\",\"value\":3}", click), std::string::npos) << out;
    EXPECT_EQ(ReadDword(kUserKey, "17_MastersAlert_Clicked"), 1);
}

}  // namespace
