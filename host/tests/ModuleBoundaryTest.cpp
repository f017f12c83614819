// Calls through the real shared-library boundary: the test modules are
// loaded with the platform loader, connected by the host's module directory
// and called by name, in both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "action/ActionExports.h"
#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "host/ElementRegistration.h"
#include "host/ModuleHost.h"
#include "platform/LibraryLoader.h"

namespace {

const std::string kModuleA = std::string(TETRAD_TEST_MODULE_DIR) + "/TestModuleA.so";
const std::string kModuleB = std::string(TETRAD_TEST_MODULE_DIR) + "/TestModuleB.so";
const std::string kTetradExt = std::string(TETRAD_MODULE_DIR) + "/TetradExt.so";

// A host element the modules call back into: counts its calls, hands the
// input back and answers a result of its own.
class ContainerHostProbe : public ActionElementImpl<ContainerHostProbe> {
public:
    static constexpr const char* kElementName = "ContainerHostProbe";
    static constexpr LONG kPingResult = 7;
    static inline int s_calls = 0;

    ContainerHostProbe() { RegisterMethod("Ping", &ContainerHostProbe::Ping); }
    LONG Ping(CZelVariant* in, CZelVariant* out) {
        ++s_calls;
        if (out == nullptr) return E_FAIL;
        out->Child("reply")->SetString("pong");
        if (in != nullptr) *out->Child("echo") = *in;
        return kPingResult;
    }
};

// A module opened by the test itself; at scope end it is unloaded the way a
// host unloads one: factory released, then the library closed.
class OwnedLibrary {
public:
    explicit OwnedLibrary(const std::string& path) : m_handle(LoadLibrary(path.c_str())) {}
    ~OwnedLibrary() {
        if (m_handle == nullptr) return;
        if (auto release = Export<PFN_AfxReleaseActionFactory>("AfxReleaseActionFactory")) release();
        FreeLibrary(m_handle);
    }
    OwnedLibrary(const OwnedLibrary&) = delete;
    OwnedLibrary& operator=(const OwnedLibrary&) = delete;
    HMODULE Get() const { return m_handle; }
    template <class Fn>
    Fn Export(const char* name) const {
        return reinterpret_cast<Fn>(GetProcAddress(m_handle, name));
    }

private:
    HMODULE m_handle;
};

class ModuleBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterElementClass<ContainerHostProbe>(*ActionFactory::GetInstance());
        ContainerHostProbe::s_calls = 0;
        m_host = std::make_unique<ModuleHost>();
        m_host->EnterHostElements();
    }
    void TearDown() override {
        m_host->UnloadAll();
        m_host.reset();
    }

    void Load(const std::string& path) {
        std::string error;
        ASSERT_TRUE(m_host->LoadModule(path, error)) << error;
    }
    HMODULE Handle(const std::string& name) const {
        for (const ModuleHost::LoadedModule& module : m_host->Modules())
            if (module.name == name) return module.handle;
        return nullptr;
    }
    // Calls ContainerProbe/method in the named module and returns its output.
    CZelVariant Probe(const char* module, const char* method, CZelVariant* in = nullptr) {
        CZelVariant out;
        EXPECT_EQ(CallElement("ContainerProbe", method, in, &out, module), 0) << module << " " << method;
        return out;
    }

    std::unique_ptr<ModuleHost> m_host;
};

struct EnumRecord {
    std::vector<std::string> names;
    std::vector<ULONG_PTR> userValues;
};

BOOL RecordElement(const char* name, ULONG_PTR userValue) {
    // The user value is the record itself, so it must arrive whole.
    auto* record = reinterpret_cast<EnumRecord*>(userValue);
    record->names.push_back(name);
    record->userValues.push_back(userValue);
    return TRUE;
}

