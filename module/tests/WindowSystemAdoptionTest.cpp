// The module's start-up switches the module to the window system the host
// publishes, and the module's application object switches it back when it
// goes, so that the module can be unloaded while the host's keeps running.
#include <gtest/gtest.h>

#include "action/CallElement.h"
#include "action/tests/InProcessDirectory.h"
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

class WindowSystemAdoptionTest : public InProcessDirectory {
protected:
    void SetUp() override {
        InProcessDirectory::SetUp();
        Offer<ContainerAction>();
        Offer<ContainerWindowSystem>();
        m_factory->SetAppClass(RUNTIME_CLASS(ContainerApp));
        m_factory->RecreateApp();
        g_published = &m_hostWindows;
    }
    void TearDown() override {
        InProcessDirectory::TearDown();
        WindowSystem::Adopt(nullptr);
        g_published = nullptr;
    }
    static LONG Initialize() { return CallElement("ContainerAction", "Initialize", nullptr, nullptr); }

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
