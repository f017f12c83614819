// Elements called by name: method lookup, the derived table over the base
// table, instance numbers and the creator function.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "action/ActionElementImpl.h"

namespace {

// Gives each method a distinct return value (1, 2, 3, 42) so a test can tell from the result alone
// which registered method ran.
class ContainerProbe : public ActionElementImpl<ContainerProbe> {
public:
    static constexpr const char* kElementName = "ContainerProbe";

    // Registration happens per instance in the constructor, so every ContainerProbe starts with
    // this table on top of the base methods.
    ContainerProbe() {
        RegisterMethod("GetRoomTitle", &ContainerProbe::GetRoomTitle);
        RegisterMethod("Initialize", &ContainerProbe::Initialize);
        // Hides the base method of the same name.
        RegisterMethod("RemoveAllCallbackActions", &ContainerProbe::CountRemoveAll);
    }

    // Copies the input's "prefix" child into the output's "title" child, writes "none" when there
    // is no input, and writes nothing when there is no output.
    LONG GetRoomTitle(CZelVariant* in, CZelVariant* out) {
        if (out != nullptr) out->Child("title")->SetString(in ? in->Child("prefix")->GetString() : "none");
        return 1;
    }
    LONG Initialize(CZelVariant*, CZelVariant*) { return 2; }
    LONG Replaced(CZelVariant*, CZelVariant*) { return 3; }
    LONG CountRemoveAll(CZelVariant*, CZelVariant*) {
        ++removeAllCalls;
        return 42;
    }

    // Exposes the protected RegisterMethod so tests can check its boolean result.
    BOOL Register(const char* name, DerivedMethod method) { return RegisterMethod(name, method); }

