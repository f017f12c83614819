// The factory: element registry, live instances per name, dispatch with its
// keep-or-drop rule, instance removal and the application object.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "action/ActionElementImpl.h"
#include "action/ActionFactory.h"
#include "platform/WinBase.h"

namespace {

// What the test elements saw: the ids of the instances called, in order, and
// how many instances were destroyed.
struct Journal {
    std::vector<ULONG> calls;
    int destroyed = 0;
};
Journal g_journal;

// Answers the number stored in the input under its own id, so that each
// instance of a dispatch can be given its own result.
template <class Derived>
class JournalElement : public ActionElementImpl<Derived> {
public:
    JournalElement() {
        this->RegisterMethod("Answer", &JournalElement::Answer);
        this->RegisterMethod("Leave", &JournalElement::Leave);
        this->RegisterMethod("Spawn", &JournalElement::Spawn);
        this->RegisterMethod("Relay", &JournalElement::Relay);
    }
    ~JournalElement() override { ++g_journal.destroyed; }

    LONG Answer(CZelVariant* in, CZelVariant*) {
        g_journal.calls.push_back(this->GetId());
        return in ? in->Child(static_cast<int>(this->GetId()))->GetInt() : 0;
    }
    // Removes itself from its factory during the call.
    LONG Leave(CZelVariant*, CZelVariant*) {
        g_journal.calls.push_back(this->GetId());
        return this->GetFactory()->RemoveInstance(this) ? 0 : E_FAIL;
    }
    // Adds a further instance of its own name during the call.
    LONG Spawn(CZelVariant*, CZelVariant*) {
        g_journal.calls.push_back(this->GetId());
        return this->GetFactory()->GetOrCreateInstances(this->GetName(), 1) ? 0 : E_FAIL;
    }
    // Dispatches to another element of the same factory (re-enters its lock).
    LONG Relay(CZelVariant* in, CZelVariant* out) {
        g_journal.calls.push_back(this->GetId());
        return this->GetFactory()->Dispatch("ContainerAnswer", "Answer", in, out, 0, 0, 0);
    }

    // Keep-alive and destroy-after-call flags for derived test classes.
    void SetFlags(LONG keepAlive, LONG destroyAfterCall) {
        this->m_keepAlive = keepAlive;
        this->m_destroyAfterCall = destroyAfterCall;
    }
};

class ContainerAnswer : public JournalElement<ContainerAnswer> {
public:
    static constexpr const char* kElementName = "ContainerAnswer";
};

class ContainerTemporary : public JournalElement<ContainerTemporary> {
public:
    static constexpr const char* kElementName = "ContainerTemporary";
    ContainerTemporary() { SetFlags(0, 0); }
};

class ContainerOneShot : public JournalElement<ContainerOneShot> {
public:
    static constexpr const char* kElementName = "ContainerOneShot";
    ContainerOneShot() { SetFlags(1, 1); }
};

// The element part comes first: the journal methods are inherited, and the
// sanitizers' type check rejects calls through a member pointer of a base
// class that sits at an offset inside the element.
class ContainerTemporaryWindow : public JournalElement<ContainerTemporaryWindow>, public CWnd {
public:
    static constexpr const char* kElementName = "ContainerTemporaryWindow";
    ContainerTemporaryWindow() {
        SetFlags(0, 0);
        RegisterMethod("Open", &ContainerTemporaryWindow::Open);
    }
    // Makes the window that this element is.
    LONG Open(CZelVariant*, CZelVariant*) {
        return CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr) ? 0 : E_FAIL;
    }
};

