// One window system for host and module, through the real shared-library
// boundary: the module's start-up adopts the state the host publishes
// ("ContainerWindowSystem"), so the module sees the host's windows, and the
// host keeps its windows and its message loop after the module unloads.
//
// The module is only asked about its window system once it has adopted the
// host's: asking before would make its own state, which is never destroyed
// and would show as a leak under the sanitizers. Its return to its own state
// when its application object goes is tested in the module's tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "platform/CWnd.h"
#include "platform/WindowSystem.h"

namespace {

const std::string kServiceModule = std::string(TETRAD_TEST_MODULE_DIR) + "/services/TestServiceModule.so";
constexpr const char* kModuleName = "testservicemodule";

ULONG_PTR ModuleWindowSystem() {
    CZelVariant out;
    EXPECT_EQ(CallElement("ContainerWindowProbe", "GetWindowSystem", nullptr, &out, kModuleName), 0);
    return out.Child("inuse")->GetPtr();
}

LONG ModuleSeesWindow(HWND window) {
    CZelVariant in;
    in.SetPtr(window);
    return CallElement("ContainerWindowProbe", "IsWindow", &in, nullptr, kModuleName);
}

class WindowSystemSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_services = std::make_unique<HostServices>(*ActionFactory::GetInstance());
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
        std::string error;
        ASSERT_TRUE(m_host->LoadModule(kServiceModule, error)) << error;
        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "host window", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    }
    void TearDown() override {
        m_host.reset();
        m_window.DestroyWindow();
        m_services.reset();
    }
    static ULONG_PTR HostWindowSystem() { return reinterpret_cast<ULONG_PTR>(&WindowSystem::Get()); }

    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<ModuleHost> m_host;
    CWnd m_window;
};

TEST_F(WindowSystemSharingTest, ModuleWorksOnTheHostsWindowsAfterStartUp) {
    ASSERT_EQ(m_host->InitializeModules(), 0);
    EXPECT_EQ(ModuleWindowSystem(), HostWindowSystem());
    EXPECT_EQ(ModuleSeesWindow(m_window.GetSafeHwnd()), 1);
    CWnd later;
    ASSERT_TRUE(later.CreateEx(0, nullptr, "later", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    const HWND gone = later.GetSafeHwnd();
    EXPECT_EQ(ModuleSeesWindow(gone), 1);
    ASSERT_TRUE(later.DestroyWindow());
    EXPECT_EQ(ModuleSeesWindow(gone), 0);
}

TEST_F(WindowSystemSharingTest, HostKeepsItsWindowsAfterTheModuleUnloads) {
    ASSERT_EQ(m_host->InitializeModules(), 0);
    m_host->UnloadAll();
    EXPECT_TRUE(::IsWindow(m_window.GetSafeHwnd()));
    ASSERT_TRUE(m_window.PostMessage(WM_NULL));
    MSG msg{};
    EXPECT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, m_window.GetSafeHwnd());
    CWnd later;
    ASSERT_TRUE(later.CreateEx(0, nullptr, "later", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_TRUE(later.DestroyWindow());
}

}  // namespace
