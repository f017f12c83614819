// The module's start-up inside one process: the application object creates
// the module's own framework instances, "Initialize" switches them to the
// host's (published here by stand-in host elements, reached by name through
// a module directory built in the test) and shutdown destroys only the
// module's own. Host objects are of a derived class that counts its
// destruction, so a host object destroyed by the module shows as a count.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "action/CallElement.h"
#include "action/tests/InProcessDirectory.h"
#include "controls/CZelCustomControl.h"
#include "controls/CZelImageCache.h"
#include "controls/CZelResourceCacheOwner.h"
#include "module/ContainerAction.h"
#include "module/ContainerApp.h"
#include "module/tests/ExchangedServices.h"
#include "xmlui/XmlScript.h"

namespace {

using Instances = std::array<const void*, kExchangedServiceCount>;
using Flags = std::array<LONG, kExchangedServiceCount>;

// Counts HostObject destructions; any nonzero value means an instance the module adopted was
// destroyed by someone other than the test.
int g_hostDestroyed = 0;
std::vector<std::string> g_calls;  // element names, in the order they were called
// -1 means no start-up element has run; otherwise it holds XmlUISystem::IsExternal() from the
// moment a start-up element ran.
LONG g_uiExternalAtStartUp = -1;   // XmlUISystem's flag when the start-up elements ran

template <class T>
class HostObject : public T {
public:
    // override only compiles when T's destructor is virtual, so deleting through a pointer to the
    // service type still reaches this counter.
    ~HostObject() override { ++g_hostDestroyed; }
};

// The host's instance of T, or null for a host that has none.
template <class T>
T* g_hostObject = nullptr;

// Host element number I of the services table: answers the address of the
// host's object.
template <std::size_t I>
class HostPublisher : public ActionElementImpl<HostPublisher<I>> {
    // The entry is picked from kExchangedServices at compile time by index I; the element name,
    // method name and service type all come from that one entry, so each publisher answers under
    // exactly the name the module calls.
    static constexpr auto kService = std::get<I>(kExchangedServices);
    using Service = typename std::decay_t<decltype(kService)>::Type;

public:
    static constexpr const char* kElementName = kService.element;
    HostPublisher() { this->RegisterMethod(kService.method, &HostPublisher::Publish); }
    LONG Publish(CZelVariant*, CZelVariant* out) {
        g_calls.push_back(kElementName);
        // Records the call order, then answers the host object's address, which is null when a
        // test has deleted it.
        return AnswerAddress(out, g_hostObject<Service>);
    }
};

// The names are namespace-scope constexpr arrays because a string literal cannot itself be a
// template argument, and StartUpElement takes its name as one.
constexpr char kSequenceElement[] = "ContainerSequenceGameStateTetrad";
constexpr char kClickStatElement[] = "ContainerClickStat";

// Stands for one of the module's two start-up elements.
template <const char* Name>
class StartUpElement : public ActionElementImpl<StartUpElement<Name>> {
public:
    static constexpr const char* kElementName = Name;
    StartUpElement() { this->RegisterMethod("Initialize", &StartUpElement::Initialize); }
    // Recording the UI flag here shows whether adoption had already happened when start-up ran.
    LONG Initialize(CZelVariant*, CZelVariant*) {
        g_calls.push_back(Name);
        g_uiExternalAtStartUp = XmlUISystem::IsExternal();
        return 0;
    }
};

// Walks the services in table order, so index i matches ServiceElementNames()[i] and
// HostInstances()[i]; PeekInstance reads the pointer without creating an instance.
Instances CurrentInstances() {
    Instances instances{};
    std::size_t i = 0;
    ForEachExchangedService([&](const auto& service) {
        instances[i++] = std::decay_t<decltype(service)>::Type::PeekInstance();
    });
    return instances;
}

// Flags{} (all zero) means every service is the module's own; 1 marks an adopted instance.
Flags CurrentFlags() {
    Flags flags{};
    std::size_t i = 0;
    ForEachExchangedService(
        [&](const auto& service) { flags[i++] = std::decay_t<decltype(service)>::Type::IsExternal(); });
    return flags;
}

Instances HostInstances() {
    Instances instances{};
    std::size_t i = 0;
    ForEachExchangedService([&](const auto& service) {
        instances[i++] = g_hostObject<typename std::decay_t<decltype(service)>::Type>;
    });
    return instances;
}

std::vector<std::string> ServiceElementNames() {
    std::vector<std::string> names;
    ForEachExchangedService([&](const auto& service) { names.push_back(service.element); });
    return names;
}

class ContainerActionTest : public InProcessDirectory {
protected:
    // No publisher is offered here, so each test chooses which host services exist by calling
    // Publish or PublishAll.
    void SetUp() override {
        InProcessDirectory::SetUp();
        Offer<ContainerAction>();
        Offer<StartUpElement<kSequenceElement>>();
        Offer<StartUpElement<kClickStatElement>>();

        ForEachExchangedService([](const auto& service) {
            using Service = typename std::decay_t<decltype(service)>::Type;
            g_hostObject<Service> = new HostObject<Service>;
        });
        g_hostDestroyed = 0;
        g_calls.clear();
        g_uiExternalAtStartUp = -1;

        // What AfxCreateActionFactory does: the module's own instances.
        m_factory->SetAppClass(RUNTIME_CLASS(ContainerApp));
        // m_own is captured after RecreateApp, so it holds the instances ContainerApp made before
        // any adoption.
        m_factory->RecreateApp();
        m_own = CurrentInstances();
    }