// While it runs, has another thread call an element of its own factory, as
// a call coming back from another module on another thread would, and waits
// up to five seconds for that call to be answered: 0 when it was, E_FAIL
// when it was still waiting. The thread is joined by the test.
class ContainerCrossing : public ActionElementImpl<ContainerCrossing> {
public:
    static constexpr const char* kElementName = "ContainerCrossing";
    ContainerCrossing() { RegisterMethod("Cross", &ContainerCrossing::Cross); }
    LONG Cross(CZelVariant*, CZelVariant*) {
        ActionFactory* factory = GetFactory();
        s_answered = false;
        s_other = std::thread([factory] {
            factory->Dispatch("ContainerAnswer", "Answer", nullptr, nullptr, 0, 0, 0);
            s_answered = true;
        });
        for (int i = 0; i < 500 && !s_answered; ++i) Sleep(10);
        return s_answered ? 0 : E_FAIL;
    }
    static inline std::thread s_other;
    static inline std::atomic<bool> s_answered{false};
};

ActionElement* FailingCreator() { return nullptr; }

class TestApp : public ActionApp {
    DECLARE_DYNCREATE(TestApp)
public:
    TestApp() { ++s_alive; }
    ~TestApp() override { --s_alive; }
    static inline int s_alive = 0;
};
IMPLEMENT_DYNCREATE(TestApp, ActionApp)

template <class T>
void Register(ActionFactory& factory) {
    factory.RegisterElement(T::kElementName, &CreateActionElement<T>);
}

class ActionFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = Journal();
        Register<ContainerAnswer>(m_factory);
        Register<ContainerTemporary>(m_factory);
        Register<ContainerOneShot>(m_factory);
        Register<ContainerTemporaryWindow>(m_factory);
        m_factory.RegisterElement("ContainerBroken", &FailingCreator);
    }

    LONG Call(const char* element, const char* method = "Answer", LONG broadcast = 0, LONG targetId = 0,
              LONG createAlways = 0, CZelVariant* in = nullptr) {
        return m_factory.Dispatch(element, method, in, nullptr, broadcast, targetId, createAlways);
    }

    // Ids of the live instances of a name, in list order.
    std::vector<ULONG> LiveIds(const char* element) {
        std::vector<ULONG> ids;
        ActionFactory::ElementListPtr list = m_factory.GetInstances(element);
        if (!list) return ids;
        POSITION pos = list->GetHeadPosition();
        while (pos != nullptr) ids.push_back(list->GetNext(pos)->GetId());
        return ids;
    }

    ActionFactory m_factory;
};

TEST_F(ActionFactoryTest, RegistryReportsLowerCasedNamesAndRejectsEmptyOnes) {
    EXPECT_FALSE(m_factory.RegisterElement("", &CreateActionElement<ContainerAnswer>));
    Register<ContainerAnswer>(m_factory);  // again: replaces, no second name
    m_factory.RegisterElement("ContainerRoomListFormat", &CreateActionElement<ContainerAnswer>);
    std::vector<std::string> names;
    m_factory.ForEachElementName([&](const char* name) { names.push_back(name); });
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"containeranswer", "containerbroken", "containeroneshot",
                                               "containerroomlistformat", "containertemporary",
                                               "containertemporarywindow"}));
}

TEST_F(ActionFactoryTest, CreateElementSetsTheFactoryAndStoresNothing) {
    ActionFactory::ElementPtr element = m_factory.CreateElement("CONTAINERANSWER");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetFactory(), &m_factory);
    EXPECT_EQ(std::string(element->GetName()), "containeranswer");
    EXPECT_FALSE(m_factory.GetInstances("ContainerAnswer"));
    EXPECT_FALSE(m_factory.CreateElement("ContainerUnknown"));
    EXPECT_FALSE(m_factory.CreateElement("ContainerBroken"));
}

TEST_F(ActionFactoryTest, FirstDispatchCreatesOneInstanceAndLaterOnesReuseIt) {
    EXPECT_EQ(Call("CONTAINERANSWER"), 0);
    EXPECT_EQ(Call("containeranswer"), 0);
    std::vector<ULONG> live = LiveIds("ContainerAnswer");
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(g_journal.calls, (std::vector<ULONG>{live[0], live[0]}));
}

