// Calls by name through the host's module directory: the connection checks,
// the choice of module, the results of missing elements and methods, nested
// calls, and methods that answer an address.
#include <string>
#include <thread>

#include "action/CallElement.h"
#include "action/tests/InProcessDirectory.h"
#include "platform/LibraryLoader.h"

namespace {

// Shared by every ContainerCounter instance. SetUp resets it to zero, so in each test the first
// call that reaches Count answers 1.
int g_counted = 0;

class ContainerCounter : public ActionElementImpl<ContainerCounter> {
public:
    static constexpr const char* kElementName = "ContainerCounter";
    ContainerCounter() { RegisterMethod("Count", &ContainerCounter::Count); }
    // Answers the new count, so the call's result shows how many calls have landed: the first
    // answers 1 and the second 2.
    LONG Count(CZelVariant*, CZelVariant*) { return ++g_counted; }
};

// A host service element: answers the address of its single instance.
struct XmlUISystemStandIn {
    int windows = 3;
};
// The one object whose address GetXmlUISystem answers. The address tests compare the pointer they
// get back with &g_uiSystem.
XmlUISystemStandIn g_uiSystem;

class ContainerXmlUISystem : public ActionElementImpl<ContainerXmlUISystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlUISystem";
    ContainerXmlUISystem() {
        RegisterMethod("GetXmlUISystem", &ContainerXmlUISystem::GetXmlUISystem);
        RegisterMethod("GetNothing", &ContainerXmlUISystem::GetNothing);
    }
    LONG GetXmlUISystem(CZelVariant*, CZelVariant* out) { return AnswerAddress(out, &g_uiSystem); }
    // Answers a null address. AnswerAddress then yields 0, and CallElement passes that 0 back as
    // the call's result.
    LONG GetNothing(CZelVariant*, CZelVariant* out) { return AnswerAddress(out, nullptr); }
};

// Offered by two modules; answers which factory it belongs to.
class ContainerShared : public ActionElementImpl<ContainerShared> {
public:
    static constexpr const char* kElementName = "ContainerShared";
    ContainerShared() { RegisterMethod("Who", &ContainerShared::Who); }
    LONG Who(CZelVariant*, CZelVariant* out) {
        // Compares the creating factory with the process's own: 1 when the host's factory made
        // this instance and 2 when m_other did. The result therefore names the module that served
        // the call.
        LONG who = GetFactory() == ActionFactory::GetInstance() ? 1 : 2;
        // Adds one to the output's "calls" child on each call, so a test can count how many
        // instances a single call reached. A null output skips this.
        if (out != nullptr) out->Child("calls")->SetNumber(out->Child("calls")->GetInt() + 1);
        return who;
    }
};

// Calls elements by name from inside its own methods.
class ContainerNested : public ActionElementImpl<ContainerNested> {
public:
    static constexpr const char* kElementName = "ContainerNested";
    ContainerNested() {
        RegisterMethod("Recurse", &ContainerNested::Recurse);
        RegisterMethod("AskOther", &ContainerNested::AskOther);
    }
    // Calls itself by name "depth" times; answers the depth reached.
    LONG Recurse(CZelVariant* in, CZelVariant* out) {
        LONG depth = in->Child("depth")->GetInt();
        if (depth <= 0) return 0;
        // Writes the lowered depth into the same input it passes on, so each inner call sees one
        // less. Depth 4 gives 0+1+1+1+1 = 4 and leaves depth at 0.
        in->Child("depth")->SetNumber(depth - 1);
        return CallElement("ContainerNested", "Recurse", in, out) + 1;
    }
    // Names module "other" as the fifth argument, so the nested call goes to m_other's
    // ContainerShared and answers 2.
    LONG AskOther(CZelVariant* in, CZelVariant* out) { return CallElement("ContainerShared", "Who", in, out, "other"); }
};

// The other module's factory and its (fake) handle.
class CallElementTest : public InProcessDirectory {
protected:
    void SetUp() override {
        InProcessDirectory::SetUp();
        g_counted = 0;
        Offer<ContainerCounter>();
        Offer<ContainerXmlUISystem>();
        Offer<ContainerShared>();
        Offer<ContainerNested>();
        // Gives the second factory its own ContainerShared creator. The table entry under the
        // upper-case name, with module name "Other", is still found by "ContainerShared" and
        // "other" in ModuleChoice.
        m_other.RegisterElement(ContainerShared::kElementName, &CreateActionElement<ContainerShared>);
        m_table.AddModule("CONTAINERSHARED", m_otherModule, "Other");
        // Links the fake handle directly to m_other, so resolving this module needs no library.
        m_table.AddFactory(m_otherModule, &m_other);
        // Entered for the other module first: the first entry wins.
        m_other.RegisterElement("ContainerOtherFirst", &CreateActionElement<ContainerShared>);
        // The host factory can also create ContainerOtherFirst. Because the other module's table
        // entry comes first, a call that names no module expects 2.
        m_factory->RegisterElement("ContainerOtherFirst", &CreateActionElement<ContainerShared>);
        m_table.AddModule("ContainerOtherFirst", m_otherModule, "other");
        m_table.AddModule("ContainerOtherFirst", m_host, "host");
    }