    // Host objects are deleted here by the test, because the module only forgets instances it
    // adopted.
    void TearDown() override {
        InProcessDirectory::TearDown();
        ForEachExchangedService([](const auto& service) {
            using Service = typename std::decay_t<decltype(service)>::Type;
            delete g_hostObject<Service>;
            g_hostObject<Service> = nullptr;
        });
    }

    // The fold offers HostPublisher<I> for each index in the sequence;
    // Publish(std::index_sequence<10>{}) offers only the string-table publisher.
    template <std::size_t... I>
    void Publish(std::index_sequence<I...> = {}) {
        (Offer<HostPublisher<I>>(), ...);
    }
    void PublishAll() { Publish(std::make_index_sequence<kExchangedServiceCount>{}); }

    static LONG Initialize() { return CallElement("ContainerAction", "Initialize", nullptr, nullptr); }

    Instances m_own{};  // the module's own instances, made by ContainerApp
};

// Before Initialize, every exchanged service has an owned instance and no external flag;
// DestroyApp clears all of them, including the image cache made on first use.
TEST_F(ContainerActionTest, ApplicationObjectOwnsAFullSetUntilDestroyed) {
    for (std::size_t i = 0; i < kExchangedServiceCount; ++i)
        EXPECT_NE(m_own[i], nullptr) << ServiceElementNames()[i];
    EXPECT_EQ(CurrentFlags(), Flags{});
    EXPECT_NE(XmlScript::PeekInstance(), nullptr);
    EXPECT_NE(CZelCustomControl::PeekInstance(), nullptr);
    EXPECT_NE(CZelResourceCacheOwner::PeekInstance(), nullptr);
    EXPECT_NE(CZelImageCache::GetInstance(), nullptr);  // made on first use

    m_factory->DestroyApp();
    EXPECT_EQ(CurrentInstances(), Instances{});
    EXPECT_EQ(XmlScript::PeekInstance(), nullptr);
    EXPECT_EQ(CZelCustomControl::PeekInstance(), nullptr);
    EXPECT_EQ(CZelResourceCacheOwner::PeekInstance(), nullptr);
    EXPECT_EQ(CZelImageCache::PeekInstance(), nullptr);
}

// No element is offered for the window system, so its lookup adds nothing to g_calls; the 14
// service publishers appear in table order, followed by the two start-up elements.
TEST_F(ContainerActionTest, InitializeAdoptsEveryServiceInOrderThenStartsUp) {
    PublishAll();
    EXPECT_EQ(Initialize(), 0);

    EXPECT_EQ(CurrentInstances(), HostInstances());
    Flags external;
    external.fill(1);
    EXPECT_EQ(CurrentFlags(), external);
    EXPECT_EQ(g_hostDestroyed, 0);

    std::vector<std::string> expected = ServiceElementNames();
    expected.push_back(kSequenceElement);
    expected.push_back(kClickStatElement);
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(g_uiExternalAtStartUp, 1) << "the start-up elements run on the host's instances";
}

// On the second call each host instance is already the one in use, so no adoption is repeated;
// index 4 is XmlUISystem.
TEST_F(ContainerActionTest, SecondInitializeChangesNothing) {
    PublishAll();
    ASSERT_EQ(Initialize(), 0);
    Instances first = CurrentInstances();
    EXPECT_EQ(Initialize(), 0);
    EXPECT_EQ(CurrentInstances(), first);
    EXPECT_EQ(CurrentFlags()[4], 1);
    EXPECT_EQ(g_hostDestroyed, 0);
}

// Once everything is adopted, DestroyApp only forgets the instances: the pointers and flags are
// cleared and the host destroy count stays at 0.
TEST_F(ContainerActionTest, ShutdownForgetsAdoptedInstancesWithoutDestroyingThem) {
    PublishAll();
    ASSERT_EQ(Initialize(), 0);
    m_factory->DestroyApp();
    EXPECT_EQ(CurrentInstances(), Instances{});
    EXPECT_EQ(CurrentFlags(), Flags{});
    EXPECT_EQ(g_hostDestroyed, 0);
}

// Only index 10 is published, so only the string tables switch to the host's instance; the UI flag
// of 0 at start-up shows XmlUISystem stayed the module's own.
TEST_F(ContainerActionTest, HostPublishingOnlyStringTablesLeavesTheOtherThirteen) {
    constexpr std::size_t kStringTables = 10;
    static_assert(std::is_same_v<std::decay_t<decltype(std::get<kStringTables>(kExchangedServices))>::Type,
                                 XmlStringTSystem>);
    Publish(std::index_sequence<kStringTables>{});
    EXPECT_EQ(Initialize(), 0);

    Instances expected = m_own;
    expected[kStringTables] = g_hostObject<XmlStringTSystem>;
    EXPECT_EQ(CurrentInstances(), expected);
    Flags external{};
    external[kStringTables] = 1;
    EXPECT_EQ(CurrentFlags(), external);
    EXPECT_EQ(g_uiExternalAtStartUp, 0);
}

// The UI publisher is still offered but answers a null address, which leaves the module's own
// instance; the counter is reset because deleting the host object here counted once.
TEST_F(ContainerActionTest, HostWithoutAnInstanceLeavesTheModulesOwn) {
    constexpr std::size_t kUISystem = 4;
    delete g_hostObject<XmlUISystem>;
    g_hostObject<XmlUISystem> = nullptr;
    g_hostDestroyed = 0;
    PublishAll();
    EXPECT_EQ(Initialize(), 0);
    EXPECT_EQ(XmlUISystem::PeekInstance(), m_own[kUISystem]);
    EXPECT_EQ(XmlUISystem::IsExternal(), 0);
    EXPECT_EQ(XmlStringTSystem::PeekInstance(), g_hostObject<XmlStringTSystem>);
    EXPECT_EQ(g_hostDestroyed, 0);
}

// Without a module directory, Dispatch still runs ContainerAction, but none of its calls by name
// reaches an element, so no publisher or start-up element runs.
TEST_F(ContainerActionTest, ModuleWithoutHostKeepsItsOwnAndStartsNothing) {
    PublishAll();
    m_factory->SetModuleDirectory(nullptr);
    EXPECT_EQ(m_factory->Dispatch("ContainerAction", "Initialize", nullptr, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(CurrentInstances(), m_own);
    EXPECT_EQ(CurrentFlags(), Flags{});
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