TEST_F(ModuleBoundaryTest, ModulesExportTheFactoryFunctionsAndNothingElse) {
    for (const std::string& path : {kTetradExt, kModuleA, kModuleB}) {
        OwnedLibrary library(path);
        ASSERT_NE(library.Get(), nullptr) << path << ": " << GetLastLoadError();
        for (const char* name : {"AfxCreateActionFactory", "AfxEnumActionElement", "AfxReleaseActionFactory"})
            EXPECT_NE(GetProcAddress(library.Get(), name), nullptr) << path << " lacks " << name;
        // The runtime's own symbols (here the factory's constructor) stay inside.
        EXPECT_EQ(GetProcAddress(library.Get(), "_ZN13ActionFactoryC1Ev"), nullptr) << path;
        EXPECT_EQ(GetProcAddress(library.Get(), "CallElement"), nullptr) << path;
    }
}

TEST_F(ModuleBoundaryTest, EnumReportsLowerCasedNamesAndTheWholeUserValue) {
    OwnedLibrary library(kModuleA);
    auto enumerate = library.Export<PFN_AfxEnumActionElement>("AfxEnumActionElement");
    ASSERT_NE(enumerate, nullptr);

    // Heap addresses lie above 4 GiB here, but make sure the value tested
    // could not survive a cut to 32 bits.
    static_assert(sizeof(ULONG_PTR) == 8);
    auto record = std::make_unique<EnumRecord>();
    ULONG_PTR userValue = reinterpret_cast<ULONG_PTR>(record.get());
    ASSERT_GT(userValue, 0xFFFFFFFFull) << "heap address below 4 GiB: the test proves nothing";
    EXPECT_EQ(enumerate(&RecordElement, userValue), TRUE);

    std::vector<std::string> names = record->names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"containerecho", "containerprobe"}));
    for (ULONG_PTR seen : record->userValues) EXPECT_EQ(seen, userValue);
    EXPECT_EQ(enumerate(nullptr, 0), TRUE);
}

TEST_F(ModuleBoundaryTest, FirstCallConnectsTheModuleOnce) {
    Load(kModuleA);
    Load(kModuleB);
    HMODULE a = Handle("testmodulea");
    HMODULE b = Handle("testmoduleb");
    EXPECT_FALSE(m_host->IsConnected(a));
    EXPECT_FALSE(m_host->IsConnected(b));

    for (int i = 0; i < 3; ++i) {
        CZelVariant in, out;
        EXPECT_EQ(CallElement("ContainerEcho", "Echo", &in, &out), 0);
    }
    EXPECT_TRUE(m_host->IsConnected(a));
    EXPECT_FALSE(m_host->IsConnected(b)) << "loaded but never called";
    EXPECT_EQ(Probe("testmodulea", "GetAppCount").Child("count")->GetInt(), 1);

    EXPECT_EQ(Probe("testmoduleb", "GetAppCount").Child("count")->GetInt(), 1);
    EXPECT_TRUE(m_host->IsConnected(b));
}

TEST_F(ModuleBoundaryTest, UnloadedModulesAreNoLongerReachable) {
    Load(kModuleA);
    {
        // Children made by the module carry its code (their virtual
        // destructor), so they must go before the module does.
        CZelVariant filled;
        ASSERT_EQ(CallElement("ContainerEcho", "Echo", nullptr, &filled), 0);
    }
    m_host->UnloadAll();
    CZelVariant out;
    EXPECT_TRUE(m_host->Modules().empty());
    EXPECT_EQ(CallElement("ContainerEcho", "Echo", nullptr, &out), E_NOTIMPL);
    // The host's own elements stay entered.
    EXPECT_EQ(CallElement("ContainerHostProbe", "Ping", nullptr, &out), ContainerHostProbe::kPingResult);
}

