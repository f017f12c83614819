// Callback actions: subscription through the four element methods, delivery
// by name after an event method, and their effect on an element's lifetime.
#include <string>
#include <vector>

#include "action/CallElement.h"
#include "action/tests/InProcessDirectory.h"

namespace {

// Each Record and Unsubscribe call appends here in order, and the tests compare whole sequences.
// SetUp clears it because it is shared by the whole file.
std::vector<std::string> g_deliveries;
// Calls of the event methods of ContainerSource and ContainerRelay.
int g_eventCalls = 0;

// The element whose event method is subscribed to. "OnAssignRoomInfo"
// answers the input's "result" and writes "room" into the output.
class ContainerSource : public ActionElementImpl<ContainerSource> {
public:
    static constexpr const char* kElementName = "ContainerSource";
    ContainerSource() {
        RegisterMethod("OnAssignRoomInfo", &ContainerSource::OnAssignRoomInfo);
        RegisterMethod("Fail", &ContainerSource::Fail);
    }
    // "room" is written into the output before the callbacks run, so the first listener sees "from
    // source".
    LONG OnAssignRoomInfo(CZelVariant* in, CZelVariant* out) {
        ++g_eventCalls;
        if (out != nullptr) out->Child("room")->SetString("from source");
        return in != nullptr ? in->Child("result")->GetInt() : 0;
    }
    // This method lets a test subscribe to an event method whose own result is an error.
    LONG Fail(CZelVariant*, CZelVariant*) { return E_FAIL; }
};

// An event source that nothing keeps alive but its callbacks.
class ContainerTemporarySource : public ActionElementImpl<ContainerTemporarySource> {
public:
    static constexpr const char* kElementName = "ContainerTemporarySource";
    ContainerTemporarySource() {
        // With keep-alive off, the instance is dropped after each call unless something else holds
        // it. The temporary-element test shows callbacks doing that.
        m_keepAlive = 0;
        RegisterMethod("OnEvent", &ContainerTemporarySource::OnEvent);
    }
    LONG OnEvent(CZelVariant*, CZelVariant*) { return 0; }
};

// The callback target: notes what it saw, changes the output and answers the
// input's "listener_result".
class ContainerListener : public ActionElementImpl<ContainerListener> {
public:
    static constexpr const char* kElementName = "ContainerListener";
    ContainerListener() { RegisterMethod("Record", &ContainerListener::Record); }
    // Null variants give E_FAIL. Because Record overwrites "room", a later delivery of the same
    // event sees "from listener".
    LONG Record(CZelVariant* in, CZelVariant* out) {
        if (in == nullptr || out == nullptr) return E_FAIL;
        g_deliveries.push_back("listener " + std::to_string(GetId()) + " saw " + out->Child("room")->GetString());
        out->Child("room")->SetString("from listener");
        return in->Child("listener_result")->GetInt();
    }
};

// A method that only passes its event on: a link in chains of callbacks.
class ContainerRelay : public ActionElementImpl<ContainerRelay> {
public:
    static constexpr const char* kElementName = "ContainerRelay";
    ContainerRelay() {
        RegisterMethod("Relay", &ContainerRelay::Relay);
        // "Pass" shares Relay's code, giving one element two distinct event names for the ring
        // test.
        RegisterMethod("Pass", &ContainerRelay::Relay);
    }
    LONG Relay(CZelVariant*, CZelVariant*) {
        ++g_eventCalls;
        return 0;
    }
};

// A callback target that unsubscribes the listener from the source while the
// source's callbacks are being delivered.
class ContainerUnsubscriber : public ActionElementImpl<ContainerUnsubscriber> {
public:
    static constexpr const char* kElementName = "ContainerUnsubscriber";
    ContainerUnsubscriber() { RegisterMethod("Unsubscribe", &ContainerUnsubscriber::Unsubscribe); }
    LONG Unsubscribe(CZelVariant*, CZelVariant*);
};

// Builds the input keys the callback methods read. "targetid" is only written when non-zero, but
// reading an absent key creates it in the caller's variant.
CZelVariant Subscription(const char* event, const char* element, const char* method, LONG targetId = 0) {
    CZelVariant sub;
    sub.Child("event_method")->SetString(event);
    sub.Child("callback_elementname")->SetString(element);
    sub.Child("callback_method")->SetString(method);
    if (targetId != 0) sub.Child("targetid")->SetNumber(targetId);
    return sub;
}

// The first delivery removes the listener's subscription with S_OK. Once it is gone, the removal
// answers E_FAIL, which becomes the event's result when this is the last delivery.
LONG ContainerUnsubscriber::Unsubscribe(CZelVariant*, CZelVariant*) {
    g_deliveries.push_back("unsubscriber");
    CZelVariant sub = Subscription("OnAssignRoomInfo", "ContainerListener", "Record");
    return CallElement("ContainerSource", "RemoveCallbackAction", &sub, nullptr);
}

class ActionCallbackTest : public InProcessDirectory {
protected:
    // Each Offer makes the element findable by name in the in-process directory.
    void SetUp() override {
        InProcessDirectory::SetUp();
        g_deliveries.clear();
        g_eventCalls = 0;
        Offer<ContainerSource>();
        Offer<ContainerRelay>();
        Offer<ContainerTemporarySource>();
        Offer<ContainerListener>();
        Offer<ContainerUnsubscriber>();
    }