TEST_F(ActionFactoryTest, MissingElementsAreNotImplementedAndLeaveNoTrace) {
    EXPECT_EQ(Call("ContainerUnknown"), E_NOTIMPL);
    EXPECT_EQ(Call("ContainerBroken"), E_NOTIMPL);
    EXPECT_EQ(Call("ContainerAnswer", "Answer", 1), E_NOTIMPL);  // broadcast: existing only
    EXPECT_EQ(Call(nullptr), E_NOTIMPL);
    EXPECT_FALSE(m_factory.GetInstances("ContainerBroken"));
    EXPECT_FALSE(m_factory.GetInstances("ContainerAnswer"));
    EXPECT_TRUE(g_journal.calls.empty());
}

TEST_F(ActionFactoryTest, UnknownOrEmptyMethodReachesEveryInstance) {
    Call("ContainerAnswer");
    m_factory.GetOrCreateInstances("ContainerAnswer", 1);
    EXPECT_EQ(Call("ContainerAnswer", "NoSuchMethod", 1), E_NOTIMPL);
    EXPECT_EQ(Call("ContainerAnswer", "", 1), E_FAIL);
    EXPECT_EQ(LiveIds("ContainerAnswer").size(), 2u);
}

TEST_F(ActionFactoryTest, BroadcastAndCreateAlwaysReachInstancesInCreationOrder) {
    m_factory.GetOrCreateInstances("ContainerAnswer", 0);
    m_factory.GetOrCreateInstances("ContainerAnswer", 1);
    std::vector<ULONG> two = LiveIds("ContainerAnswer");
    ASSERT_EQ(two.size(), 2u);

    EXPECT_EQ(Call("ContainerAnswer", "Answer", 1), 0);
    EXPECT_EQ(g_journal.calls, two);

    g_journal.calls.clear();
    EXPECT_EQ(Call("ContainerAnswer", "Answer", 0, 0, 1), 0);
    std::vector<ULONG> three = LiveIds("ContainerAnswer");
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2], two[1] + 1);
    EXPECT_EQ(g_journal.calls, three);
}

TEST_F(ActionFactoryTest, TargetIdSelectsOneInstance) {
    for (int i = 0; i < 3; ++i) m_factory.GetOrCreateInstances("ContainerAnswer", 1);
    std::vector<ULONG> ids = LiveIds("ContainerAnswer");
    CZelVariant in;
    in.Child(static_cast<int>(ids[1]))->SetNumber(7);

    EXPECT_EQ(Call("ContainerAnswer", "Answer", 1, static_cast<LONG>(ids[1]), 0, &in), 7);
    EXPECT_EQ(g_journal.calls, (std::vector<ULONG>{ids[1]}));

    g_journal.calls.clear();
    EXPECT_EQ(Call("ContainerAnswer", "Answer", 1, static_cast<LONG>(ids[2] + 1000), 0, &in), 0);
    EXPECT_TRUE(g_journal.calls.empty());
}

TEST_F(ActionFactoryTest, ResultIsTheBitwiseOrOfAllInstances) {
    m_factory.GetOrCreateInstances("ContainerAnswer", 1);
    m_factory.GetOrCreateInstances("ContainerAnswer", 1);
    std::vector<ULONG> ids = LiveIds("ContainerAnswer");
    struct {
        LONG first, second, expected;
    } cases[] = {{1, E_FAIL, E_FAIL}, {1, 2, 3}, {0, 0, 0}, {E_NOTIMPL, E_ABORT, E_NOTIMPL | E_ABORT}};
    for (const auto& c : cases) {
        CZelVariant in;
        in.Child(static_cast<int>(ids[0]))->SetNumber(c.first);
        in.Child(static_cast<int>(ids[1]))->SetNumber(c.second);
        EXPECT_EQ(Call("ContainerAnswer", "Answer", 1, 0, 0, &in), c.expected);
    }
}

struct KeepCase {
    const char* element;
    LONG broadcast;
    bool kept;
    const char* method = "Answer";
};

