// The host elements the make-room dialog calls: message boxes recorded and
// answered as scripted, the item shop, private settings, the entry-money
// check, the room title filter and the client values.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "host/lobby/tests/LobbyTestHost.h"
#include "lobby/MakeRoomOptionText.h"

namespace lobby_test {
namespace {

// The small lobby with betting amounts that read as money: 100원, 1천만, 1억.
std::string LobbyWithAmounts() {
    // Copies the small lobby and swaps only the first `values="100|1천|1만"` attribute for amounts
    // written as money. If that attribute is missing, the text comes back unchanged.
    std::string text = kSmallLobby;
    const std::string plain = R"(values="100|1천|1만")";
    const size_t at = text.find(plain);
    if (at != std::string::npos) text.replace(at, plain.size(), R"(values="100원|1천만|1억")");
    return text;
}

// Builds the one input variant that both message-box elements read. The parent travels as a
// pointer-sized value, so 0x1234 can be compared on the recorded box later.
CZelVariant BoxInput(LONG type, const char* message, const char* caption, ULONG_PTR parent) {
    CZelVariant in;
    in.Child("type")->SetNumber(type);
    in.Child("message")->SetString(message);
    in.Child("caption")->SetString(caption);
    in.Child("parent")->SetPtr(parent);
    return in;
}

// Each test gets its own temporary directory. TETRAD_REGISTRY points into it before the base SetUp
// runs, so every client value written lands there and is removed in TearDown.
class MakeRoomHostElementsTest : public LobbyTestHost {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array and
        // not a literal.
        char pattern[] = "/tmp/makeroom-elements-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        setenv("TETRAD_REGISTRY", (m_directory + "/registry").c_str(), 1);
        LobbyTestHost::SetUp();
        // Loads the lobby with the money-style betting amounts, which the entry-money check below
        // indexes.
        LoadLobby(LobbyWithAmounts());
    }
    void TearDown() override {
        // The base host goes first; only then is the variable unset and the directory deleted.
        LobbyTestHost::TearDown();
        unsetenv("TETRAD_REGISTRY");
        std::filesystem::remove_all(m_directory);
    }
    // A null name leaves the "name" child out entirely, so a missing name can be told apart from
    // an empty one.
    static LONG SetClientValue(const char* name, const char* value) {
        CZelVariant in;
        if (name != nullptr) in.Child("name")->SetString(name);
        in.Child("value")->SetString(value);
        return Call("ContainerRegistryInfo", "SetClientValue", &in);
    }

    std::string m_directory;
};

TEST_F(MakeRoomHostElementsTest, ClientValuesAreKeptInTheRecordAndUnderTheChannelServersKey) {
    EXPECT_EQ(SetClientValue("FavoriteString", "Friday game"), 0);
    EXPECT_EQ(SetClientValue("CATE_OPTION_1", "GM=0|AM=1|LEM=2|ABM=0|FBR=2|PH=0|"), 0);
    CZelVariant out;
    // GetClientInfo returns 1 and hands back the address of the model's client record as a
    // pointer, not a copy.
    EXPECT_EQ(Call("ContainerRegistryInfo", "GetClientInfo", nullptr, &out), 1);
    auto* info = reinterpret_cast<CZelVariant*>(out.GetPtr());
    ASSERT_EQ(info, &Model().Client().clientInfo);
    EXPECT_STREQ(info->Child("FavoriteString")->GetString(), "Friday game");
    // Where the dialog reads its saved choices: the key of server 11.
    CString saved;
    // The CATE_OPTION_1 value set above is found under server 11, channel 1, the current channel.
    // Server 22 has nothing saved.
    ASSERT_TRUE(ReadSavedChoices(11, 1, saved));
    EXPECT_EQ(saved.str(), "GM=0|AM=1|LEM=2|ABM=0|FBR=2|PH=0|");
    EXPECT_FALSE(ReadSavedChoices(22, 1, saved));

    // A missing name and an empty name both fail the same way.
    EXPECT_EQ(SetClientValue(nullptr, "x"), E_FAIL);
    EXPECT_EQ(SetClientValue("", "x"), E_FAIL);
    // A write the registry refuses is no success, and the record keeps the
    // value it had.
    const std::string blocker = m_directory + "/blocker";
    // A plain file named blocker makes "blocker/registry" impossible to create, so the next
    // registry write must fail.
    FILE* file = fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    fclose(file);
    setenv("TETRAD_REGISTRY", (blocker + "/registry").c_str(), 1);
    EXPECT_EQ(SetClientValue("FavoriteString", "Lost"), E_FAIL);
    EXPECT_STREQ(info->Child("FavoriteString")->GetString(), "Friday game");

    // Once the channel is left, a set fails even with a valid name.
    Model().LeaveChannel();
    EXPECT_EQ(SetClientValue("FavoriteString", "x"), E_FAIL);
    // Dropping the scope leaves no lobby: GetClientInfo then returns 0 and the pointer stays 0.
    m_scope.reset();
    CZelVariant none;
    EXPECT_EQ(Call("ContainerRegistryInfo", "GetClientInfo", nullptr, &none), 0);
    EXPECT_EQ(none.GetPtr(), 0u);
}

TEST_F(MakeRoomHostElementsTest, MessageBoxesAreRecordedAndAnsweredAsScripted) {
    // A type-0 box is answered 1.
    CZelVariant info = BoxInput(0, "IDS_INFO_NOROOMTITLE", "IDS_INFO_CAPTION", 0x1234);
    EXPECT_EQ(Call("ContainerMessageBox", "Create", &info), 1);  // OK
    CZelVariant buy = BoxInput(4, "IDS_PREMIUMHOSTITEM_BUYINFO", "IDS_PREMIUMHOSTITEM_CAPTION", 0);
    EXPECT_EQ(Call("ContainerBuyMessageBox", "Create", &buy), 7);  // no, unless scripted
    // Scripting a yes turns the buy box's answer from 7 into 6.
    Model().Client().buyAnswer = LobbyClientState::kAnswerYes;
    EXPECT_EQ(Call("ContainerBuyMessageBox", "Create", &buy), 6);

    // Every Create call is recorded, both buy boxes included, so there are three.
    const auto& boxes = Model().Client().shownBoxes;
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].type, 0);
    EXPECT_EQ(boxes[0].message, "IDS_INFO_NOROOMTITLE");
    EXPECT_EQ(boxes[0].caption, "IDS_INFO_CAPTION");
    EXPECT_EQ(boxes[0].messageText.str(), ToAnsi("방 제목이 없습니다."));  // the sample string table's
    EXPECT_EQ(boxes[0].parent, 0x1234u);
    EXPECT_FALSE(boxes[0].buy);
    EXPECT_EQ(boxes[1].type, 4);
    EXPECT_TRUE(boxes[1].buy);

    m_scope.reset();  // without a lobby nothing is shown
    EXPECT_EQ(Call("ContainerMessageBox", "Create", &info), 0);
}