    // True when another thread can take the manager's lock right now.
    bool LockIsFree() {
        bool free = false;
        // Probes from a separate thread because the thread that owns a critical section can enter
        // it again; a try on this thread would succeed even while the lock is held.
        std::thread probe([&] {
            free = TryEnterCriticalSection(&m_manager.m_lock) != FALSE;
            // Leaves at once after a successful try, so the probe never keeps the lock.
            if (free) LeaveCriticalSection(&m_manager.m_lock);
        });
        probe.join();
        return free;
    }

    ActionFactory m_other;
    // A handle value different from the host's 0x1000, so the table can tell the two modules
    // apart.
    const HMODULE m_otherModule = FakeModule(0x2000);
};

TEST_F(CallElementTest, WithoutHostConnectionNothingIsCalled) {
    m_factory->SetModuleDirectory(nullptr);
    EXPECT_EQ(CallElement("ContainerCounter", "Count", nullptr, nullptr), 0);
    EXPECT_EQ(CallElement("ContainerNowhere", "Count", nullptr, nullptr), 0);
    EXPECT_EQ(g_counted, 0);
    EXPECT_FALSE(m_factory->GetInstances("ContainerCounter"));
}

TEST_F(CallElementTest, AfterTheFactoryIsReleasedNothingIsCalledOrCreated) {
    ActionFactory::Release();
    // After Release, a call by name answers 0, a callback delivery answers E_ABORT, and
    // PeekInstance stays null: neither one brings the factory back.
    EXPECT_EQ(CallElement("ContainerCounter", "Count", nullptr, nullptr), 0);
    EXPECT_EQ(ActionCallback("", "ContainerCounter", "Count").Deliver(nullptr, nullptr), E_ABORT);
    EXPECT_EQ(ActionFactory::PeekInstance(), nullptr);
    EXPECT_EQ(g_counted, 0);
}

TEST_F(CallElementTest, WithoutModuleTableTheCallFails) {
    m_manager.m_table = nullptr;
    // With no module table the call answers E_FAIL. The lock check shows the lock is released on
    // this failure path.
    EXPECT_EQ(CallElement("ContainerCounter", "Count", nullptr, nullptr), E_FAIL);
    EXPECT_EQ(g_counted, 0);
    EXPECT_TRUE(LockIsFree());
}

TEST_F(CallElementTest, ElementNameIsCaseInsensitive) {
    // Both the lower-case and upper-case spellings of the element and method reach the same
    // instance: the counter goes 1, then 2.
    EXPECT_EQ(CallElement("containercounter", "count", nullptr, nullptr), 1);
    EXPECT_EQ(CallElement("CONTAINERCOUNTER", "Count", nullptr, nullptr), 2);
    EXPECT_EQ(g_counted, 2);
    EXPECT_TRUE(LockIsFree());
}

TEST_F(CallElementTest, MissingTargetsAreNotImplemented) {
    EXPECT_EQ(CallElement("ContainerNowhere", "Count", nullptr, nullptr), E_NOTIMPL);
    // A null element name answers E_NOTIMPL, the same as an unknown name.
    EXPECT_EQ(CallElement(nullptr, "Count", nullptr, nullptr), E_NOTIMPL);
    EXPECT_FALSE(m_factory->GetInstances("ContainerNowhere"));
    EXPECT_FALSE(m_other.GetInstances("ContainerNowhere"));
    EXPECT_TRUE(LockIsFree());

    EXPECT_EQ(CallElement("ContainerCounter", "NoSuchMethod", nullptr, nullptr), E_NOTIMPL);
    // An empty method name answers E_FAIL, while an unknown one answers E_NOTIMPL.
    EXPECT_EQ(CallElement("ContainerCounter", "", nullptr, nullptr), E_FAIL);
    EXPECT_EQ(CallElement("ContainerXmlUISystem", "Count", nullptr, nullptr, nullptr, 1), E_NOTIMPL);
    EXPECT_FALSE(m_factory->GetInstances("ContainerXmlUISystem"));
    EXPECT_EQ(g_counted, 0);
}