TEST_F(ActionFactoryTest, UnreferencedInstanceIsKeptOrDroppedAfterTheCall) {
    const KeepCase cases[] = {
        {"ContainerAnswer", 0, true},                   // keep-alive by construction
        {"ContainerTemporary", 0, false},               // nothing keeps it
        {"ContainerOneShot", 0, false},                 // destroy-after-call beats keep-alive
        {"ContainerTemporaryWindow", 0, true, "Open"},  // it has a window
        {"ContainerTemporaryWindow", 0, false},         // a window element without a window
        {"ContainerTemporaryWindow", 2, false},         // ... whatever keeps others
        {"ContainerTemporary", 2, true},                // any non-zero broadcast keeps
        {"ContainerOneShot", 2, false},                 // ... but not a destroy-after-call one
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.method + " broadcast " + std::to_string(c.broadcast));
        int destroyedBefore = g_journal.destroyed;
        EXPECT_EQ(Call(c.element, c.method, c.broadcast), 0);
        EXPECT_EQ(!LiveIds(c.element).empty(), c.kept);
        EXPECT_EQ(g_journal.destroyed - destroyedBefore, c.kept ? 0 : 1);
        ActionFactory::ElementListPtr list = m_factory.GetInstances(c.element);
        if (list) m_factory.RemoveInstance(list->GetHead().Get());
    }
}

TEST_F(ActionFactoryTest, BroadcastKeepsAnExistingTemporaryInstance) {
    m_factory.GetOrCreateInstances("ContainerTemporary", 0);
    EXPECT_EQ(Call("ContainerTemporary", "Answer", 1), 0);
    EXPECT_EQ(LiveIds("ContainerTemporary").size(), 1u);
    EXPECT_EQ(Call("ContainerTemporary", "Answer", 0), 0);
    EXPECT_TRUE(LiveIds("ContainerTemporary").empty());
}

TEST_F(ActionFactoryTest, InstanceHeldElsewhereIsNeverDropped) {
    for (const char* name : {"ContainerTemporary", "ContainerOneShot"}) {
        SCOPED_TRACE(name);
        ActionFactory::ElementPtr holder = m_factory.GetOrCreateInstances(name, 0)->GetHead();
        EXPECT_EQ(Call(name), 0);
        EXPECT_EQ(LiveIds(name), (std::vector<ULONG>{holder->GetId()}));
        holder.Release();
        EXPECT_EQ(Call(name), 0);
        EXPECT_TRUE(LiveIds(name).empty());
    }
}

TEST_F(ActionFactoryTest, DestroyAfterCallInstanceIsReplacedByAFreshOne) {
    Call("ContainerOneShot");
    Call("ContainerOneShot");
    ASSERT_EQ(g_journal.calls.size(), 2u);
    EXPECT_GT(g_journal.calls[1], g_journal.calls[0]);
    EXPECT_EQ(g_journal.destroyed, 2);
    EXPECT_FALSE(m_factory.GetInstances("ContainerOneShot"));
}

TEST_F(ActionFactoryTest, RemoveInstanceRemovesOnlyTheGivenElement) {
    ActionFactory::ElementListPtr list = m_factory.GetOrCreateInstances("ContainerAnswer", 0);
    m_factory.GetOrCreateInstances("ContainerAnswer", 1);
    std::vector<ULONG> ids = LiveIds("ContainerAnswer");
    ActionFactory::ElementPtr second = list->GetTail();

    EXPECT_FALSE(m_factory.RemoveInstance(nullptr));
    EXPECT_TRUE(m_factory.RemoveInstance(list->GetHead().Get()));
    EXPECT_EQ(LiveIds("ContainerAnswer"), (std::vector<ULONG>{ids[1]}));

    // An element of the same name that is not in the list leaves the list,
    // and its only entry, alone.
    ActionFactory::ElementPtr stranger = m_factory.CreateElement("ContainerAnswer");
    EXPECT_FALSE(m_factory.RemoveInstance(stranger.Get()));
    EXPECT_EQ(LiveIds("ContainerAnswer"), (std::vector<ULONG>{ids[1]}));
    ActionFactory::ElementPtr other = m_factory.CreateElement("ContainerTemporary");
    EXPECT_FALSE(m_factory.RemoveInstance(other.Get()));

    // Removing the last instance removes the name.
    EXPECT_TRUE(m_factory.RemoveInstance(second.Get()));
    EXPECT_FALSE(m_factory.GetInstances("ContainerAnswer"));
    EXPECT_FALSE(m_factory.RemoveInstance(second.Get()));
}