    int removeAllCalls = 0;
};

// The creator is expected to attach the CWnd part of this element as its window; a plain element
// gets none.
class ContainerProbeWindow : public CWnd, public ActionElementImpl<ContainerProbeWindow> {
public:
    static constexpr const char* kElementName = "ContainerProbeWindow";
};

ActionCallback SomeCallback() { return ActionCallback("", "ContainerListener", "Record"); }

TEST(ActionElementInvoke, MethodNamesAreCaseInsensitive) {
    ContainerProbe probe;
    // The same registered entry must answer all three spellings, and the output echoes the
    // spelling that was passed in.
    for (const char* name : {"GetRoomTitle", "GETROOMTITLE", "getroomtitle"}) {
        SCOPED_TRACE(name);
        CZelVariant in;
        CZelVariant out;
        in.Child("prefix")->SetString(name);
        EXPECT_EQ(probe.Invoke(name, &in, &out), 1);
        EXPECT_STREQ(out.Child("title")->GetString(), name);
    }
}

TEST(ActionElementInvoke, EmptyNameFailsAndUnknownNameIsNotImplemented) {
    ContainerProbe derived;
    ActionElement base;
    // Both the derived table and the bare base are checked: an empty or null name gives E_FAIL,
    // and a well-formed name with no entry gives E_NOTIMPL.
    for (ActionElement* element : {static_cast<ActionElement*>(&derived), &base}) {
        EXPECT_EQ(element->Invoke("", nullptr, nullptr), E_FAIL);
        EXPECT_EQ(element->Invoke(nullptr, nullptr, nullptr), E_FAIL);
        EXPECT_EQ(element->Invoke("NoSuchMethod", nullptr, nullptr), E_NOTIMPL);
    }
}

TEST(ActionElementInvoke, MethodsAcceptNullVariants) {
    ContainerProbe probe;
    EXPECT_EQ(probe.Invoke("GetRoomTitle", nullptr, nullptr), 1);
    // The callback-action methods need their fields in the input, so a null input gives E_FAIL;
    // removing all callbacks needs no input and succeeds.
    EXPECT_EQ(probe.Invoke("AddCallbackAction", nullptr, nullptr), E_FAIL);
    EXPECT_EQ(probe.Invoke("RemoveCallbackAction", nullptr, nullptr), E_FAIL);
    EXPECT_EQ(probe.Invoke("RemoveCallbackActions", nullptr, nullptr), E_FAIL);
    ActionElement base;
    EXPECT_EQ(base.Invoke("RemoveAllCallbackActions", nullptr, nullptr), S_OK);
}

TEST(ActionElementInvoke, DerivedTableReachesBaseMethodsAndHidesSameNames) {
    ContainerProbe probe;
    EXPECT_EQ(probe.Invoke("Initialize", nullptr, nullptr), 2);

    CZelVariant in;
    in.Child("event_method")->SetString("Initialize");
    in.Child("callback_elementname")->SetString("ContainerListener");
    in.Child("callback_method")->SetString("Record");
    // AddCallbackAction reads the event from "event_method" and the target from
    // "callback_elementname" and "callback_method".
    EXPECT_EQ(probe.Invoke("AddCallbackAction", &in, nullptr), S_OK);
    EXPECT_EQ(probe.GetCallbackCount(), 1);

    // The derived "RemoveAllCallbackActions" runs instead of the base one.
    EXPECT_EQ(probe.Invoke("removeallcallbackactions", nullptr, nullptr), 42);
    EXPECT_EQ(probe.removeAllCalls, 1);
    // The count stays at 1 because only the derived method ran.
    EXPECT_EQ(probe.GetCallbackCount(), 1);
}

TEST(ActionElementInvoke, RegisteringANameAgainReplacesIt) {
    ContainerProbe probe;
    EXPECT_FALSE(probe.Register("", &ContainerProbe::Replaced));
    // "INITIALIZE" matches the existing "Initialize" entry regardless of case, so it replaces that
    // entry and Invoke then returns 3.
    EXPECT_TRUE(probe.Register("INITIALIZE", &ContainerProbe::Replaced));
    EXPECT_EQ(probe.Invoke("Initialize", nullptr, nullptr), 3);
}

TEST(ActionElementIdentity, ConsecutiveElementsHaveConsecutiveIds) {
    ActionElement first;
    ContainerProbe second;
    ActionElement third;
    // No other element is built between these three, so their numbers must follow one another; a
    // number of 0 never appears.
    EXPECT_GE(first.GetId(), 1u);
    EXPECT_EQ(second.GetId(), first.GetId() + 1);
    EXPECT_EQ(third.GetId(), first.GetId() + 2);
}

// Elements made on two threads at once still get distinct numbers.
TEST(ActionElementIdentity, ElementsMadeOnTwoThreadsGetDistinctIds) {
    // 2000 elements per thread gives 4000 numbers; after sorting, any repeated number would sit
    // next to its twin, and adjacent_find would find it.
    constexpr int kPerThread = 2000;
    std::vector<ULONG> ids[2];
    auto make = [](std::vector<ULONG>* out) {
        // Each temporary element is destroyed right after its number is read, so the numbers come
        // from a counter, not from live objects.
        for (int i = 0; i < kPerThread; ++i) out->push_back(ActionElement().GetId());
    };
    std::thread other(make, &ids[1]);
    make(&ids[0]);
    other.join();
    std::vector<ULONG> all = ids[0];
    all.insert(all.end(), ids[1].begin(), ids[1].end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST(ActionElementIdentity, FreshElementState) {
    ActionElement element;
    EXPECT_EQ(element.GetWindow(), nullptr);
    EXPECT_EQ(element.GetDestroyAfterCall(), 0);
    EXPECT_EQ(element.GetKeepAlive(), 1);
    EXPECT_EQ(element.GetCallbackCount(), 0);
    EXPECT_EQ(element.GetFactory(), nullptr);
    element.SetName("ContainerRoomListFormat");
    // SetName stores the name lowercased.
    EXPECT_EQ(std::string(element.GetName()), "containerroomlistformat");
}

TEST(ActionElementCreator, NamesTheElementAndAttachesItsWindow) {
    ActionElement* plain = CreateActionElement<ContainerProbe>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(std::string(plain->GetName()), "containerprobe");
    EXPECT_EQ(plain->GetWindow(), nullptr);
    delete plain;

    ActionElement* windowed = CreateActionElement<ContainerProbeWindow>();
    ASSERT_NE(windowed, nullptr);
    EXPECT_EQ(std::string(windowed->GetName()), "containerprobewindow");
    // The inner cast moves from the element base to the full object, and the outer one moves to
    // its CWnd part, the pointer the creator must have attached.
    EXPECT_EQ(windowed->GetWindow(), static_cast<CWnd*>(static_cast<ContainerProbeWindow*>(windowed)));
    delete windowed;
}

TEST(ActionElementCallbacks, DirectSubscriptionOperations) {
    ActionElement element;
    ActionCallback callback = SomeCallback();
    EXPECT_FALSE(element.AddCallback("", callback));
    EXPECT_TRUE(element.AddCallback("OnEvent", callback));
    // Adding the same callback under the same event in another case still reports success, yet
    // stores nothing new.
    EXPECT_TRUE(element.AddCallback("onevent", callback));  // already there: still success
    EXPECT_TRUE(element.AddCallback("OnOther", callback));
    EXPECT_EQ(element.GetCallbackCount(), 2);

    EXPECT_TRUE(element.RemoveCallback("ONEVENT", callback));
    EXPECT_FALSE(element.RemoveCallback("OnEvent", callback));  // the duplicate was never stored
    // Removing the only callback of an event drops that event's list, so the count is the number
    // of events that still have callbacks.
    EXPECT_EQ(element.GetCallbackCount(), 1);                   // emptied event list is gone

    EXPECT_FALSE(element.RemoveCallbacks("OnEvent"));
    EXPECT_TRUE(element.RemoveCallbacks("OnOther"));
    EXPECT_EQ(element.GetCallbackCount(), 0);
}

}  // namespace
