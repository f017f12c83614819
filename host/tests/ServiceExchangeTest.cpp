// The start-up exchange through the real shared-library boundary: this test
// program is the host (its own framework instances, the resource set loaded,
// the publishing elements registered), and a test module carrying TetradExt's
// real ContainerAction and application object switches its instances to the
// host's when "Initialize" is called by name.
//
// Under the ASan build (TETRAD_SANITIZE=ON) these tests also check what they
// cannot see directly: LeakSanitizer reports every instance of the module's
// own that was not destroyed when it was replaced or when the module
// unloaded, and AddressSanitizer reports a host instance destroyed by the
// module (a double free once the host destroys it too) or used after that.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/ContainerXmlStringTSystem.h"
#include "host/ElementRegistration.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "host/tests/HostRun.h"
#include "module/tests/ExchangedServices.h"

namespace {

const std::string kServiceModuleDir = std::string(TETRAD_TEST_MODULE_DIR) + "/services";
const std::string kServiceModule = kServiceModuleDir + "/TestServiceModule.so";
const std::string kResources = std::string(TETRAD_MODULE_DIR) + "/../resources";
constexpr const char* kModuleName = "testservicemodule";
constexpr const char* kCaptionId = "IDS_INFO_CAPTION";
constexpr const char* kCaptionUtf8 = "마스터즈 채널 안내";
// What the module is asked to convert stays ASCII: a module that has
// converted other text on a thread keeps per-thread converters there and so
// stays mapped after FreeLibrary while that thread lives; a later load in
// this program would then find it already started, with its factory gone.
constexpr const char* kAsciiId = "IDS_CLICK_REGISTRY";
constexpr const char* kAsciiText = "ClickStat";

struct ServiceState {
    ULONG_PTR instance = 0;
    LONG external = -1;
    bool operator==(const ServiceState&) const = default;
};
// By host element name.
using ServiceStates = std::map<std::string, ServiceState>;

std::ostream& operator<<(std::ostream& out, const ServiceState& state) {
    return out << "{instance 0x" << std::hex << state.instance << std::dec << ", external " << state.external
               << "}";
}

// The module's instance of each service, copied out of the probe's answer
// (whose children were made by the module and so must die before it does).
ServiceStates ModuleServices() {
    CZelVariant out;
    EXPECT_EQ(CallElement("ContainerServiceProbe", "GetServices", nullptr, &out, kModuleName), 0);
    ServiceStates states;
    ForEachExchangedService([&](const auto& service) {
        CZelVariant* entry = out.Child(service.element);
        states[service.element] = {entry->Child("instance")->GetPtr(), entry->Child("external")->GetInt()};
    });
    return states;
}

// This program's (the host's) instance of each service.
ServiceStates HostServiceStates() {
    ServiceStates states;
    ForEachExchangedService([&](const auto& service) {
        using Service = typename std::decay_t<decltype(service)>::Type;
        states[service.element] = {reinterpret_cast<ULONG_PTR>(Service::PeekInstance()), Service::IsExternal()};
    });
    return states;
}

// The text the module's string tables in use give for an identifier.
std::string ModuleString(const char* id) {
    CZelVariant in, out;
    in.SetString(id);
    EXPECT_EQ(CallElement("ContainerServiceProbe", "GetString", &in, &out, kModuleName), 0);
    return out.GetString();
}

std::string HostString(const char* id) {
    CZelVariant in, out;
    in.SetString(id);
    EXPECT_EQ(CallElement("ContainerXmlStringTSystem", "FindString", &in, &out), 0);
    return out.GetString();
}

class ServiceExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_services = std::make_unique<HostServices>(*ActionFactory::GetInstance());
        ASSERT_EQ(m_services->LoadResources(kResources, HostServices::kMainFile), 1) << kResources;
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
        std::string error;
        ASSERT_TRUE(m_host->LoadModule(kServiceModule, error)) << error;
    }
    // Modules forget the host's instances when they unload, before the host
    // destroys them.
    void TearDown() override {
        m_host.reset();
        m_services.reset();
    }

    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<ModuleHost> m_host;
};