TEST_F(MakeRoomHostElementsTest, TheShopOpensAndPrivateSettingsAreKeptByName) {
    // Each call returns 0 and bumps the counter, so two calls give 2.
    EXPECT_EQ(Call("ContainerWebClientBox", "ShowGameItemmallPopup"), 0);
    EXPECT_EQ(Call("ContainerWebClientBox", "ShowGameItemmallPopup"), 0);
    EXPECT_EQ(Model().Client().itemShopOpened, 2);

    CZelVariant setting;
    setting.Child("name")->SetString("CATE_OPTION_1");
    setting.Child("value")->SetString("GM=0|AM=1|LEM=0|ABM=0|FBR=2|PH=0|");
    // The setting is read back under the lowercase name.
    EXPECT_EQ(Call("ContainerPrivateGameSetting", "ModPrivateGameSetting", &setting), 0);
    EXPECT_STREQ(Model().Client().privateGameSettings.Child("cate_option_1")->GetString(),
                 "GM=0|AM=1|LEM=0|ABM=0|FBR=2|PH=0|");
    CZelVariant unnamed;
    unnamed.Child("value")->SetString("x");
    // A setting without a name fails, and so does a call with no input at all.
    EXPECT_EQ(Call("ContainerPrivateGameSetting", "ModPrivateGameSetting", &unnamed), E_FAIL);
    EXPECT_EQ(Call("ContainerPrivateGameSetting", "ModPrivateGameSetting"), E_FAIL);

    m_scope.reset();
    // Without a lobby scope the shop call fails.
    EXPECT_EQ(Call("ContainerWebClientBox", "ShowGameItemmallPopup"), E_FAIL);
}

TEST_F(MakeRoomHostElementsTest, TheEntryMoneyCheckComparesTheUsersMoneyWithTheBettingAmount) {
    // The user has 500만.
    const struct {
        LONG index;
        LONG allowed;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        CZelVariant in;
        in.SetNumber(c.index);
        EXPECT_EQ(Call("ContainerSequenceGameStateEx", "CheckRoomEntryMoney", &in), c.allowed) << c.index;
    }
    // With exactly 1억, index 2 (1억) is allowed, so an equal amount passes. A call with no input
    // answers 0.
    Model().Me()->base.money = 100000000;
    CZelVariant richest;
    richest.SetNumber(2);
    EXPECT_EQ(Call("ContainerSequenceGameStateEx", "CheckRoomEntryMoney", &richest), 1);
    EXPECT_EQ(Call("ContainerSequenceGameStateEx", "CheckRoomEntryMoney"), 0);
}

TEST_F(MakeRoomHostElementsTest, ATitleWithAForbiddenWordBecomesTheSuggestion) {
    // Any title containing this word is to be replaced.
    Model().Client().forbiddenTitleWords.push_back("spam");
    const struct {
        const char* title;
        const char* result;
    } cases[] = {{"friendly game", "friendly game"}, {"buy spam here", "suggested"}, {"", ""}};
    for (const auto& c : cases) {
        // The dialog passes one variant as input and output.
        CZelVariant both;
        both.Child("Text")->SetString(c.title);
        both.Child("RecommandTitle")->SetString("suggested");
        EXPECT_EQ(Call("ContainerTalkMessage", "FilterRoomTitleMsg", &both, &both), 0);
        EXPECT_STREQ(both.Child("Text")->GetString(), c.result) << c.title;
    }
    CZelVariant in;
    // With no output variant and no Text, the filter fails.
    EXPECT_EQ(Call("ContainerTalkMessage", "FilterRoomTitleMsg", &in, nullptr), E_FAIL);
}

}  // namespace
}  // namespace lobby_test