TEST_F(ModuleBoundaryTest, UnloadReleasesTheFactoryOfModulesNeverCalled) {
    // A second reference keeps module A mapped after the host lets it go, so
    // the test can look at what the host left behind.
    OwnedLibrary watcher(kModuleA);
    auto enumerate = watcher.Export<PFN_AfxEnumActionElement>("AfxEnumActionElement");
    ASSERT_NE(enumerate, nullptr);
    Load(kModuleA);
    ASSERT_FALSE(m_host->IsConnected(Handle("testmodulea")));
    m_host->UnloadAll();

    // The factory built at load holds the element classes; once released, a
    // fresh one has none. A module unloaded with its factory alive leaks it.
    EnumRecord record;
    enumerate(&RecordElement, reinterpret_cast<ULONG_PTR>(&record));
    EXPECT_TRUE(record.names.empty()) << "the factory of a loaded but never called module outlived its unload";
}

struct RouteCase {
    const char* element;
    const char* module;
    const char* expected;
};

TEST_F(ModuleBoundaryTest, ModuleNameChoosesAmongModulesOfferingAnElement) {
    Load(kModuleA);
    Load(kModuleB);
    const RouteCase cases[] = {
        {"ContainerEcho", nullptr, "TestModuleA"},
        {"CONTAINERECHO", "", "TestModuleA"},
        {"ContainerEcho", "testmoduleb", "TestModuleB"},
        {"containerecho", "TestModuleB", "TestModuleB"},  // the name is lower-cased first
        {"ContainerEcho", "testmodulea", "TestModuleA"},
        {"ContainerEcho", "host", "TestModuleA"},  // loaded, but does not offer it
        {"ContainerEcho", "nosuchmodule", "TestModuleA"},
    };
    for (const RouteCase& c : cases) {
        CZelVariant out;
        EXPECT_EQ(CallElement(c.element, "Echo", nullptr, &out, c.module), 0);
        EXPECT_STREQ(out.Child("module")->GetString(), c.expected)
            << c.element << " with module " << (c.module ? c.module : "(null)");
    }
}

TEST_F(ModuleBoundaryTest, FirstModuleMeansFirstLoadedNotFirstByName) {
    Load(kModuleB);
    Load(kModuleA);
    CZelVariant out;
    EXPECT_EQ(CallElement("ContainerEcho", "Echo", nullptr, &out), 0);
    EXPECT_STREQ(out.Child("module")->GetString(), "TestModuleB");
}

TEST_F(ModuleBoundaryTest, EachBinaryHasItsOwnFactory) {
    Load(kModuleA);
    Load(kModuleB);
    ULONG_PTR host = reinterpret_cast<ULONG_PTR>(ActionFactory::GetInstance());
    ULONG_PTR a = Probe("testmodulea", "GetFactory").Child("factory")->GetPtr();
    ULONG_PTR b = Probe("testmoduleb", "GetFactory").Child("factory")->GetPtr();
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, host);
    EXPECT_NE(b, host);
    EXPECT_NE(a, b);

    // The factory the directory connected is the module's own single instance.
    ActionFactory* connected = nullptr;
    ASSERT_TRUE(m_host->Table().m_factoriesByModule.Lookup(Handle("testmodulea"), connected));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(connected), a);
    EXPECT_EQ(connected->GetModule(), Handle("testmodulea"));
    EXPECT_EQ(connected->GetModuleDirectory(), &m_host->Manager());
}

TEST_F(ModuleBoundaryTest, ModuleReachesHostElementByName) {
    Load(kModuleA);
    CZelVariant in;
    in.Child("element")->SetString("containerhostprobe");
    in.Child("method")->SetString("PING");
    in.Child("in")->SetString("from module A");
    CZelVariant out = Probe("testmodulea", "CallByName", &in);

    EXPECT_EQ(ContainerHostProbe::s_calls, 1);
    EXPECT_EQ(out.Child("result")->GetInt(), ContainerHostProbe::kPingResult);
    EXPECT_STREQ(out.Child("out")->Child("reply")->GetString(), "pong");
    EXPECT_STREQ(out.Child("out")->Child("echo")->GetString(), "from module A");
}