TEST_F(ServiceExchangeTest, InitializeSwitchesEveryServiceToTheHostsInstance) {
    const ServiceStates host = HostServiceStates();
    ASSERT_EQ(host.size(), kExchangedServiceCount);
    const ServiceStates before = ModuleServices();
    for (const auto& [element, state] : before) {
        EXPECT_NE(state.instance, 0u) << element << ": the module starts with its own";
        EXPECT_NE(state.instance, host.at(element).instance) << element;
        EXPECT_EQ(state.external, 0) << element;
    }
    EXPECT_EQ(ModuleString(kAsciiId), kAsciiId) << "the module's own tables are empty";

    EXPECT_EQ(m_host->InitializeModules(), 0);
    for (const auto& [element, state] : ModuleServices()) {
        EXPECT_NE(host.at(element).instance, 0u) << element;
        EXPECT_EQ(state, (ServiceState{host.at(element).instance, 1})) << element;
    }
    // The module now reads what the host loaded.
    EXPECT_EQ(ModuleString(kAsciiId), kAsciiText);
    EXPECT_EQ(HostServiceStates(), host) << "the host's own instances did not change";
}

TEST_F(ServiceExchangeTest, SecondInitializeChangesNothing) {
    ASSERT_EQ(m_host->InitializeModules(), 0);
    const ServiceStates first = ModuleServices();
    const INT_PTR strings = XmlStringTSystem::PeekInstance()->GetCount();
    EXPECT_EQ(m_host->InitializeModules(), 0);
    EXPECT_EQ(ModuleServices(), first);
    EXPECT_EQ(XmlStringTSystem::PeekInstance()->GetCount(), strings);
    EXPECT_EQ(ModuleString(kAsciiId), kAsciiText);
}

TEST_F(ServiceExchangeTest, HostInstancesOutliveTheModule) {
    ASSERT_EQ(m_host->InitializeModules(), 0);
    const ServiceStates host = HostServiceStates();
    const INT_PTR strings = XmlStringTSystem::PeekInstance()->GetCount();
    const std::string caption = HostString(kCaptionId);

    m_host->UnloadAll();
    EXPECT_EQ(HostServiceStates(), host);
    EXPECT_EQ(XmlStringTSystem::PeekInstance()->GetCount(), strings);
    EXPECT_EQ(HostString(kCaptionId), caption);
    EXPECT_NE(caption, kCaptionId);
}

// A module that has converted Korean text unloads for real and loads again
// with its elements registered: nothing it keeps per thread pins it in memory.
TEST_F(ServiceExchangeTest, ModuleThatConvertedKoreanTextReloads) {
    ASSERT_EQ(m_host->InitializeModules(), 0);
    const std::string caption = ModuleString(kCaptionId);
    ASSERT_NE(caption, kCaptionId);  // the module read and converted the Korean caption
    m_host->UnloadAll();

    std::string error;
    ASSERT_TRUE(m_host->LoadModule(kServiceModule, error)) << error;
    EXPECT_FALSE(m_host->Modules().back().elements.empty());
    ASSERT_EQ(m_host->InitializeModules(), 0);
    EXPECT_EQ(ModuleString(kCaptionId), caption);
}

// A host whose directory knows one publishing element only: a factory of its
// own with nothing but ContainerXmlStringTSystem registered, entered under a
// handle of its own.
class StringTablesOnlyHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterElementClass<ContainerXmlStringTSystem>(m_bare);
        m_host = std::make_unique<ModuleHost>();
        {
            CCriticalSectionLock hold(&m_host->Manager().m_lock);
            m_host->Table().AddFactory(m_bareHandle, &m_bare);
            m_host->Table().AddModule(ContainerXmlStringTSystem::kElementName, m_bareHandle,
                                      ModuleHost::kHostModuleName);
        }
        XmlStringTSystem::GetInstance()->SetString("IDS_SHARED", "shared text");
        std::string error;
        ASSERT_TRUE(m_host->LoadModule(kServiceModule, error)) << error;
    }
    void TearDown() override {
        m_host.reset();
        XmlStringTSystem::Release();
    }

    ActionFactory m_bare;
    const HMODULE m_bareHandle = reinterpret_cast<HMODULE>(&m_bare);
    std::unique_ptr<ModuleHost> m_host;
};