TEST_F(ActionFactoryTest, InstancesMayLeaveOrJoinDuringADispatch) {
    EXPECT_EQ(Call("ContainerAnswer", "Leave"), 0);
    EXPECT_FALSE(m_factory.GetInstances("ContainerAnswer"));
    EXPECT_EQ(g_journal.destroyed, 1);

    g_journal.calls.clear();
    EXPECT_EQ(Call("ContainerAnswer", "Spawn"), 0);
    std::vector<ULONG> ids = LiveIds("ContainerAnswer");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(g_journal.calls, (std::vector<ULONG>{ids[0]}));  // the newcomer is not in this round
}

TEST_F(ActionFactoryTest, MethodMayDispatchIntoTheSameFactory) {
    CZelVariant in;
    EXPECT_EQ(Call("ContainerTemporary", "Relay", 0, 0, 0, &in), 0);
    ASSERT_EQ(g_journal.calls.size(), 2u);
    EXPECT_EQ(LiveIds("ContainerAnswer"), (std::vector<ULONG>{g_journal.calls[1]}));
    EXPECT_TRUE(LiveIds("ContainerTemporary").empty());
}

// The factory's lock is not held while an element runs, so a call into the
// factory from another thread (another module's element calling back) does
// not wait for the running call to end.
TEST_F(ActionFactoryTest, AnElementCallLeavesTheFactoryFreeForOtherThreads) {
    Register<ContainerCrossing>(m_factory);
    const LONG result = Call("ContainerCrossing", "Cross");
    ContainerCrossing::s_other.join();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ContainerCrossing::s_answered.load());
    EXPECT_EQ(LiveIds("ContainerAnswer").size(), 1u);
}

// Instances are stored under the registered name, so an element registered
// under a name other than its class's must still be found for removal.
TEST_F(ActionFactoryTest, ElementRegisteredUnderAnotherNameIsStillDropped) {
    m_factory.RegisterElement("ContainerAlias", &CreateActionElement<ContainerTemporary>);
    EXPECT_EQ(Call("ContainerAlias"), 0);
    EXPECT_FALSE(m_factory.GetInstances("ContainerAlias"));
    EXPECT_EQ(g_journal.destroyed, 1);
}

TEST(ActionFactoryLifetime, AppObjectIsRecreatedAndDestroyedWithTheFactory) {
    {
        ActionFactory factory;
        factory.RecreateApp();
        EXPECT_EQ(factory.GetApp(), nullptr);
        EXPECT_FALSE(factory.SetAppClass(nullptr));
        EXPECT_TRUE(factory.SetAppClass(RUNTIME_CLASS(TestApp)));
        factory.RecreateApp();
        ActionApp* first = factory.GetApp();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(TestApp)));
        factory.RecreateApp();
        EXPECT_NE(factory.GetApp(), nullptr);
        EXPECT_EQ(TestApp::s_alive, 1);
    }
    EXPECT_EQ(TestApp::s_alive, 0);
}

TEST(ActionFactoryLifetime, DestroyingTheFactoryReleasesEveryInstance) {
    g_journal = Journal();
    {
        ActionFactory factory;
        Register<ContainerAnswer>(factory);
        Register<ContainerTemporaryWindow>(factory);
        factory.GetOrCreateInstances("ContainerAnswer", 0);
        factory.GetOrCreateInstances("ContainerAnswer", 1);
        factory.Dispatch("ContainerTemporaryWindow", "Answer", nullptr, nullptr, 0, 0, 0);
    }
    EXPECT_EQ(g_journal.destroyed, 3);
}

}  // namespace
