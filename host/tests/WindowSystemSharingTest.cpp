// One window system for host and module, through the real shared-library
// boundary: the module's start-up adopts the state the host publishes
// ("ContainerWindowSystem"), so the module sees the host's windows; when
// the module's application object goes it returns to its own, and the host
// keeps its windows and its message loop after the module unloads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "action/ActionExports.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "platform/CWnd.h"
#include "platform/LibraryLoader.h"
#include "platform/WindowSystem.h"

namespace {

const std::string kServiceModule = std::string(TETRAD_TEST_MODULE_DIR) + "/services/TestServiceModule.so";
constexpr const char* kModuleName = "testservicemodule";

struct ModuleWindows {
    ULONG_PTR inUse = 0;
    ULONG_PTR own = 0;
};

ModuleWindows ModuleWindowSystem() {
    CZelVariant out;
    EXPECT_EQ(CallElement("ContainerWindowProbe", "GetWindowSystem", nullptr, &out, kModuleName), 0);
    return {out.Child("inuse")->GetPtr(), out.Child("own")->GetPtr()};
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
    const ModuleWindows before = ModuleWindowSystem();
    EXPECT_EQ(before.inUse, before.own);
    EXPECT_NE(before.own, HostWindowSystem());
    EXPECT_EQ(ModuleSeesWindow(m_window.GetSafeHwnd()), 0) << "its own state knows no host window";

    ASSERT_EQ(m_host->InitializeModules(), 0);
    const ModuleWindows after = ModuleWindowSystem();
    EXPECT_EQ(after.inUse, HostWindowSystem());
    EXPECT_EQ(after.own, before.own);
    EXPECT_EQ(ModuleSeesWindow(m_window.GetSafeHwnd()), 1);
}

TEST_F(WindowSystemSharingTest, NewApplicationObjectReturnsTheModuleToItsOwn) {
    ASSERT_EQ(m_host->InitializeModules(), 0);
    // What connecting the module again does: the old application object goes.
    auto create = reinterpret_cast<PFN_AfxCreateActionFactory>(
        GetProcAddress(m_host->Modules().front().handle, "AfxCreateActionFactory"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(create(), nullptr);
    const ModuleWindows back = ModuleWindowSystem();
    EXPECT_EQ(back.inUse, back.own);
    EXPECT_EQ(ModuleSeesWindow(m_window.GetSafeHwnd()), 0);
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
