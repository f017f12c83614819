// Lobby description files: what the sample lobby holds, how records are
// built from readable attributes, and the clear failures of bad files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "host/lobby/LobbyFile.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/OpenLevelCode.h"
#include "lobby/GameRecordBlock.h"
#include "platform/CodePage.h"

namespace {

const std::string kSampleLobby = std::string(TETRAD_RESOURCE_DIR) + "/lobby.xml";

// The loader takes code-page text, not UTF-8, so the test text is converted first. "test.xml" is
// only the name that error messages start with.
bool LoadUtf8(const std::string& utf8, LobbyModel& model, std::string& error) {
    std::string text = Utf8ToAnsi(utf8);
    return LobbyFile::LoadText(text.data(), text.size(), "test.xml", model, error);
}

// A valid lobby with one spot to change: `body` goes inside LOBBY_INFO.
std::string Lobby(const std::string& body, const std::string& rootAttributes = R"(channel="1")") {
    // Builds a minimal valid lobby: channel 1 with an LEM option, a user "me" and the <ME> that
    // names it. The default root attributes select channel 1, so the current channel exists.
    return "<?xml version=\"1.0\" encoding=\"cp949\"?>\n<LOBBY_INFO " + rootAttributes + ">\n"
           "<CHANNEL csn=\"1\" ssn=\"11\"><OPTION keyword=\"LEM\" values=\"0원|10만\"/></CHANNEL>\n"
           "<USER id=\"me\" serial=\"1\" nick=\"me\"/>\n<ME id=\"me\"/>\n" + body + "</LOBBY_INFO>\n";
}

TEST(LobbyFileTest, SampleLobbyCoversEveryCaseTheListShows) {
    LobbyModel model;
    std::string error;
    ASSERT_TRUE(LobbyFile::Load(kSampleLobby, model, error)) << error;
    EXPECT_GE(model.Channels().size(), 3u);
    EXPECT_GE(model.Rooms().size(), 40u);

    std::set<LONG> states, limits;
    bool locked = false, open = false, full = false, premium = false, unbounded = false;
    for (const RoomRecord& room : model.Rooms()) {
        // Any state outside 0 to 3 is counted as 99. The expected set {0, 1, 2, 3, 99} therefore
        // needs a room in each known state and at least one other.
        states.insert(room.state >= 0 && room.state <= 3 ? room.state : 99);
        locked |= !room.lockText.IsEmpty();
        open |= room.lockText.IsEmpty();
        full |= room.currentUsers == room.maxUsers;
        premium |= room.optionText.Find("PH=1|") >= 0;
        // 0x7FFFFFFF is the seat count a room gets when its max is left out (room 5 in the next
        // test).
        unbounded |= room.maxUsers == 0x7FFFFFFF;
        if (room.channel == 1) {
            CString text = room.optionText;
            int at = text.Find("LEM=");
            // Mid(at + 4) starts just after "LEM=", and atoi stops at the next '|'. So
            // "GM=1|LEM=2|" adds 2.
            limits.insert(std::atoi(text.Mid(at + 4)));
        }
    }
    EXPECT_EQ(states, (std::set<LONG>{0, 1, 2, 3, 99}));
    EXPECT_TRUE(locked && open && full && premium && unbounded);
    const LobbyOptionList* lem = model.FindChannel(1)->FindOptions("LEM");
    ASSERT_NE(lem, nullptr);
    // Distinct limits among channel 1's rooms must equal the number of LEM values the channel
    // offers.
    EXPECT_EQ(limits.size(), lem->values.size()) << "every entry-money limit of channel 1 has a room";
    ASSERT_NE(model.LastRoom(), nullptr);
    // The last room must lie in the lobby's current channel.
    EXPECT_EQ(model.LastRoom()->channel, model.CurrentChannel()->serial);

    std::set<LONG> levels;
    for (const LobbyUser& user : model.Users())
        for (int field = 0; field < OpenLevelCode::kFieldCount; ++field)
            levels.insert(OpenLevelCode::LevelAt(user.detail.openLevelCode, field));
    // The sample must use each level 0, 1 and 2, and no other.
    EXPECT_EQ(levels, (std::set<LONG>{0, 1, 2}));
    ASSERT_NE(model.Me(), nullptr);
    int friends = 0;
    for (const LobbyUser& user : model.Users()) friends += model.IsFriend(user.base.userId) ? 1 : 0;
    EXPECT_GE(friends, 1);
}

TEST(LobbyFileTest, RecordsAreBuiltFromReadableAttributes) {
    LobbyModel model;
    std::string error;
    ASSERT_TRUE(LoadUtf8(Lobby(R"(<USER id="kim" serial="2" nick="김" name="김철수" age="30" location="서울"
            lastconnection="어제" money="1500000000" level="7" playtime="61">
          <OPEN name="2" age="1" job="2"/>
          <RECORD wins="5" losses="3" allin="9" first="1" second="2" third="4"/>
        </USER>
        <ROOM id="4" channel="1" state="1" title="방" max="6" users="2" gm="1" am="2" lem="1" abm="0" fbr="3" ph="1"/>
        <ROOM id="5" channel="1" state="7" title="raw" options="GM=1|AM=x|"/>)"),
                         model, error))
        << error;
    LobbyUser* kim = model.FindUser("KIM");
    ASSERT_NE(kim, nullptr);
    EXPECT_EQ(kim->base.userSerial, 2);
    EXPECT_EQ(kim->detail.userSerial, 2);
    EXPECT_EQ(AnsiToUtf8(kim->detail.name.str()), "김철수");
    EXPECT_EQ(AnsiToUtf8(kim->base.nickname.str()), "김");
    EXPECT_EQ(kim->base.money, 1500000000);
    EXPECT_EQ(kim->base.playSeconds, 61);
    // Each character is one field's level, and unset fields read 0. Here name 2, age 1 and job 2
    // give "21020".
    EXPECT_EQ(kim->detail.openLevelCode, "21020");

    GameRecordBlock block(kim->base.gameRecord);
    EXPECT_EQ(block.FieldsRead(), GameRecordBlock::kFieldCount);
    EXPECT_EQ(block.Wins(), 5);
    EXPECT_EQ(block.Losses(), 3);
    EXPECT_EQ(block.AllInCount(), 9);
    EXPECT_EQ(block.FirstHandCount(), 1);
    EXPECT_EQ(block.SecondHandCount(), 2);
    EXPECT_EQ(block.ThirdHandCount(), 4);
    EXPECT_EQ(block.Number(3), 0);
    // Big-endian: field 6 (wins) is the 4 bytes after 4 + 4 + 8 + 4 + 4.
    EXPECT_EQ(kim->base.gameRecord.Mid(24, 4), CString("\0\0\0\x05", 4));

    // Each lower-case option attribute becomes an upper-case KEY=value| pair. In this order,
    // gm="1" am="2" lem="1" abm="0" fbr="3" ph="1" give the string shown.
    EXPECT_EQ(model.FindRoom(4)->optionText, "GM=1|AM=2|LEM=1|ABM=0|FBR=3|PH=1|");
    // An options attribute is kept as given, including the value "x" that is not a number.
    EXPECT_EQ(model.FindRoom(5)->optionText, "GM=1|AM=x|");
    // No max gives 0x7FFFFFFF seats. State 7 loads even though it lies outside 0 to 3.
    EXPECT_EQ(model.FindRoom(5)->maxUsers, 0x7FFFFFFF);
    EXPECT_EQ(model.FindRoom(5)->state, 7);
}

// An image list names the image that holds its frames; the attribute may
// be left out.
TEST(LobbyFileTest, ImageListsNameTheirImages) {
    LobbyModel model;
    std::string error;
    ASSERT_TRUE(LobbyFile::Load(kSampleLobby, model, error)) << error;
    for (const char* name : {"roomimglist_poker_800", "optionroominfo_poker", "roominfoviewback_poker_800"}) {
        const LobbyImageList* list = model.FindImageList(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->image, name);
    }

    LobbyModel own;
    ASSERT_TRUE(LoadUtf8(Lobby(R"(<IMAGELIST name="a" count="2" image="strip.bmp"/><IMAGELIST name="b" count="1"/>)"),
                         own, error))
        << error;
    EXPECT_EQ(own.FindImageList("a")->image, "strip.bmp");
    // A list without an image attribute gets an empty image name, not an error.
    EXPECT_TRUE(own.FindImageList("b")->image.IsEmpty());
}

struct BadLobby {
    const char* name;
    std::string text;
    // Only needs to occur somewhere within the message.
    const char* expected;  // part of the message
};

class LobbyFileErrorTest : public ::testing::TestWithParam<BadLobby> {};

TEST_P(LobbyFileErrorTest, FailsWithFileLineAndReason) {
    LobbyModel model;
    std::string error;
    EXPECT_FALSE(LoadUtf8(GetParam().text, model, error));
    // Every failure message starts with the name passed to LoadText.
    EXPECT_EQ(error.rfind("test.xml", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// The last argument names each instance after its name field, so a failing case shows as, say,
// Cases/LobbyFileErrorTest.TooLarge.
INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyFileErrorTest,
    ::testing::Values(
        BadLobby{"Malformed", "<LOBBY_INFO channel=\"1\"><ROOM></LOBBY_INFO>", "test.xml:1: malformed XML"},
        BadLobby{"Empty", "", "test.xml"},
        BadLobby{"WrongRoot", "<CONFIG_INFO/>", "the root element is not <LOBBY_INFO>"},
        BadLobby{"UnknownElement", Lobby("<TABLE/>"), "<TABLE>: unknown element"},
        BadLobby{"UnknownAttribute", Lobby(R"(<ROOM id="1" channel="1" state="0" title="t" seats="4"/>)"),
                 "unknown attribute \"seats\""},
        BadLobby{"NotANumber", Lobby(R"(<ROOM id="1" channel="1" state="zero" title="t"/>)"),
                 "attribute \"state\" is not a number"},
        BadLobby{"TrailingText", Lobby(R"(<ROOM id="1" channel="1" state="0" title="t" users="3x"/>)"),
                 "\"users\" is not a number"},
        BadLobby{"TooLarge", Lobby(R"(<ROOM id="1" channel="1" state="0" title="t" max="99999999999"/>)"),
                 "\"max\" is not a number"},
        BadLobby{"MissingTitle", Lobby(R"(<ROOM id="1" channel="1" state="0"/>)"), "\"title\" is missing"},
        BadLobby{"DuplicateRoom",
                 Lobby(R"(<ROOM id="1" channel="1" state="0" title="t"/><ROOM id="1" channel="1" state="0" title="u"/>)"),
                 "a second room 1"},
        BadLobby{"UnknownChannel", Lobby(R"(<ROOM id="1" channel="9" state="0" title="t"/>)"), "no channel 9"},
        BadLobby{"MoreUsersThanSeats", Lobby(R"(<ROOM id="1" channel="1" state="0" title="t" max="2" users="3"/>)"),
                 "users must lie between 0 and the seats"},
        BadLobby{"OptionsTwice", Lobby(R"(<ROOM id="1" channel="1" state="0" title="t" options="GM=0|" gm="1"/>)"),
                 "not both"},
        BadLobby{"UnknownFriend", Lobby("").replace(Lobby("").find("<ME id=\"me\"/>"), 13,
                                                    "<ME id=\"me\"><FRIEND id=\"ghost\"/></ME>"),
                 "no user ghost"},
        BadLobby{"UnknownItem", Lobby("").replace(Lobby("").find("<ME id=\"me\"/>"), 13,
                                                  "<ME id=\"me\"><ITEM name=\"Gold\"/></ME>"),
                 "unknown item Gold"},
        BadLobby{"UnknownLastRoom", Lobby("", R"(channel="1" lastroom="5")"), "no last room 5"},
        BadLobby{"UnknownCurrentChannel", Lobby("", R"(channel="4")"), "no channel 4"},
        BadLobby{"DuplicateUserIgnoringCase", Lobby(R"(<USER id="ME" serial="2" nick="x"/>)"), "a second user ME"},
        BadLobby{"OpenLevelOutOfRange", Lobby(R"(<USER id="x" serial="2" nick="x"><OPEN name="3"/></USER>)"),
                 "\"name\" is not a number from 0 to 2"},
        BadLobby{"ImageKindOutsideList",
                 Lobby(R"(<IMAGELIST name="l" count="4"><KIND type="k" first="2" values="3"/></IMAGELIST>)"),
                 "lie outside the list's 4"},
        BadLobby{"UnknownOptionKeyword",
                 Lobby(R"(<CHANNEL csn="2" ssn="2"><OPTION keyword="XX" values="a"/></CHANNEL>)"),
                 "keyword is not one of"},
        BadLobby{"DefaultOutsideValues",
                 Lobby(R"(<CHANNEL csn="2" ssn="2"><OPTION keyword="FBR" values="a|b" default="2"/></CHANNEL>)"),
                 "default is not an index"},
        BadLobby{"NoSignedInUser",
                 "<LOBBY_INFO channel=\"1\"><CHANNEL csn=\"1\" ssn=\"1\"/></LOBBY_INFO>", "no <ME>"}),
    [](const ::testing::TestParamInfo<BadLobby>& info) { return info.param.name; });

// A missing file gives exactly the path followed by the reason. A zero byte inside the text fails
// with a message that starts with the given name.
TEST(LobbyFileTest, MissingFileAndZeroBytesFailClearly) {
    LobbyModel model;
    std::string error;
    EXPECT_FALSE(LobbyFile::Load("/nonexistent/lobby.xml", model, error));
    EXPECT_EQ(error, "/nonexistent/lobby.xml: the lobby file cannot be read");

    std::string text = Lobby("");
    // std::string("\0", 1) is needed because a plain "\0" read as a C string would insert nothing.
    // The zero byte goes just before <ME.
    text.insert(text.find("<ME"), std::string("\0", 1));
    LobbyModel other;
    EXPECT_FALSE(LobbyFile::LoadText(text.data(), text.size(), "zero.xml", other, error));
    EXPECT_EQ(error.rfind("zero.xml: ", 0), 0u) << error;
}

}  // namespace
