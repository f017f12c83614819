// The make-room dialog's texts: the blank title check, the cut of a long
// favourite title in code page 949, the item picks, and the option text.
#include <gtest/gtest.h>

#include <string>

#include "lobby/MakeRoomOptionText.h"
#include "lobby/RoomTitleText.h"
#include "lobby/ServerRegistryKey.h"

namespace {

TEST(RoomTitleText, BlanksFullWidthBlanksAndTabsAloneMakeABlankTitle) {
    const struct {
        const char* title;
        bool blank;
    } cases[] = {
        {"", true},
        {"\xA1\xA1\xA1\xA1\t", true},
        {"  \t \xA1\xA1", true},
        {"\xA1\xA1x", false},
        {" a ", false},
        // A lone 0xA1 is not a full-width blank, nor is 0xA1 0xA2.
        {"\xA1", false},
        {"\xA1\xA2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsBlankRoomTitle(c.title), c.blank) << c.title;
    EXPECT_TRUE(IsBlankRoomTitle(nullptr));
}

TEST(RoomTitleText, ALongTitleIsCutBeforeADoubleByteCharacterThatWouldNotFit) {
    const struct {
        const char* title;
        const char* cut;
    } cases[] = {
        {"A title of 20 bytes.", "A title of 20 b"},
        {"Short", "Short"},
        {"Fourteen bytes\xB0\xA1", "Fourteen bytes"},
        {"Thirteen byte\xB0\xA1x", "Thirteen byte\xB0\xA1"},
        // Seven characters of two bytes: fourteen bytes, the eighth goes.
        {"\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1",
         "\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1"},
        // A lead byte as the last byte stands alone.
        {"Fourteen byte\xB0", "Fourteen byte\xB0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CutRoomTitle(c.title).str(), c.cut) << c.title;
    EXPECT_EQ(CutRoomTitle(nullptr).str(), "");
}

TEST(RoomTitleText, ItemPicksStayInsideTheList) {
    // The initial title never picks the last of several items.
    for (DWORD tick = 0; tick < 12; ++tick) EXPECT_LT(InitialTitleIndex(tick, 4), 3);
    EXPECT_EQ(InitialTitleIndex(7, 4), 1);
    EXPECT_EQ(InitialTitleIndex(7, 1), 0);
    EXPECT_EQ(InitialTitleIndex(7, 0), -1);
    // The suggestion takes 0 as 1; with one item there is no item 1.
    EXPECT_EQ(SuggestionIndex(8, 4), 1);
    EXPECT_EQ(SuggestionIndex(10, 4), 2);
    EXPECT_EQ(SuggestionIndex(10, 1), -1);
    EXPECT_EQ(SuggestionIndex(10, 0), -1);
    EXPECT_EQ(SuggestionIndex(0xFFFFFFFFu, 3), 1);
}

TEST(MakeRoomOptionText, TheOptionTextListsEveryChoiceWithATrailingBar) {
    MakeRoomChoices choices;
    choices.bettingMoney = 2;
    choices.limitMoney = 1;
    choices.option = 0;
    choices.bettingRule = 3;
    choices.premiumHost = 1;
    EXPECT_EQ(FormatRoomOptionText(choices).str(), "GM=0|AM=2|LEM=1|ABM=0|FBR=3|PH=1|");
    EXPECT_EQ(FormatRoomOptionText(MakeRoomChoices()).str(), "GM=0|AM=0|LEM=0|ABM=0|FBR=0|PH=0|");
    EXPECT_EQ(SavedChoicesName(-5).str(), "CATE_OPTION_-5");
    EXPECT_EQ(ServerRegistryKey(12).str(), "Software\\Tamarin\\Veldt\\12");
}

}  // namespace