TEST_F(CallElementTest, ModuleWhoseFactoryCannotBeObtainedIsNotImplemented) {
    // The test program has no "AfxCreateActionFactory" export.
    m_table.AddModule("ContainerNoFactory", GetModuleHandle(nullptr), "program");
    m_table.AddModule("ContainerNoHandle", nullptr, "none");
    EXPECT_EQ(CallElement("ContainerNoFactory", "Count", nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(CallElement("ContainerNoHandle", "Count", nullptr, nullptr), E_NOTIMPL);
    EXPECT_TRUE(LockIsFree());
}

TEST_F(CallElementTest, ModuleChoice) {
    struct {
        const char* element;
        const char* module;
        LONG expected;
    } cases[] = {
        {"ContainerShared", nullptr, 1},   // the first module entered
        {"ContainerShared", "", 1},
        {"ContainerShared", "host", 1},
        {"ContainerShared", "other", 2},
        {"ContainerShared", "OTHER", 2},   // names are compared lower-cased
        {"ContainerShared", "missing", 1}, // unknown module: the first one
        {"ContainerOtherFirst", nullptr, 2},
        {"ContainerOtherFirst", "host", 1},
    };
    for (const auto& c : cases) {
        // Labels each case in failure messages, printing "(null)" for a missing module name.
        SCOPED_TRACE(std::string(c.element) + " in " + (c.module ? c.module : "(null)"));
        EXPECT_EQ(CallElement(c.element, "Who", nullptr, nullptr, c.module), c.expected);
    }
}

TEST_F(CallElementTest, DispatchOptionsArePassedOn) {
    CZelVariant out;
    // The first call creates the only instance, so "calls" becomes 1.
    EXPECT_EQ(CallElement("ContainerShared", "Who", nullptr, &out), 1);
    // Setting the eighth argument to 1 makes a second instance. The call reaches both, adding 2 to
    // "calls", while the result stays 1.
    EXPECT_EQ(CallElement("ContainerShared", "Who", nullptr, &out, nullptr, 0, 0, 1), 1);
    ActionFactory::ElementListPtr list = m_factory->GetInstances("ContainerShared");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(out.Child("calls")->GetInt(), 3);  // the second call reached both

    LONG lastId = static_cast<LONG>(list->GetTail()->GetId());
    // The sixth argument 1 together with the last instance's id reaches only that instance:
    // "calls" goes from 3 to 4.
    EXPECT_EQ(CallElement("ContainerShared", "Who", nullptr, &out, nullptr, 1, lastId), 1);
    EXPECT_EQ(out.Child("calls")->GetInt(), 4);
    // Module "other" has no ContainerShared instance yet, so with the sixth argument 1 the call
    // answers E_NOTIMPL.
    EXPECT_EQ(CallElement("ContainerShared", "Who", nullptr, &out, "other", 1), E_NOTIMPL);
}

TEST_F(CallElementTest, MethodsMayCallByNameAgain) {
    CZelVariant in;
    in.Child("depth")->SetNumber(4);
    EXPECT_EQ(CallElement("ContainerNested", "Recurse", &in, nullptr), 4);
    EXPECT_EQ(in.Child("depth")->GetInt(), 0);

    CZelVariant out;
    // The outer call's result is the inner call's 2. "calls" is 1 because only the other module's
    // new instance ran Who.
    EXPECT_EQ(CallElement("ContainerNested", "AskOther", &in, &out), 2);
    EXPECT_EQ(out.Child("calls")->GetInt(), 1);
    EXPECT_TRUE(m_other.GetInstances("ContainerShared"));
    // The nested calls ran inside an outer call, and the lock is free again after both returned.
    EXPECT_TRUE(LockIsFree());
}

TEST_F(CallElementTest, AddressAnswersTravelInTheOutput) {
    // The lower-case element name is found too. The typed pointer comes back equal to the global's
    // address.
    EXPECT_EQ(CallElementForAddress<XmlUISystemStandIn>("containerxmluisystem", "GetXmlUISystem"), &g_uiSystem);
    EXPECT_EQ(CallElementForAddress<XmlUISystemStandIn>("ContainerXmlUISystem", "GetNothing"), nullptr);
    // A missing method or element gives a null pointer, the same as a null answer.
    EXPECT_EQ(CallElementForAddress<XmlUISystemStandIn>("ContainerXmlUISystem", "NoSuchMethod"), nullptr);
    EXPECT_EQ(CallElementForAddress<XmlUISystemStandIn>("ContainerNowhere", "GetXmlUISystem"), nullptr);

    CZelVariant out;
    // The raw result is 1 when a non-null address was answered and 0 when a null address was
    // answered.
    EXPECT_EQ(CallElement("ContainerXmlUISystem", "GetXmlUISystem", nullptr, &out), 1);
    EXPECT_EQ(CallElement("ContainerXmlUISystem", "GetNothing", nullptr, &out), 0);
}

TEST(AnswerAddress, PointerSizedAddressRoundTrips) {
    // High word 0x7F and low word 0x10, so the value only survives if it is kept at pointer width.
    const ULONG_PTR high = (ULONG_PTR{0x7F} << 32) | 0x10u;  // above 4 GiB
    CZelVariant out;
    EXPECT_EQ(AnswerAddress(&out, reinterpret_cast<const void*>(high)), 1);
    // The variant's type reads VT_UI4, yet GetPtr returns the full pointer-sized value.
    EXPECT_EQ(out.GetType(), VT_UI4);
    EXPECT_EQ(out.GetPtr(), high);
    EXPECT_EQ(AnswerAddress(&out, nullptr), 0);
    EXPECT_EQ(out.GetPtr(), 0u);
    // With no output variant, a non-null address still answers 1.
    EXPECT_EQ(AnswerAddress(nullptr, &out), 1);
}

}  // namespace
