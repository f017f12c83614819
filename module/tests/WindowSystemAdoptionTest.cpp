// The module's start-up switches the module to the window system the host
// publishes, and the module's application object switches it back when it
// goes, so that the module can be unloaded while the host's keeps running.
#include <gtest/gtest.h>

#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "action/ActionModuleManager.h"
#include "action/ActionModuleTable.h"
#include "action/CallElement.h"
#include "module/ContainerAction.h"
#include "module/ContainerApp.h"
#include "platform/WindowSystem.h"

namespace {

WindowSystem* g_published = nullptr;

class ContainerWindowSystem : public ActionElementImpl<ContainerWindowSystem> {
public:
    static constexpr const char* kElementName = "ContainerWindowSystem";
    ContainerWindowSystem() { RegisterMethod("GetWindowSystem", &ContainerWindowSystem::GetWindowSystem); }
    LONG GetWindowSystem(CZelVariant*, CZelVariant* out) { return AnswerAddress(out, g_published); }
};

class WindowSystemAdoptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActionFactory::Release();
        m_factory = ActionFactory::GetInstance();
        m_manager.m_table = &m_table;
        m_table.m_manager = &m_manager;
        m_factory->SetModule(m_self);
        m_factory->SetModuleDirectory(&m_manager);
        m_table.AddFactory(m_self, m_factory);
        Offer<ContainerAction>();
        Offer<ContainerWindowSystem>();
        m_factory->SetAppClass(RUNTIME_CLASS(ContainerApp));
        m_factory->RecreateApp();
        g_published = &m_hostWindows;
    }
    void TearDown() override {
        ActionFactory::Release();
        WindowSystem::Adopt(nullptr);
        g_published = nullptr;
    }
    template <class T>
    void Offer() {
        m_factory->RegisterElement(T::kElementName, &CreateActionElement<T>);
        m_table.AddModule(T::kElementName, m_self, "host");
    }
    static LONG Initialize() { return CallElement("ContainerAction", "Initialize", nullptr, nullptr); }

    const HMODULE m_self = reinterpret_cast<HMODULE>(0x3000);
    ActionModuleManager m_manager;
    ActionModuleTable m_table;
    ActionFactory* m_factory = nullptr;
    WindowSystem m_hostWindows;  // stands for the host's state
};

TEST_F(WindowSystemAdoptionTest, InitializeAdoptsAndTheAppObjectGivesItBack) {
    ASSERT_EQ(&WindowSystem::Get(), &WindowSystem::Own());
    EXPECT_EQ(Initialize(), 0);
    EXPECT_EQ(&WindowSystem::Get(), &m_hostWindows);
    EXPECT_EQ(Initialize(), 0);
    EXPECT_EQ(&WindowSystem::Get(), &m_hostWindows);

    m_factory->DestroyApp();
    EXPECT_EQ(&WindowSystem::Get(), &WindowSystem::Own());
}

TEST_F(WindowSystemAdoptionTest, HostWithoutAWindowSystemLeavesTheOwn) {
    g_published = nullptr;
    EXPECT_EQ(Initialize(), 0);
    EXPECT_EQ(&WindowSystem::Get(), &WindowSystem::Own());
}

}  // namespace
