// The game-state element and the chat window handler, against a stand-in
// for the host's UI system element: what the handler asks the host to do.
#include <gtest/gtest.h>

#include <vector>

#include "action/CallElement.h"
#include "lobby/ContainerGame_MsgShowChatWindow.h"
#include "lobby/ContainerSequenceGameStateTetrad.h"
#include "lobby/tests/LobbyTestHost.h"

namespace {

using lobby_test::LobbyHostState;

struct UiHostState : LobbyHostState {
    static UiHostState& Get() {
        static UiHostState state;
        return state;
    }
};

UiHostState& Host() { return UiHostState::Get(); }

class ContainerXmlUISystem : public ActionElementImpl<ContainerXmlUISystem> {
public:
    static constexpr const char* kElementName = "ContainerXmlUISystem";
    ContainerXmlUISystem() {
        RegisterMethod("ShowWindow", &ContainerXmlUISystem::ShowWindow);
    }
    LONG ShowWindow(CZelVariant* in, CZelVariant*) {
        Host().Record("ShowWindow", in);
        return 1;
    }
};

template <class Element>
class HandlerTest : public lobby_test::LobbyTestHost<UiHostState, Element> {
protected:
    void RegisterHostElements(InProcessLobby& lobby) override { lobby.Register<ContainerXmlUISystem>(); }
};

// ---- game state ----

using GameStateTest = HandlerTest<ContainerSequenceGameStateTetrad>;

// Initialize answers 0 with or without arguments. It leaves in and out exactly as given and makes
// no host call.
TEST_F(GameStateTest, InitializeAnswersZeroWithAnyInputAndTouchesNothing) {
    EXPECT_EQ(Call("Initialize"), 0);
    CZelVariant in, out;
    in.SetNumber(7);
    in.Child("dwSize")->SetString("anything");
    out.SetString("untouched");
    EXPECT_EQ(Call("Initialize", &in, &out), 0);
    EXPECT_EQ(in.GetInt(), 7);
    EXPECT_EQ(in.GetChildren().GetCount(), 1);
    EXPECT_STREQ(out.GetString(), "untouched");
    EXPECT_EQ(out.GetChildren().GetCount(), 0);
    EXPECT_TRUE(Host().calls.empty());
}

// ---- chat window ----

using ShowChatTest = HandlerTest<ContainerGame_MsgShowChatWindow>;

// Zero, a missing key and the text "0" hide the window. Any nonzero value shows it, including
// negatives, numeric text and 2^32.
TEST_F(ShowChatTest, DwSizeChoosesShowOrHide) {
    struct Case {
        const char* label;
        void (*set)(CZelVariant&);
        LONG cmdshow;
    };
    const Case cases[] = {
        {"0", [](CZelVariant& v) { v.Child("dwSize")->SetNumber(0); }, SW_HIDE},
        {"missing", [](CZelVariant&) {}, SW_HIDE},
        {"text 0", [](CZelVariant& v) { v.Child("dwSize")->SetString("0"); }, SW_HIDE},
        {"1", [](CZelVariant& v) { v.Child("dwSize")->SetNumber(1); }, SW_SHOW},
        {"-1", [](CZelVariant& v) { v.Child("dwSize")->SetNumber(-1); }, SW_SHOW},
        {"INT_MIN", [](CZelVariant& v) { v.Child("dwSize")->SetNumber(-2147483647 - 1); }, SW_SHOW},
        {"text 12", [](CZelVariant& v) { v.Child("dwSize")->SetString("12"); }, SW_SHOW},
        // 2^32 has no low 32 bits set; it is still not zero.
        {"2^32", [](CZelVariant& v) { v.Child("dwSize")->SetInt64(4294967296LL); }, SW_SHOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Host().calls.clear();
        CZelVariant in;
        c.set(in);
        // The key count is compared afterwards, so OnCommand must not add keys to the message.
        const INT_PTR children = in.GetChildren().GetCount();
        EXPECT_EQ(Call("OnCommand", &in), 0);
        EXPECT_EQ(in.GetChildren().GetCount(), children) << "the message is not changed";
        std::vector<CZelVariant*> requests = Host().InputsOf("ShowWindow");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_STREQ(requests[0]->Child("name")->GetString(), "MainWindow.wndGameTalkView");
        // cmdshow must be sent as VT_I4.
        EXPECT_EQ(requests[0]->Child("cmdshow")->GetType(), VT_I4);
        EXPECT_EQ(requests[0]->Child("cmdshow")->GetInt(), c.cmdshow);
    }
}

// Without any input nothing is requested, whereas a present message lacking dwSize still asks to
// hide.
TEST_F(ShowChatTest, NoInputAsksNothing) {
    EXPECT_EQ(Call("OnCommand"), 0);
    EXPECT_TRUE(Host().calls.empty());
}

// A host without a UI system element: the handler still answers 0.
class ShowChatWithoutHostTest : public lobby_test::LobbyTestHost<UiHostState, ContainerGame_MsgShowChatWindow> {
protected:
    // Registers no elements, so ShowWindow has no target.
    void RegisterHostElements(InProcessLobby&) override {}
};

TEST_F(ShowChatWithoutHostTest, MissingUISystemIsIgnored) {
    CZelVariant in;
    in.Child("dwSize")->SetNumber(1);
    EXPECT_EQ(Call("OnCommand", &in), 0);
}

}  // namespace
