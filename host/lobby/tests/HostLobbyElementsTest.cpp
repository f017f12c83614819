// The host's lobby elements answer the calls of the lobby elements with the
// keys, value types and result conventions those calls rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/LobbyQueries.h"
#include "host/lobby/ContainerRoomListFilter.h"
#include "host/lobby/FindImageFile.h"
#include "host/lobby/tests/LobbyTestHost.h"
#include "lobby/UserBaseRecord.h"

namespace lobby_test {
namespace {

class HostLobbyElementsTest : public LobbyTestHost {
protected:
    // Every test starts from kSmallLobby. Tests that need no lobby reset m_scope.
    void SetUp() override {
        LobbyTestHost::SetUp();
        LoadLobby();
    }
    // Parsed room options as the option parser gives them.
    static CZelVariant Options(const char* text) {
        // The option text goes in as the variant's own string, not as a child. The parsed children
        // come back in out, which is returned by value.
        CZelVariant in, out;
        in.SetString(text);
        EXPECT_EQ(Call("ContainerGameOptionConfig", "ParseGameOption", &in, &out), 0);
        return out;
    }
};

TEST_F(HostLobbyElementsTest, ChannelRecordComesAsValuesAndAsAddress) {
    CZelVariant out;
    // GetCHSInfo answers 1 and gives CSN and SSN children, plus the model's own channel record as
    // the pointer payload of out.
    EXPECT_EQ(Call("ContainerNetworkInfo", "GetCHSInfo", nullptr, &out), 1);
    EXPECT_EQ(out.Child("CSN")->GetLong(), 1);
    EXPECT_EQ(out.Child("SSN")->GetLong(), 11);
    auto* record = reinterpret_cast<CZelVariant*>(out.GetPtr());
    ASSERT_EQ(record, Model().ChannelInfo());
    EXPECT_EQ(record->Child("SSN")->GetLong(), 11);

    // The values follow the selected channel: CSN 2 and SSN 22.
    ASSERT_TRUE(Model().SelectChannel(2));
    CZelVariant second;
    EXPECT_EQ(Call("ContainerNetworkInfo", "GetCHSInfo", nullptr, &second), 1);
    EXPECT_EQ(second.Child("CSN")->GetLong(), 2);
    EXPECT_EQ(second.Child("SSN")->GetLong(), 22);

    m_scope.reset();  // a host without a lobby
    CZelVariant none;
    // Without a lobby, the answer is 0 with a zero pointer payload.
    EXPECT_EQ(Call("ContainerNetworkInfo", "GetCHSInfo", nullptr, &none), 0);
    EXPECT_EQ(none.GetPtr(), 0u);
}

TEST_F(HostLobbyElementsTest, GameServerInformation) {
    CZelVariant out;
    EXPECT_EQ(Call("ContainerNetworkInfo", "GetGLSInfo", nullptr, &out), 0);
    // GRIID_LAST is 12, the room whose address GetGameRoomInfo gives as OLD_RBI below.
    EXPECT_EQ(out.Child("GRIID_LAST")->GetLong(), 12);

    CZelVariant title;
    title.Child("ROOMTITLE")->SetString("new room");
    EXPECT_EQ(Call("ContainerNetworkInfo", "SetGLSInfo", &title), 0);
    CZelVariant unknown;
    unknown.Child("ROOMNAME")->SetString("x");
    // Only keys that GetGLSInfo knows are accepted. An unknown key fails with E_INVALIDARG and is
    // not added.
    EXPECT_EQ(Call("ContainerNetworkInfo", "SetGLSInfo", &unknown), E_INVALIDARG);
    CZelVariant after;
    Call("ContainerNetworkInfo", "GetGLSInfo", nullptr, &after);
    EXPECT_STREQ(after.Child("ROOMTITLE")->GetString(), "new room");
    EXPECT_FALSE(after.HasChild("ROOMNAME"));

    CZelVariant gameRoom;
    EXPECT_EQ(Call("ContainerGameRoomInfo", "GetGameRoomInfo", nullptr, &gameRoom), 0);
    EXPECT_EQ(gameRoom.Child("OLD_RBI")->GetPtr(), reinterpret_cast<ULONG_PTR>(Model().FindRoom(12)));
}

TEST_F(HostLobbyElementsTest, MyInfoAndFriendEntriesAreAddresses) {
    CZelVariant out;
    EXPECT_EQ(Call("ContainerUserInfo", "GetMyInfo", nullptr, &out), 1);
    auto* info = reinterpret_cast<CZelVariant*>(out.GetPtr());
    ASSERT_NE(info, nullptr);
    // UBI carries the address of the model's own base record.
    auto* base = reinterpret_cast<UserBaseRecord*>(info->Child("UBI")->GetPtr());
    ASSERT_EQ(base, &Model().Me()->base);
    EXPECT_EQ(base->userSerial, 7);
    EXPECT_EQ(info->Child("USN")->GetLong(), 7);
    // OpenLevel gives the signed-in user's open flags as numbers.
    EXPECT_EQ(info->Child("OpenLevel")->Child("lOpenName")->GetLong(), 1);
    EXPECT_EQ(info->Child("OpenLevel")->Child("lOpenAge")->GetLong(), 2);
    EXPECT_EQ(info->Child("OpenLevel")->Child("lOpenJob")->GetLong(), 0);

    // Friend IDs match regardless of case, and the entry found keeps the stored spelling "pal".
    for (const char* id : {"pal", "PAL", "Pal"}) {
        CZelVariant in, entry;
        in.Child("UID")->SetString(id);
        EXPECT_EQ(Call("ContainerUserInfo", "FindFriendUserInfo", &in, &entry), 1) << id;
        auto* found = reinterpret_cast<CZelVariant*>(entry.GetPtr());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Child("FRIEND")->GetLong(), 1);
        EXPECT_STREQ(found->Child("UID")->GetString(), "pal");
    }
    // IDs that are not friends, unknown or empty answer 0 with no address. A missing input answers
    // 0 as well.
    for (const char* id : {"other", "nobody", ""}) {
        CZelVariant in, entry;
        in.Child("UID")->SetString(id);
        EXPECT_EQ(Call("ContainerUserInfo", "FindFriendUserInfo", &in, &entry), 0) << id;
        EXPECT_EQ(entry.GetPtr(), 0u);
    }
    CZelVariant noInput;
    EXPECT_EQ(Call("ContainerUserInfo", "FindFriendUserInfo", nullptr, &noInput), 0);
}

TEST_F(HostLobbyElementsTest, LobbyIdentityAndMembershipQueries) {
    LobbyIdentity identity;
    ASSERT_TRUE(GetMyLobbyIdentity(identity));
    EXPECT_EQ(identity.serverSerial, 11);
    EXPECT_EQ(identity.channelSerial, 1);
    EXPECT_EQ(identity.userSerial, 7u);
    EXPECT_EQ(identity.level, 12);
    // The identity joins the channel's data (server 11, channel 1) with the signed-in user's
    // serial 7 and level 12.
    EXPECT_TRUE(identity.reserved.IsEmpty());

    // The first of the five memberships held, in the query's order.
    EXPECT_EQ(std::string(GetMembershipCode()), "VE");  // Verbena before Amaranth
    struct Case {
        std::vector<const char*> items;
        const char* code;
    } cases[] = {{{}, "NR"},
                 {{"Amaranth", "Saffron"}, "SA"},
                 {{"Amaranth"}, "QL"},
                 {{"Sprig", "Juniper"}, "JU"},
                 {{"PremiumHost"}, "NR"}};
    for (const Case& c : cases) {
        std::string lobby = kSmallLobby;
        std::string items;
        for (const char* item : c.items) items += std::string("<ITEM name=\"") + item + "\"/>";
        // The lengths 22 and 23 are those of the two item tags being replaced, so each case's
        // lobby holds exactly the items listed.
        lobby.replace(lobby.find("<ITEM name=\"Verbena\"/>"), 22, "");
        lobby.replace(lobby.find("<ITEM name=\"Amaranth\"/>"), 23, items);
        // Each case reloads the lobby, so no item from an earlier case remains.
        LoadLobby(lobby);
        EXPECT_EQ(std::string(GetMembershipCode()), c.code) << items;
        // HaveItemPremiumHost answers 1 only for the case holding that item alone, and that case
        // still reads NR as its membership code.
        EXPECT_EQ(Call("ContainerItemFormat", "HaveItemPremiumHost"),
                  c.items.size() == 1 && std::string(c.items[0]) == "PremiumHost" ? 1 : 0);
    }

    m_scope.reset();
    LobbyIdentity untouched;
    untouched.level = -5;
    // Without a lobby, the query fails and leaves the caller's struct as it was, so level keeps
    // -5.
    EXPECT_FALSE(GetMyLobbyIdentity(untouched));
    EXPECT_EQ(untouched.level, -5);
    EXPECT_EQ(std::string(GetMembershipCode()), "NR");
}

TEST_F(HostLobbyElementsTest, OptionTextParsesIntoKeywordChildren) {
    CZelVariant options = Options("GM=0|AM=2|LEM=1|ABM=0|FBR=3|PH=1|");
    EXPECT_EQ(options.GetChildren().GetCount(), 6);
    // Whole-number values come back as VT_I4.
    EXPECT_EQ(options.Child("AM")->GetType(), VT_I4);
    EXPECT_EQ(options.Child("AM")->GetLong(), 2);
    EXPECT_EQ(options.Child("PH")->GetLong(), 1);

    struct Case {
        const char* text;
        INT_PTR count;
    } cases[] = {{"", 0},          {"GM=1", 1},       {"GM=1|GM=2|", 1}, {"=3|AM|LEM=|", 1},
                 {"AM=x|FBR=-2|", 2}, {"|||", 0},     {"A=1|B=2|C=3", 3}};
    // Traces: "GM=1|GM=2|" keeps one GM with the value 2. "=3|AM|LEM=|" keeps only LEM, with empty
    // text. "|||" yields only empty pieces, and all are skipped.
    for (const Case& c : cases) EXPECT_EQ(Options(c.text).GetChildren().GetCount(), c.count) << c.text;
    EXPECT_EQ(Options("GM=1|GM=2|").Child("GM")->GetLong(), 2);
    EXPECT_STREQ(Options("AM=x|").Child("AM")->GetString(), "x");
    EXPECT_EQ(Options("FBR=-2|").Child("FBR")->GetLong(), -2);

    // A reused output keeps nothing of its last parse.
    CZelVariant in, out;
    in.SetString("GM=1|AM=2|");
    Call("ContainerGameOptionConfig", "ParseGameOption", &in, &out);
    in.SetString("LEM=3|");
    Call("ContainerGameOptionConfig", "ParseGameOption", &in, &out);
    EXPECT_EQ(out.GetChildren().GetCount(), 1);
}

TEST_F(HostLobbyElementsTest, RoomOptionValuesAreTheChannelsDisplayTexts) {
    struct Case {
        LONG channel;
        const char* keyword;
        const char* options;
        LONG result;
        const char* text;  // UTF-8
    } cases[] = {
        {1, "LEM", "LEM=2|", 0, "500만"},
        {1, "LEM", "LEM=0|", 0, "제한 없음"},
        {1, "AM", "AM=1|", 0, "1천"},
        {2, "LEM", "LEM=1|", 0, "5억"},
        {1, "LEM", "LEM=4|", E_FAIL, ""},   // beyond the list
        {1, "LEM", "LEM=-1|", E_FAIL, ""},
        {1, "LEM", "AM=1|", E_FAIL, ""},    // the room has no such option
        {2, "AM", "AM=0|", E_FAIL, ""},     // the channel has no such option
        {3, "LEM", "LEM=0|", E_FAIL, ""},   // no such channel
    };
    for (const Case& c : cases) {
        CZelVariant in, out;
        // The request names the channel, the option keyword, the room's parsed options and which
        // value to show.
        in.Child("CSN")->SetNumber(c.channel);
        in.Child("OPTION_KEYWORD")->SetString(c.keyword);
        *in.Child("ROOMOPTION") = Options(c.options);
        in.Child("VALUEINDEX")->SetNumber(0);
        // Worked case: channel 1 lists the limits none, 10만, 500만 and 1억, so LEM=2 shows 500만,
        // while LEM=4 lies beyond index 3 and fails. A failure leaves out as empty text.
        EXPECT_EQ(Call("ContainerGameOptionConfig", "GetContainerRoomOptionValue", &in, &out), c.result) << c.options;
        EXPECT_EQ(Utf8(out), c.text) << c.options;
    }
    CZelVariant in, out;
    in.Child("CSN")->SetNumber(1);
    in.Child("OPTION_KEYWORD")->SetString("AM");
    *in.Child("ROOMOPTION") = Options("AM=1|");
    in.Child("VALUEINDEX")->SetNumber(1);
    // Only value index 0 is accepted here; 1 gives E_INVALIDARG.
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetContainerRoomOptionValue", &in, &out), E_INVALIDARG);
    in.RemoveChild("CSN");  // an empty channel serial names no channel
    in.RemoveChild("VALUEINDEX");
    // With VALUEINDEX also removed, the failure comes from the missing channel alone.
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetContainerRoomOptionValue", &in, &out), E_FAIL);
}

TEST_F(HostLobbyElementsTest, LimitIndexIsTheHighestTheMoneyReaches) {
    // Limits of channel 1: none (0), 10만, 500만, 1억.
    struct Case {
        LONGLONG money;
        LONG index;
    } cases[] = {{0, 0}, {99999, 0}, {100000, 1}, {4999999, 1}, {5000000, 2}, {100000000, 3}, {INT64_MAX, 3}};
    // Each boundary is inclusive: 99,999 stays at 0 while 100,000 reaches 1, and INT64_MAX stops
    // at the last index, 3.
    for (const Case& c : cases) {
        Model().Me()->base.money = c.money;
        EXPECT_EQ(Call("ContainerGameOptionConfig", "GetLimitIndexByHaveMoney"), c.index) << c.money;
    }
    ASSERT_TRUE(Model().SelectChannel(2));  // limits 1억, 5억
    Model().Me()->base.money = 99999999;
    // On channel 2, money below the lowest limit (1억) gives -1.
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetLimitIndexByHaveMoney"), -1);
}

TEST_F(HostLobbyElementsTest, SortItemAndPriorities) {
    CZelVariant serial, item;
    serial.SetNumber(1);  // the channel serial itself, not a keyed variant
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetSortItem", &serial, &item), 0);
    // Channel 1's sort item holds a PRIORITY list of three entries, the first of which is 2.
    ASSERT_EQ(item.Child("PRIORITY")->GetChildren().GetCount(), 3);
    EXPECT_EQ(item.Child("PRIORITY")->Child("0")->GetLong(), 2);

    struct Case {
        LONG index;
        LONG priority;
    } cases[] = {{0, 2}, {1, 0}, {2, 1}, {3, 1004}, {-4, 1001}};
    // Indexes 0 to 2 read the PRIORITY list (2, 0, 1). Indexes 3 and -4, outside the list, give
    // 1004 and 1001.
    for (const Case& c : cases) {
        CZelVariant options = Options("GM=0|AM=1|");
        options.Child("INDEX")->SetNumber(c.index);
        *options.Child("SORTRULE") = item;
        // The sort rule travels as a SORTRULE child next to the parsed options and INDEX.
        EXPECT_EQ(Call("ContainerGameOptionConfig", "Index2Priority", &options), c.priority) << c.index;
    }
    CZelVariant unknown, none;
    unknown.SetNumber(7);
    // An unknown channel serial, 7, has no sort item.
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetSortItem", &unknown, &none), E_FAIL);
}

TEST_F(HostLobbyElementsTest, MakeOptionListsAndTitleRestriction) {
    // The lambda builds a fresh request each time, so each assignment to in drops the children of
    // the last request.
    auto request = [](LONG list) {
        CZelVariant in;
        in.Child("IDX_OPTIONLIST")->SetNumber(list);
        in.Child("IDX_VALUE")->SetNumber(0);
        in.Child("CSN")->SetPtr(1);  // the dialog passes the serial as VT_UI4
        return in;
    };
    CZelVariant in = request(0), rule;
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetMakeOptionRule", &in, &rule), 0);
    EXPECT_EQ(rule.GetChildren().GetCount(), 4);
    // List 0 of the make-room dialog has four entries, and entry 3 is 3.
    EXPECT_EQ(rule.Child("3")->GetLong(), 3);

    CZelVariant value;
    in = request(0);
    *in.Child("IDX_OPTION") = *rule.Child("2");
    // Passing entry 2 of that list back as IDX_OPTION gives its display text.
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetMakeOptionValue", &in, &value), 0);
    EXPECT_EQ(Utf8(value), "500만");

    CZelVariant index;
    in = request(4);
    in.Child("VALUE_OPTION")->SetString("quarter");
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetMakeOptionIndex", &in, &index), 0);
    // The text "quarter" is entry 1 of list 4.
    EXPECT_EQ(index.GetLong(), 1);
    in.Child("VALUE_OPTION")->SetString("QUARTER");  // exact text only
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetMakeOptionIndex", &in, &index), E_FAIL);
    // A failed lookup still writes -1 into index.
    EXPECT_EQ(index.GetLong(), -1);

    CZelVariant defaultRule;
    in = request(5);
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetMakeOptionRule", &in, &defaultRule), 0);
    // List 5 exists with 2 as its first entry; list 2 does not exist.
    EXPECT_EQ(defaultRule.Child("0")->GetLong(), 2);
    in = request(2);  // no such list
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetMakeOptionRule", &in, &defaultRule), E_FAIL);

    for (auto [channel, restricted] : {std::pair{1, 0}, {2, 1}, {9, -1}}) {
        CZelVariant serial;
        serial.SetNumber(channel);
        // Channel 1 answers 0, channel 2 answers 1, and the unknown channel 9 answers -1.
        EXPECT_EQ(Call("ContainerGameOptionConfig", "GetRoomTitleRestrict", &serial), restricted) << channel;
    }
}

TEST_F(HostLobbyElementsTest, ImageIndexesAndCounts) {
    // Builds the image-list query for one type and value. index is set to -99 when out stays
    // empty, which tells a failed call apart from an answered -1.
    auto lookup = [](const char* type, CZelVariant value, LONG serverSerial, LONG& index) {
        CZelVariant in, out;
        in.Child("name")->SetString("roomimglist_poker_800");
        in.Child("SSN")->SetNumber(serverSerial);
        in.Child("ImgType")->SetString(type);
        *in.Child("RelativeValue")->Child("0") = value;
        LONG result = Call("ContainerImgListInfo", "GetImgListIndex", &in, &out);
        index = out.GetType() == VT_EMPTY ? -99 : out.GetLong();
        return result;
    };
    auto number = [](LONG n) {
        CZelVariant v;
        v.SetNumber(n);
        return v;
    };
    auto text = [](const char* utf8) {
        CZelVariant v;
        // Limit texts go in after conversion from UTF-8 by Utf8ToAnsi.
        v.SetString(Utf8ToAnsi(utf8).c_str());
        return v;
    };
    struct Case {
        const char* type;
        CZelVariant value;
        LONG result, index;
    } cases[] = {
        {"lroomicon", number(0), 0, 0},    {"lroomicon", number(3), 0, 3},  {"lroomicon", number(4), 0, -1},
        {"lroomicon", number(-1), 0, -1},  {"betrule", number(2), 0, 12},   {"limitmoney", text("500만"), 0, 6},
        {"limitmoney", text("제한 없음"), 0, 4}, {"limitmoney", text("7억"), 0, -1}, {"lastroom", number(0), E_FAIL, -99},
    };
    // Out-of-range room icons (4 and -1) and an unknown limit text still answer 0, with index -1.
    // Only the unknown type lastroom fails, and it leaves out empty.
    for (Case& c : cases) {
        LONG index = 0;
        EXPECT_EQ(lookup(c.type, c.value, 11, index), c.result) << c.type << " " << c.value.GetString();
        EXPECT_EQ(index, c.index) << c.type << " " << c.value.GetString();
    }
    // Limit texts are those of the channel on that server.
    LONG index = 0;
    // Server 22 belongs to channel 2, whose list has 5억, so the same text lookup gives 5 there.
    EXPECT_EQ(lookup("limitmoney", text("5억"), 22, index), 0);
    EXPECT_EQ(index, 5);

    CZelVariant in, count;
    in.Child("name")->SetString("roomimglist_poker_800");
    EXPECT_EQ(Call("ContainerImgListInfo", "GetImgListCount", &in, &count), 0);
    // The list has 20 images; an unknown list name fails.
    EXPECT_EQ(count.GetLong(), 20);
    in.Child("name")->SetString("nowhere");
    EXPECT_EQ(Call("ContainerImgListInfo", "GetImgListCount", &in, &count), E_FAIL);
}

TEST_F(HostLobbyElementsTest, FilterHidesByItsSettingsAndRefusesStrayAddresses) {
    auto filter = [](const void* address) {
        CZelVariant in;
        // The filter takes the room record's address as the pointer payload of its input.
        in.SetPtr(reinterpret_cast<ULONG_PTR>(address));
        return Call("ContainerRoomListFilter", "AddRoomFilter", &in);
    };
    RoomRecord* full = Model().FindRoom(11);    // 4 of 4, open, state 0
    RoomRecord* locked = Model().FindRoom(12);  // locked, state 2
    EXPECT_EQ(filter(full), 0);
    EXPECT_EQ(filter(locked), 0);
    // Each change to the settings takes effect on the next call.
    Model().Filter().hideFull = true;
    EXPECT_EQ(filter(full), ContainerRoomListFilter::kHidden);
    EXPECT_EQ(filter(locked), 0);
    // With only the second flag set, the locked room is hidden.
    Model().Filter() = RoomFilterSettings{false, true, false};
    EXPECT_EQ(filter(locked), ContainerRoomListFilter::kHidden);
    // With the state changed to 9 and only the third flag set, the locked room is hidden, while
    // the full room, in state 0, stays visible.
    locked->state = 9;
    Model().Filter() = RoomFilterSettings{false, false, true};
    EXPECT_EQ(filter(locked), ContainerRoomListFilter::kHidden);
    EXPECT_EQ(filter(full), 0);

    RoomRecord stray;
    // An address that is not a room of the model, a null address and a missing input each give
    // E_INVALIDARG.
    EXPECT_EQ(filter(&stray), E_INVALIDARG);
    EXPECT_EQ(filter(nullptr), E_INVALIDARG);
    EXPECT_EQ(Call("ContainerRoomListFilter", "AddRoomFilter"), E_INVALIDARG);
}

TEST_F(HostLobbyElementsTest, RoomCollectionOfTheCurrentChannel) {
    CZelVariant out;
    EXPECT_EQ(Call("ContainerRoomInfo", "GetRoomInfo", nullptr, &out), 1);
    auto* rooms = reinterpret_cast<CZelVariant*>(out.GetPtr());
    // The answer is the address of the model's live collection: after switching to channel 2, the
    // same pointer shows that channel's single room, 21.
    ASSERT_EQ(rooms, &Model().RoomCollection());
    EXPECT_EQ(rooms->GetChildren().GetCount(), 2);
    // Rooms are keyed by their number as text, each with RIIC holding the room record's address.
    EXPECT_EQ(rooms->Child("12")->Child("RIIC")->GetPtr(), reinterpret_cast<ULONG_PTR>(Model().FindRoom(12)));
    ASSERT_TRUE(Model().SelectChannel(2));
    EXPECT_EQ(rooms->GetChildren().GetCount(), 1);
    EXPECT_TRUE(rooms->HasChild("21"));
}

TEST_F(HostLobbyElementsTest, YesNoAndNumberAnswers) {
    EXPECT_EQ(Call("ContainerSystemMsgBox", "GetForbiddenState"), 0);
    Model().SetForbidden(TRUE);
    EXPECT_EQ(Call("ContainerSystemMsgBox", "GetForbiddenState"), 1);
    EXPECT_EQ(Call("ContainerSequence", "GetCurrentState"), 3);

    // Channel 1 is premium-host but not masters; channel 2 is masters and silgam but not
    // premium-host.
    EXPECT_EQ(Call("ContainerClientInfo", "IsPremiumHostChannel"), 1);
    EXPECT_EQ(Call("ContainerClientInfo", "IsMastersChannel"), 0);
    ASSERT_TRUE(Model().SelectChannel(2));
    EXPECT_EQ(Call("ContainerClientInfo", "IsPremiumHostChannel"), 0);
    EXPECT_EQ(Call("ContainerClientInfo", "IsMastersChannel"), 1);
    EXPECT_EQ(Call("ContainerClientInfo", "IsSilgamChannel"), 1);

    CZelVariant level;
    EXPECT_EQ(Call("ContainerLevelFormat", "GetMyLevel", nullptr, &level), 0);
    // The level comes as a VT_I4 number in out, while the call's own result is 0.
    EXPECT_EQ(level.GetType(), VT_I4);
    EXPECT_EQ(level.GetLong(), 12);

    CZelVariant buttons;
    EXPECT_EQ(Call("ContainerSortOptionButton", "GetSortToggleToIndex", nullptr, &buttons), 0);
    EXPECT_EQ(buttons.Child("1")->GetLong(), 5);  // the title column sorts by title
}

TEST_F(HostLobbyElementsTest, MoneyAndPlayTimeTexts) {
    CZelVariant money;
    EXPECT_EQ(Call("ContainerMoneyFormat", "GetMoney", nullptr, &money), 0);
    // The signed-in user's money comes as a 64-bit VT_I8 value.
    EXPECT_EQ(money.GetType(), VT_I8);
    EXPECT_EQ(money.GetInt64(), 5000000);

    LobbyUser* pal = Model().FindUser("pal");  // 123456789
    struct Case {
        const void* record;
        LONG cut;
        LONG result;
        const char* text;
    } cases[] = {
        {&pal->base, 0, 0, "1억2345만6789원"},
        {&pal->base, 2, 0, "1억2345만원"},
        {&pal->base, 1, 0, "1억원"},
        {nullptr, 2, 0, "500만원"},  // no record: the signed-in user's money
        {&pal->detail, 2, E_INVALIDARG, ""},
    };
    // For 123,456,789 (1억 2345만 6789), cut 0 keeps all units, cut 2 keeps the top two and cut 1
    // keeps only 억. Without UBI, the signed-in user's 5,000,000 gives 500만원.
    for (const Case& c : cases) {
        CZelVariant in, out;
        in.Child("cut")->SetNumber(c.cut);
        // Only the address of a base record is accepted. Pal's detail record gives E_INVALIDARG
        // and empty text.
        if (c.record != nullptr) in.Child("UBI")->SetPtr(c.record);
        EXPECT_EQ(Call("ContainerMoneyFormat", "GetMoneyHanText", &in, &out), c.result) << c.text;
        EXPECT_EQ(Utf8(out), c.text);
    }

    CZelVariant in, out;
    in.Child("UBI")->SetPtr(&Model().Me()->base);  // 3725 seconds
    EXPECT_EQ(Call("ContainerPlaytimeFormat", "GetPlaytimeString", &in, &out), 0);
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds; the seconds are dropped.
    EXPECT_EQ(Utf8(*out.Child("playtime")), "1시간 2분");
    in.Child("UBI")->SetPtr(&pal->base);
    EXPECT_EQ(Call("ContainerPlaytimeFormat", "GetPlaytimeString", &in, &out), 0);
    EXPECT_EQ(Utf8(*out.Child("playtime")), "0분");
    in.Child("UBI")->SetPtr(0x1234);
    // An address that is not a known base record fails with E_INVALIDARG.
    EXPECT_EQ(Call("ContainerPlaytimeFormat", "GetPlaytimeString", &in, &out), E_INVALIDARG);
}

TEST_F(HostLobbyElementsTest, OpenLevelCodesDecodeAndUnreadableDigitsClose) {
    struct Case {
        const char* code;
        LONG name, age, sex, job, location;
    } cases[] = {
        {"01200", 0, 1, 2, 0, 0}, {"22222", 2, 2, 2, 2, 2}, {"0", 0, 1, 1, 1, 1},
        {"", 1, 1, 1, 1, 1},      {"9x0-2", 1, 1, 0, 1, 2},
    };
    // Each of the five code characters sets one flag, in the order name, age, sex, job, location.
    // Characters 0 to 2 give their own value, while missing positions, digits above 2 and
    // non-digits give 1, so "9x0-2" gives 1, 1, 0, 1, 2.
    for (const Case& c : cases) {
        CZelVariant in, out;
        in.Child("OpenLv")->SetString(c.code);
        EXPECT_EQ(Call("ContainerCheckUserOpenLv", "SetOpenLevel", &in, &out), 0);
        EXPECT_EQ(out.Child("lOpenName")->GetLong(), c.name) << c.code;
        EXPECT_EQ(out.Child("lOpenAge")->GetLong(), c.age) << c.code;
        EXPECT_EQ(out.Child("lOpenSex")->GetLong(), c.sex) << c.code;
        EXPECT_EQ(out.Child("lOpenJob")->GetLong(), c.job) << c.code;
        EXPECT_EQ(out.Child("lOpenVeldtLocation")->GetLong(), c.location) << c.code;
    }
}

TEST_F(HostLobbyElementsTest, ImageFileOfTheImageSystem) {
    CZelVariant image;
    image.SetString("btn_profile_changenick.bmp");
    EXPECT_EQ(FindImageFile(&image, &image), 0);  // in and out one variant
    // count is 4 for this file. The name is kept, while the variant's own string becomes a path
    // that contains it.
    EXPECT_EQ(image.Child("count")->GetLong(), 4);
    EXPECT_STREQ(image.Child("name")->GetString(), "btn_profile_changenick.bmp");
    std::string path = image.GetString();
    EXPECT_NE(path.find("btn_profile_changenick.bmp"), std::string::npos) << path;

    CZelVariant unknown, out;
    unknown.SetString("no_such.bmp");
    // An unknown file name is not an error: the answer is 0 with count 0.
    EXPECT_EQ(FindImageFile(&unknown, &out), 0);
    EXPECT_EQ(out.Child("count")->GetLong(), 0);
    CZelVariant empty;
    // An empty variant names no file and fails.
    EXPECT_EQ(FindImageFile(&empty, &out), E_FAIL);
}

TEST_F(HostLobbyElementsTest, WithoutALobbyNothingIsAnsweredAsPresent) {
    m_scope.reset();
    CZelVariant out;
    // Each element keeps its own answer for no lobby: GetMyInfo and GetRoomInfo answer 0, the GLS
    // and money queries answer E_FAIL, and the limit index answers -1.
    EXPECT_EQ(Call("ContainerUserInfo", "GetMyInfo", nullptr, &out), 0);
    EXPECT_EQ(Call("ContainerRoomInfo", "GetRoomInfo", nullptr, &out), 0);
    EXPECT_EQ(Call("ContainerNetworkInfo", "GetGLSInfo", nullptr, &out), E_FAIL);
    EXPECT_EQ(Call("ContainerGameOptionConfig", "GetLimitIndexByHaveMoney"), -1);
    EXPECT_EQ(Call("ContainerItemFormat", "HaveItemVerbena"), 0);
    EXPECT_EQ(Call("ContainerMoneyFormat", "GetMoney", nullptr, &out), E_FAIL);
    CZelVariant room;
    room.SetPtr(0x1000);
    // Without a lobby, the filter gives E_FAIL rather than the E_INVALIDARG that a stray address
    // gets when a lobby is loaded.
    EXPECT_EQ(Call("ContainerRoomListFilter", "AddRoomFilter", &room), E_FAIL);
}

}  // namespace
}  // namespace lobby_test