TEST_F(ModuleBoundaryTest, ModuleReachesOtherModuleAndBackToHost) {
    Load(kModuleA);
    Load(kModuleB);
    // A calls B's probe, which calls the host's element: three binaries deep,
    // re-entering the directory's lock on the way.
    CZelVariant in;
    in.Child("element")->SetString("ContainerProbe");
    in.Child("method")->SetString("CallByName");
    in.Child("module")->SetString("testmoduleb");
    CZelVariant* inner = in.Child("in");
    inner->Child("element")->SetString("ContainerHostProbe");
    inner->Child("method")->SetString("Ping");
    CZelVariant out = Probe("testmodulea", "CallByName", &in);

    EXPECT_EQ(out.Child("result")->GetInt(), 0);
    CZelVariant* fromB = out.Child("out");
    EXPECT_EQ(fromB->Child("result")->GetInt(), ContainerHostProbe::kPingResult);
    EXPECT_STREQ(fromB->Child("out")->Child("reply")->GetString(), "pong");
    EXPECT_EQ(ContainerHostProbe::s_calls, 1);
    EXPECT_TRUE(m_host->IsConnected(Handle("testmoduleb")));

    CZelVariant echoIn;
    echoIn.Child("element")->SetString("ContainerEcho");
    echoIn.Child("method")->SetString("Echo");
    echoIn.Child("module")->SetString("testmoduleb");
    CZelVariant echoOut = Probe("testmodulea", "CallByName", &echoIn);
    EXPECT_STREQ(echoOut.Child("out")->Child("module")->GetString(), "TestModuleB");
}

TEST_F(ModuleBoundaryTest, UnconnectedModuleCallsNothing) {
    // The host directory is live, but this copy of module A was never
    // connected: its calls by name must not find the host.
    OwnedLibrary library(kModuleA);
    ASSERT_NE(library.Get(), nullptr) << GetLastLoadError();
    auto create = library.Export<PFN_AfxCreateActionFactory>("AfxCreateActionFactory");
    ASSERT_NE(create, nullptr);
    ActionFactory* factory = create();
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory, ActionFactory::GetInstance());
    EXPECT_EQ(factory->GetModuleDirectory(), nullptr);

    for (const char* element : {"ContainerHostProbe", "ContainerEcho", "ContainerNowhere"}) {
        CZelVariant in, out;
        in.Child("element")->SetString(element);
        in.Child("method")->SetString("Ping");
        EXPECT_EQ(factory->Dispatch("ContainerProbe", "CallByName", &in, &out, 0, 0, 0), 0);
        EXPECT_EQ(out.Child("result")->GetInt(), 0) << element;
        EXPECT_TRUE(out.Child("out")->GetChildren().IsEmpty()) << element;
    }
    EXPECT_EQ(ContainerHostProbe::s_calls, 0);
}

TEST_F(ModuleBoundaryTest, MissingElementOrMethodIsNotImplemented) {
    Load(kModuleA);
    Load(kModuleB);
    struct Case {
        const char* element;
        const char* method;
        const char* module;
    };
    const Case cases[] = {
        {"ContainerNowhere", "Echo", nullptr},
        {"ContainerNowhere", "Echo", "testmodulea"},
        {"", "Echo", nullptr},
        {nullptr, "Echo", nullptr},
    };
    for (const Case& c : cases) {
        CZelVariant out;
        EXPECT_EQ(CallElement(c.element, c.method, nullptr, &out, c.module), E_NOTIMPL)
            << (c.element ? c.element : "(null)");
        EXPECT_EQ(out.GetType(), VT_EMPTY);
        EXPECT_TRUE(out.GetChildren().IsEmpty());
    }
    // Nothing was connected on the way.
    EXPECT_FALSE(m_host->IsConnected(Handle("testmodulea")));
    EXPECT_FALSE(m_host->IsConnected(Handle("testmoduleb")));

    CZelVariant out;
    EXPECT_EQ(CallElement("ContainerEcho", "NoSuchMethod", nullptr, &out), E_NOTIMPL);
    EXPECT_EQ(E_NOTIMPL, -2147467263);
}

}  // namespace