TEST_F(StringTablesOnlyHostTest, OtherThirteenStayTheModulesOwn) {
    const ServiceStates before = ModuleServices();
    EXPECT_EQ(m_host->InitializeModules(), 0);
    const ServiceStates after = ModuleServices();

    const std::string strings = ContainerXmlStringTSystem::kElementName;
    EXPECT_EQ(after.at(strings), (ServiceState{reinterpret_cast<ULONG_PTR>(XmlStringTSystem::PeekInstance()), 1}));
    ASSERT_EQ(after.size(), kExchangedServiceCount);
    for (const auto& [element, state] : after) {
        if (element == strings) continue;
        EXPECT_NE(state.instance, 0u) << element;
        EXPECT_EQ(state, before.at(element)) << element;
        EXPECT_EQ(state.external, 0) << element;
    }
    EXPECT_EQ(ModuleString("IDS_SHARED"), "shared text");
}

using host_test::ParseCallOutput;
using host_test::RunHost;

TEST(HostProgramResourcesTest, FindStringAnswersTheSampleText) {
    // Default resource folder: the one built beside the program.
    nlohmann::json printed =
        ParseCallOutput(RunHost({"--modules", TETRAD_MODULE_DIR, "call", "containerxmlstringtsystem", "findstring",
                                 "--in", R"({"value":"IDS_INFO_CAPTION"})"}));
    EXPECT_EQ(printed["result"], 0);
    EXPECT_EQ(printed["out"]["value"], kCaptionUtf8) << printed.dump();

    nlohmann::json unknown = ParseCallOutput(RunHost({"--resources", kResources, "call", "ContainerXmlStringTSystem",
                                                      "FindString", "--in", R"({"value":"IDS_NO_SUCH_TEXT"})"}));
    EXPECT_EQ(unknown["out"]["value"], "IDS_NO_SUCH_TEXT");
}

TEST(HostProgramResourcesTest, FindImageFileAnswersTheSampleImage) {
    nlohmann::json printed =
        ParseCallOutput(RunHost({"--modules", TETRAD_MODULE_DIR, "call", "containerxmlimagesystem", "findimagefile",
                                 "--in", R"({"value":"btn_profile_changenick.bmp"})"}));
    EXPECT_EQ(printed["result"], 0);
    EXPECT_EQ(printed["out"]["children"]["count"]["value"], 4) << printed.dump();
    const std::string path = printed["out"]["value"];
    EXPECT_NE(path.find("btn_profile_changenick.bmp"), std::string::npos) << path;

    nlohmann::json empty = ParseCallOutput(
        RunHost({"--modules", TETRAD_MODULE_DIR, "call", "ContainerXmlImageSystem", "FindImageFile"}));
    EXPECT_EQ(empty["result"], -2147467259);  // E_FAIL: no image named
}

TEST(HostProgramResourcesTest, ModulesOfTheProgramUseItsInstances) {
    const nlohmann::json services =
        ParseCallOutput(RunHost({"--modules", kServiceModuleDir, "call", "ContainerServiceProbe", "GetServices"}));
    ForEachExchangedService([&](const auto& service) {
        CString key(service.element);
        key.MakeLower();
        const nlohmann::json::json_pointer path("/out/children/" + std::string(key.GetString()) +
                                                "/children/external/value");
        const nlohmann::json external = services.value(path, nlohmann::json());
        EXPECT_EQ(external, 1) << service.element << " in " << services.dump();
    });
    nlohmann::json text = ParseCallOutput(RunHost({"--modules", kServiceModuleDir, "call", "ContainerServiceProbe",
                                                   "GetString", "--in", R"({"value":"IDS_CLICK_REGISTRY"})"}));
    EXPECT_EQ(text["out"]["value"], kAsciiText);
}

TEST(HostProgramResourcesTest, MissingResourceSetFailsWithAMessage) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "tetrad-svc-no-resources";
    std::filesystem::create_directories(empty);
    const std::vector<std::vector<std::string>> cases = {
        {"--resources", empty.string()},
        {"--resources", (empty / "absent").string()},
        {"--resources", kResources, "--main", "nosuch.xml"},
    };
    for (const std::vector<std::string>& options : cases) {
        std::vector<std::string> args = options;
        args.insert(args.end(), {"call", "ContainerXmlStringTSystem", "FindString"});
        const host_test::HostRun run = RunHost(args);
        EXPECT_EQ(run.exitCode, 1) << options[1];
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("tetrad-host: the resource set"), std::string::npos) << run.err;
    }
    std::filesystem::remove_all(empty);
}

}  // namespace