    // The subscription is passed by value, so keys created while it is read stay in this copy.
    LONG Subscribe(CZelVariant sub, const char* method = "AddCallbackAction", const char* source = "ContainerSource") {
        return CallElement(source, method, &sub, nullptr);
    }
    // The method name is lower-case, yet callbacks subscribed as "OnAssignRoomInfo" still fire, so
    // event lookup ignores case. A local output is always passed because Record refuses a null
    // one.
    LONG Fire(LONG eventResult = 0, LONG listenerResult = 0, CZelVariant* out = nullptr) {
        CZelVariant in;
        CZelVariant local;
        in.Child("result")->SetNumber(eventResult);
        in.Child("listener_result")->SetNumber(listenerResult);
        return CallElement("ContainerSource", "onassignroominfo", &in, out ? out : &local);
    }
    // GetOrCreateInstances makes the listener if no delivery has done so yet, so the ID is known
    // before firing.
    ULONG ListenerId() { return m_factory->GetOrCreateInstances("ContainerListener", 0)->GetHead()->GetId(); }
    std::string Saw(ULONG id, const char* text) { return "listener " + std::to_string(id) + " saw " + text; }
};

TEST_F(ActionCallbackTest, SubscriptionByInputKeysDeliversWithTheSameVariants) {
    CZelVariant sub = Subscription("OnAssignRoomInfo", "ContainerListener", "Record");
    EXPECT_EQ(CallElement("ContainerSource", "AddCallbackAction", &sub, nullptr), S_OK);
    for (const char* key : {"callback_modulename", "broadcast", "targetid", "createalways"})
        EXPECT_TRUE(sub.HasChild(key)) << key;  // absent keys were read, so created

    CZelVariant out;
    EXPECT_EQ(Fire(0, 5, &out), 5);  // the delivery's result replaces the event's
    EXPECT_EQ(g_deliveries, (std::vector<std::string>{Saw(ListenerId(), "from source")}));
    EXPECT_STREQ(out.Child("room")->GetString(), "from listener");
}

// The second event name differs only in case and counts as the same subscription, so one delivery
// results.
TEST_F(ActionCallbackTest, AddingTheSameCallbackTwiceKeepsOne) {
    EXPECT_EQ(Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record")), S_OK);
    EXPECT_EQ(Subscribe(Subscription("ONASSIGNROOMINFO", "ContainerListener", "Record")), S_OK);
    Fire();
    EXPECT_EQ(g_deliveries.size(), 1u);
}

// Both subscriptions reach the same instance. The second one sees the text the first wrote, which
// proves they run in order of subscription.
TEST_F(ActionCallbackTest, CallbacksDifferingOnlyInTargetIdAreBothDelivered) {
    ULONG id = ListenerId();
    EXPECT_EQ(Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record")), S_OK);
    EXPECT_EQ(Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record", static_cast<LONG>(id))), S_OK);
    Fire();
    EXPECT_EQ(g_deliveries, (std::vector<std::string>{Saw(id, "from source"), Saw(id, "from listener")}));
}

// An empty event name is refused by adding and by both removal methods, and nothing is subscribed.
TEST_F(ActionCallbackTest, EmptyEventMethodIsRefused) {
    EXPECT_EQ(Subscribe(Subscription("", "ContainerListener", "Record")), E_FAIL);
    EXPECT_EQ(Subscribe(Subscription("", "ContainerListener", "Record"), "RemoveCallbackAction"), E_FAIL);
    EXPECT_EQ(Subscribe(Subscription("", "ContainerListener", "Record"), "RemoveCallbackActions"), E_FAIL);
    Fire();
    EXPECT_TRUE(g_deliveries.empty());
}

struct ResultCase {
    const char* what;
    LONG eventResult;
    std::vector<const char*> targets;  // callback element names, in order
    LONG listenerResult;
    LONG expected;
};

// The event's own result stands only without callbacks. Otherwise the last callback's result wins,
// even a missing element's E_NOTIMPL after a listener answering 0. A listener after a missing
// element turns 7 into 3.
TEST_F(ActionCallbackTest, TheLastDeliveryDecidesTheResult) {
    const ResultCase cases[] = {
        {"no callbacks", 1, {}, 0, 1},
        {"one callback answering 0", 1, {"ContainerListener"}, 0, 0},
        {"then a missing element", 0, {"ContainerListener", "ContainerNowhere"}, 0, E_NOTIMPL},
        {"a missing element first", 7, {"ContainerNowhere", "ContainerListener"}, 3, 3},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_deliveries.clear();
        // Clearing first keeps subscriptions from one case out of the next.
        Subscribe(CZelVariant(), "RemoveAllCallbackActions");
        for (const char* target : c.targets) Subscribe(Subscription("OnAssignRoomInfo", target, "Record"));
        EXPECT_EQ(Fire(c.eventResult, c.listenerResult), c.expected);
        // At most one entry is logged, because "ContainerNowhere" never runs Record.
        EXPECT_EQ(g_deliveries.size(), c.targets.empty() ? 0u : 1u);
    }
}

// Both event methods return E_FAIL here, and neither delivers. A result of 9 still delivers (the
// exact-removal test), so an error result is what stops delivery.
TEST_F(ActionCallbackTest, FailingEventMethodDeliversNothing) {
    Subscribe(Subscription("Fail", "ContainerListener", "Record"));
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record"));
    CZelVariant in;
    EXPECT_EQ(CallElement("ContainerSource", "Fail", &in, nullptr), E_FAIL);
    EXPECT_EQ(Fire(E_FAIL), E_FAIL);
    EXPECT_TRUE(g_deliveries.empty());
}

// Element name, callback method and target ID must match exactly for removal, and the event must
// exist. Fire(9) answers 0 because the remaining listener answers its listener_result of 0.
TEST_F(ActionCallbackTest, RemovalComparesNamesExactly) {
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record"));
    struct {
        CZelVariant sub;
        LONG expected;
    } attempts[] = {
        {Subscription("OnAssignRoomInfo", "containerlistener", "Record"), E_FAIL},
        {Subscription("OnAssignRoomInfo", "ContainerListener", "record"), E_FAIL},
        {Subscription("OnAssignRoomInfo", "ContainerListener", "Record", 99), E_FAIL},
        {Subscription("OnOther", "ContainerListener", "Record"), E_FAIL},
    };
    for (auto& attempt : attempts) EXPECT_EQ(Subscribe(attempt.sub, "RemoveCallbackAction"), attempt.expected);
    EXPECT_EQ(Fire(9), 0);
    EXPECT_EQ(g_deliveries.size(), 1u);

    // The event name itself is case-insensitive.
    EXPECT_EQ(Subscribe(Subscription("onassignroominfo", "ContainerListener", "Record"), "RemoveCallbackAction"), S_OK);
    EXPECT_EQ(Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record"), "RemoveCallbackAction"), E_FAIL);
    EXPECT_EQ(Fire(9), 9);
    EXPECT_EQ(g_deliveries.size(), 1u);
}

TEST_F(ActionCallbackTest, RemovingAllCallbacksOfAnEventOrOfTheElement) {
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record"));
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerNowhere", "Record"));
    Subscribe(Subscription("Fail", "ContainerListener", "Record"));
    // Empty element and method names are enough here: removal by event name matches both
    // OnAssignRoomInfo subscriptions, whatever their case.
    CZelVariant byEvent = Subscription("ONASSIGNROOMINFO", "", "");
    EXPECT_EQ(Subscribe(byEvent, "RemoveCallbackActions"), S_OK);
    // Nothing is left under that event, so the second removal fails.
    EXPECT_EQ(Subscribe(byEvent, "RemoveCallbackActions"), E_FAIL);
    EXPECT_EQ(Fire(4), 4);
    EXPECT_TRUE(g_deliveries.empty());

    // The "Fail" subscription survives removal by event. Removing all clears it, and removing all
    // again still answers S_OK.
    EXPECT_EQ(Subscribe(CZelVariant(), "RemoveAllCallbackActions"), S_OK);
    EXPECT_EQ(Subscribe(CZelVariant(), "RemoveAllCallbackActions"), S_OK);
    EXPECT_EQ(m_factory->GetInstances("ContainerSource")->GetHead()->GetCallbackCount(), 0);
}

TEST_F(ActionCallbackTest, WithoutHostConnectionEveryDeliveryAborts) {
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record"));
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerNowhere", "Record"));
    // Dispatch is called directly because CallElement would answer 0 without reaching the factory
    // once the directory is gone.
    m_factory->SetModuleDirectory(nullptr);
    CZelVariant in;
    CZelVariant out;
    EXPECT_EQ(m_factory->Dispatch("ContainerSource", "OnAssignRoomInfo", &in, &out, 0, 0, 0), E_ABORT);
    EXPECT_TRUE(g_deliveries.empty());
    // A bare callback also aborts, because it can only deliver through the directory.
    EXPECT_EQ(ActionCallback("", "ContainerListener", "Record").Deliver(&in, &out), E_ABORT);
}

TEST_F(ActionCallbackTest, ModuleNameOfTheCallbackChoosesTheModule) {
    // A second factory registered under its own handle and the lower-case name "other" stands for
    // another module.
    ActionFactory other;
    const HMODULE otherModule = FakeModule(0x2000);
    other.RegisterElement(ContainerListener::kElementName, &CreateActionElement<ContainerListener>);
    m_table.AddModule(ContainerListener::kElementName, otherModule, "other");
    m_table.AddFactory(otherModule, &other);

    CZelVariant sub = Subscription("OnAssignRoomInfo", "ContainerListener", "Record");
    sub.Child("callback_modulename")->SetString("other");
    Subscribe(sub);
    Fire();
    // The listener is created only in the named module's factory, never in this one.
    ASSERT_FALSE(m_factory->GetInstances("ContainerListener"));
    ASSERT_TRUE(other.GetInstances("ContainerListener"));
    EXPECT_EQ(g_deliveries,
              (std::vector<std::string>{Saw(other.GetInstances("ContainerListener")->GetHead()->GetId(), "from source")}));
}

// A delivery that unsubscribes the next callback must not pull the list out
// from under the firing loop: the callbacks present when the event fired are
// delivered, later firings see the change.
TEST_F(ActionCallbackTest, DeliveryMayUnsubscribeTheNextCallback) {
    // The unsubscriber is subscribed first, so it runs before the listener within one firing.
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerUnsubscriber", "Unsubscribe"));
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerListener", "Record"));
    Fire();
    ULONG id = ListenerId();
    EXPECT_EQ(g_deliveries, (std::vector<std::string>{"unsubscriber", Saw(id, "from source")}));

    g_deliveries.clear();
    // Now the unsubscriber is the only and last delivery, so its E_FAIL becomes the result.
    EXPECT_EQ(Fire(), E_FAIL);  // nothing left to unsubscribe
    EXPECT_EQ(g_deliveries, (std::vector<std::string>{"unsubscriber"}));
}

TEST_F(ActionCallbackTest, CallbacksKeepATemporaryElementUntilRemoved) {
    const char* source = "ContainerTemporarySource";
    CZelVariant none;
    // Without callbacks the temporary source is created for the call and dropped again.
    EXPECT_EQ(CallElement(source, "OnEvent", &none, nullptr), 0);
    EXPECT_FALSE(m_factory->GetInstances(source));  // dropped after its call

    EXPECT_EQ(Subscribe(Subscription("OnEvent", "ContainerListener", "Record"), "AddCallbackAction", source), S_OK);
    ActionFactory::ElementListPtr list = m_factory->GetInstances(source);
    ASSERT_TRUE(list);
    ULONG id = list->GetHead()->GetId();
    // Releasing the test's own copy of the list leaves the subscription as the only holder.
    list.Release();

    CZelVariant out;
    EXPECT_EQ(CallElement(source, "OnEvent", &none, &out), 0);
    EXPECT_EQ(g_deliveries.size(), 1u);
    ASSERT_TRUE(m_factory->GetInstances(source));
    // The same ID shows the subscription kept the original instance rather than a new one being
    // made.
    EXPECT_EQ(m_factory->GetInstances(source)->GetHead()->GetId(), id);

    EXPECT_EQ(Subscribe(CZelVariant(), "RemoveAllCallbackActions", source), S_OK);
    // Once its last callback is removed, the element is dropped again.
    EXPECT_FALSE(m_factory->GetInstances(source));
}

// Subscriptions that lead back to an event whose callbacks are being
// delivered would recurse without end. Such a chain is cut where it comes
// back: that call is refused with E_ABORT, which the chain hands back to
// the first caller; every method on the way ran once.
TEST_F(ActionCallbackTest, ACycleOfSubscriptionsEndsWithAnError) {
    struct CycleCase {
        const char* what;
        // Each link subscribes the target's method to the source element's event.
        std::vector<std::vector<const char*>> links;  // source element, event, target element, method
        // The number of event-method calls expected before the cycle is cut, one per method in the
        // ring.
        int eventCalls;
    };
    const CycleCase cases[] = {
        {"an event subscribed to itself",
         {{"ContainerSource", "OnAssignRoomInfo", "ContainerSource", "OnAssignRoomInfo"}},
         1},
        {"two elements subscribed to each other",
         {{"ContainerSource", "OnAssignRoomInfo", "ContainerRelay", "Relay"},
          {"ContainerRelay", "Relay", "ContainerSource", "OnAssignRoomInfo"}},
         2},
        {"a longer ring through two events of one element",
         {{"ContainerSource", "OnAssignRoomInfo", "ContainerRelay", "Relay"},
          {"ContainerRelay", "Relay", "ContainerRelay", "Pass"},
          {"ContainerRelay", "Pass", "ContainerSource", "OnAssignRoomInfo"}},
         3},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* element : {"ContainerSource", "ContainerRelay"})
            Subscribe(CZelVariant(), "RemoveAllCallbackActions", element);
        for (const auto& link : c.links)
            ASSERT_EQ(Subscribe(Subscription(link[1], link[2], link[3]), "AddCallbackAction", link[0]), S_OK);
        // A second round shows that an aborted delivery leaves no state that changes the next
        // firing.
        for (int round = 0; round < 2; ++round) {
            g_eventCalls = 0;
            EXPECT_EQ(Fire(7), E_ABORT);
            EXPECT_EQ(g_eventCalls, c.eventCalls);
        }
    }
    // Once the ring is broken the same events fire as usual again.
    Subscribe(CZelVariant(), "RemoveAllCallbackActions", "ContainerRelay");
    g_eventCalls = 0;
    EXPECT_EQ(Fire(7), 0);  // the relay's answer, the last delivery
    // Source and relay each run once, and the relay's 0 is the last delivery.
    EXPECT_EQ(g_eventCalls, 2);
}

// Only a return to an event in delivery is cut: one element's method may be
// reached by several callbacks of one event.
TEST_F(ActionCallbackTest, RepeatedCallsThatAreNoCycleAreDelivered) {
    // The ID is fetched first, so the targeted subscription names the same instance the untargeted
    // one reaches.
    const auto relay = static_cast<LONG>(m_factory->GetOrCreateInstances("ContainerRelay", 0)->GetHead()->GetId());
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerRelay", "Relay"));
    Subscribe(Subscription("OnAssignRoomInfo", "ContainerRelay", "Relay", relay));
    Subscribe(Subscription("Relay", "ContainerRelay", "Pass"), "AddCallbackAction", "ContainerRelay");
    for (int round = 0; round < 2; ++round) {
        g_eventCalls = 0;
        EXPECT_EQ(Fire(5), 0);
        // 1 source call, plus 2 relay deliveries each firing Pass once, makes 5.
        EXPECT_EQ(g_eventCalls, 5);  // the event, then relay and pass twice
    }
}

}  // namespace
