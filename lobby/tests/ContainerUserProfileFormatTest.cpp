// The profile cards: items of the personal and the game card, the open
// levels for the user, friends and others, the change-nickname link, the
// location or last-connection line, fonts and colours, the keys passed to
// the host, hostile format texts, and a host that answers nothing.
#include <ostream>
#include <string>
#include <vector>

#include "lobby/tests/ProfileTestHost.h"
#include "xmlui/XmlType.h"

namespace profile_test {
namespace {

// "#102030" in 0x00BBGGRR.
constexpr ULONG kValueColor = 0x00302010;

// Builds a detail record with a fixed nickname, name, age, sex, job and last connection, so
// expected items such as "TEXT Kim" or "TEXT Pilot" follow from these defaults; tests vary only
// the ID, the open-level text and the location.
UserDetailRecord Profile(const char* userId, const char* openLevels = "", const char* location = "Seoul") {
    UserDetailRecord record;
    record.userId = userId;
    record.nickname = "Ace";
    record.name = "Kim";
    record.age = "31";
    record.sex = "F";
    record.job = "Pilot";
    record.location = location;
    record.lastConnection = "2024-03-01 21:00";
    record.openLevelCode = openLevels;
    return record;
}

// Builds a base record for the game card. Money defaults to 150000, which the card shows as
// "150000 won". The own-card test varies only the serial.
UserBaseRecord Base(const char* userId, LONG serial, LONGLONG money = 150000) {
    UserBaseRecord record;
    record.userId = userId;
    record.userSerial = serial;
    record.money = money;
    return record;
}

// Reads a child as a string, by default the item's "text". Color below reads a child through
// GetPtr and narrows it to ULONG, so a colour stored as VT_UI4 compares directly with the
// 0x00BBGGRR constants.
std::string Text(CZelVariant* item, const char* key = "text") { return item->Child(key)->GetString(); }
ULONG Color(CZelVariant* item, const char* key = "textcolor") { return static_cast<ULONG>(item->Child(key)->GetPtr()); }

// Probes the keys "0", "1", ... and stops at the first gap, so items 0..14 count as 15. A stray
// key such as "99" or "007" is never counted; the stale-output test relies on this.
int ItemCount(CZelVariant& out) {
    int count = 0;
    while (out.HasChild(std::to_string(count).c_str())) ++count;
    return count;
}

// The items as "TYPE text" in order.
std::vector<std::string> Items(CZelVariant& out) {
    std::vector<std::string> items;
    // Each entry joins the item's "type" and "text" with one space. The spacer's text is a single
    // space, so it reads "TEXT  " with two spaces.
    for (int i = 0; i < ItemCount(out); ++i) items.push_back(Text(out.Child(i), "type") + " " + Text(out.Child(i)));
    return items;
}

// The value shown after a caption, "" when the caption is absent.
std::string ValueAfter(CZelVariant& out, const std::string& caption) {
    // Stops one item early so that i + 1 is always a valid index. The first item whose text
    // matches the caption wins, and a caption in the last item gives "".
    for (int i = 0; i + 1 < ItemCount(out); ++i)
        if (Text(out.Child(i)) == caption) return Text(out.Child(i + 1));
    return "";
}

using UserCardTest = ProfileTestHost;

// The viewer "me" is not "kim77", so this is another user's card with 15 items. After the nickname
// pair and a spacer, captions and values alternate, and the card ends with the location as a link.
TEST_F(UserCardTest, AnotherUsersOpenCardHasEveryLineInOrder) {
    Host().SignIn("me", 1);
    UserDetailRecord record = Profile("kim77", "lOpenName=0|");
    CZelVariant out;
    ASSERT_EQ(CallWith("GetUserFormat", record, out), 0);

    // Index map for the checks below: captions are at 0, 3, 5, ..., 13 and values at 4, 6, ...,
    // 12. The nickname value is at 1, the spacer at 2 and the location link at 14.
    const std::vector<std::string> expected{
        "TEXT Nick", "TEXT Ace",   "TEXT  ",   "TEXT ID",  "TEXT kim77", "TEXT Name",     "TEXT Kim",
        "TEXT Age",  "TEXT 31",    "TEXT Sex", "TEXT F",   "TEXT Job",   "TEXT Pilot",    "TEXT Location",
        "LINK Seoul"};
    EXPECT_EQ(Items(out), expected);
    EXPECT_EQ(out.Child("baseinfo")->Child("linegap")->GetLong(), 6);
    EXPECT_EQ(out.Child("baseinfo")->Child("topmargin")->GetLong(), 2);

    for (int caption : {0, 3, 5, 7, 9, 11, 13}) EXPECT_EQ(Color(out.Child(caption)), 0x00343434u) << caption;
    for (int value : {4, 6, 8, 10, 12}) EXPECT_EQ(Color(out.Child(value)), kValueColor) << value;
    EXPECT_EQ(out.Child(1)->Child("textcolor")->GetType(), VT_UI4);
    EXPECT_EQ(Color(out.Child(1)), 0x00A46210u);  // nickname
    // The spacer is the one item with no colour key at all.
    EXPECT_FALSE(out.Child(2)->HasChild("textcolor"));
    // Every item gets bkmode 1, including the spacer and the link.
    for (int i = 0; i < ItemCount(out); ++i) EXPECT_EQ(out.Child(i)->Child("bkmode")->GetLong(), 1) << i;

    // The location value is a LINK aimed at "#location". It shares the nickname's colour and has
    // its own hover colour.
    CZelVariant* location = out.Child(14);
    EXPECT_EQ(Text(location, "target"), "#location");
    EXPECT_EQ(Color(location), 0x00A46210u);
    EXPECT_EQ(Color(location, "hovercolor"), 0x0007359Cu);

    // Only item 0's font is checked. Each of the three style flags must be present as a VT_I4
    // zero, not absent.
    CZelVariant* font = out.Child(0)->Child("font");
    EXPECT_EQ(font->Child("height")->GetLong(), -16);
    EXPECT_EQ(Text(font, "facename"), "Dotum");
    EXPECT_EQ(font->Child("weight")->GetLong(), 400);
    for (const char* flag : {"italic", "underline", "strikeout"}) {
        EXPECT_EQ(font->Child(flag)->GetType(), VT_I4) << flag;
        EXPECT_EQ(font->Child(flag)->GetLong(), 0) << flag;
    }

    // The record's open-level text reaches the host once, unchanged, as "OpenLv" of SetOpenLevel.
    ASSERT_EQ(Host().CountOf("SetOpenLevel"), 1);
    EXPECT_STREQ(Host().InputsOf("SetOpenLevel")[0]->Child("OpenLv")->GetString(), "lOpenName=0|");
}

// Self signs in as the card's user. Friend and NotAFriend add a friend entry with 1 or 0. NoEntry
// adds no entry.
enum class Viewer { Self, Friend, NotAFriend, NoEntry };

// One level applied to all five private fields; shown says whether their real values appear.
struct PrivacyCase {
    LONG level;
    Viewer viewer;
    bool shown;
};

// Gives gtest readable case names such as "level 2, not a friend". kViewers is indexed by enum
// order, so a new Viewer needs its name added here at the same position.
void PrintTo(const PrivacyCase& c, std::ostream* os) {
    static const char* const kViewers[] = {"self", "friend", "not a friend", "no friend entry"};
    *os << "level " << c.level << ", " << kViewers[static_cast<int>(c.viewer)];
}

class UserCardPrivacy : public ProfileTestHost, public ::testing::WithParamInterface<PrivacyCase> {};

// Every private field at one level, seen by the user, a friend, a user
// whose entry says "not a friend", and a user without an entry.
TEST_P(UserCardPrivacy, ClosedFieldsShowTheUnpublicText) {
    const PrivacyCase& c = GetParam();
    std::string levels;
    // For level 2 this builds
    // "lOpenName=2|lOpenAge=2|lOpenSex=2|lOpenJob=2|lOpenVeldtLocation=2|".
    for (const char* key : {"lOpenName", "lOpenAge", "lOpenSex", "lOpenJob", "lOpenVeldtLocation"})
        levels += std::string(key) + "=" + std::to_string(c.level) + "|";
    // On the own card the record carries no levels, and the same text is given at sign-in instead.
    // The record ID "Kim77" and the sign-in ID "kim77" differ only in ASCII case, yet still count
    // as the same user.
    UserDetailRecord record = Profile("Kim77", c.viewer == Viewer::Self ? "" : levels.c_str());
    if (c.viewer == Viewer::Self)
        Host().SignIn("kim77", 1, levels);
    else
        Host().SignIn("me", 1);
    // The friend entry is keyed by the card's ID exactly as written, "Kim77".
    if (c.viewer == Viewer::Friend) Host().AddFriendEntry("Kim77", 1);
    if (c.viewer == Viewer::NotAFriend) Host().AddFriendEntry("Kim77", 0);

    CZelVariant out;
    ASSERT_EQ(CallWith("GetUserFormat", record, out), 0);
    const std::vector<std::pair<std::string, std::string>> fields{
        {"Name", "Kim"}, {"Age", "31"}, {"Sex", "F"}, {"Job", "Pilot"}, {"Location", "Seoul"}};
    for (const auto& [caption, value] : fields)
        EXPECT_EQ(ValueAfter(out, caption), c.shown ? value : "(private)") << caption;
    // The ID line is never hidden.
    EXPECT_EQ(ValueAfter(out, "ID"), "Kim77");  // whatever the levels

    // The last item is the location value. When hidden, it changes from a LINK with a target to
    // plain TEXT, but the hover colour is still set.
    CZelVariant* location = out.Child(ItemCount(out) - 1);
    EXPECT_EQ(Text(location, "type"), c.shown ? "LINK" : "TEXT");
    EXPECT_EQ(location->HasChild("target"), c.shown);
    EXPECT_EQ(Color(location, "hovercolor"), 0x0007359Cu);

    // Only level 2 consults the friend list. It does so once per private field, five times, and
    // never on the own card; levels 0 and 1 decide without asking the host.
    bool asksFriends = c.level == 2 && c.viewer != Viewer::Self;
    EXPECT_EQ(Host().CountOf("FindFriendUserInfo"), asksFriends ? 5 : 0);
    for (CZelVariant* in : Host().InputsOf("FindFriendUserInfo")) EXPECT_STREQ(in->Child("UID")->GetString(), "Kim77");
    // The own card takes the levels from the user's information.
    EXPECT_EQ(Host().CountOf("SetOpenLevel"), c.viewer == Viewer::Self ? 0 : 1);
}

// Level 0 shows to everyone. Level 1 hides even from the user and friends. Level 2 shows to the
// user and to friends with entry 1, and hides from "not a friend" and from users with no entry.
// Unknown levels 7 and -1 behave like 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, UserCardPrivacy,
    ::testing::Values(PrivacyCase{0, Viewer::NoEntry, true}, PrivacyCase{0, Viewer::Self, true},
                      PrivacyCase{1, Viewer::Friend, false}, PrivacyCase{1, Viewer::Self, false},
                      PrivacyCase{1, Viewer::NoEntry, false}, PrivacyCase{2, Viewer::Self, true},
                      PrivacyCase{2, Viewer::Friend, true}, PrivacyCase{2, Viewer::NotAFriend, false},
                      PrivacyCase{2, Viewer::NoEntry, false}, PrivacyCase{7, Viewer::NoEntry, true},
                      PrivacyCase{-1, Viewer::NoEntry, true}));

struct NickButtonCase {
    const char* signedInAs;  // null: nobody signed in
    LONG sequenceState;
    bool shown;
};

void PrintTo(const NickButtonCase& c, std::ostream* os) {
    *os << "signed in as " << (c.signedInAs != nullptr ? c.signedInAs : "nobody") << ", state " << c.sequenceState;
}

class ChangeNickButton : public ProfileTestHost, public ::testing::WithParamInterface<NickButtonCase> {};

// The change-nickname button appears only on the own card, and only when sequenceState is not 5.
TEST_P(ChangeNickButton, OnlyOnTheOwnCardOutsideState5) {
    const NickButtonCase& c = GetParam();
    if (c.signedInAs != nullptr) Host().SignIn(c.signedInAs, 1);
    Host().sequenceState = c.sequenceState;
    // Korean letters in the ID: letter case is ignored only for ASCII.
    UserDetailRecord record = Profile("\xB1\xE8Kim");
    CZelVariant out;
    ASSERT_EQ(CallWith("GetUserFormat", record, out), 0);

    // Item 3 directly follows the spacer. With the button it is the LINKIMAGE and every later item
    // shifts by one, giving 16 items instead of 15.
    CZelVariant* afterGap = out.Child(3);
    EXPECT_EQ(Text(afterGap, "type") == "LINKIMAGE", c.shown);
    EXPECT_EQ(ItemCount(out), c.shown ? 16 : 15);
    if (!c.shown) return;
    EXPECT_EQ(Text(afterGap, "target"), "#nick");
    EXPECT_EQ(afterGap->Child("yoffset")->GetLong(), -2);
    EXPECT_STREQ(afterGap->Child("image")->Child("path")->GetString(), "skin/btn_profile_changenick.bmp");
    // The image item holds only a target, an offset and an image, and none of the text-item keys.
    for (const char* absent : {"font", "textcolor", "bkmode", "text"}) EXPECT_FALSE(afterGap->HasChild(absent)) << absent;
}

// An ID that differs only in ASCII case shows the button at states 0 and 4, and state 5 hides it.
// A differing non-ASCII byte, another user or nobody signed in also hides it.
INSTANTIATE_TEST_SUITE_P(Viewers, ChangeNickButton,
                         ::testing::Values(NickButtonCase{"\xB1\xE8Kim", 0, true}, NickButtonCase{"\xB1\xE8KIM", 4, true},
                                           NickButtonCase{"\xB1\xE8kim", 5, false},
                                           NickButtonCase{"\xB1\xE9Kim", 0, false},
                                           NickButtonCase{"someone", 0, false}, NickButtonCase{nullptr, 0, false}));

struct PlaceCase {
    const char* location;
    const char* lastConnection;
    // The expected final two items of the card.
    std::vector<std::string> lastItems;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << "location \"" << c.location << "\", last connection \"" << c.lastConnection << "\"";
}

class UserCardPlace : public ProfileTestHost, public ::testing::WithParamInterface<PlaceCase> {};

// Exactly one of the location and last-connection lines ends the card.
TEST_P(UserCardPlace, LocationOrLastConnection) {
    const PlaceCase& c = GetParam();
    Host().SignIn("me", 1);
    UserDetailRecord record = Profile("kim77", "", c.location);
    record.lastConnection = c.lastConnection;
    CZelVariant out;
    ASSERT_EQ(CallWith("GetUserFormat", record, out), 0);
    std::vector<std::string> items = Items(out);
    // The card always has 15 items, because either ending is one caption plus one value.
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(items.end() - 2, items.end()), c.lastItems);
    if (c.lastItems[0] == "TEXT Last seen") {
        // The last-seen value takes the plain value colour, not the link colour.
        EXPECT_EQ(Color(out.Child(14)), kValueColor);
    }
}

// A lower-case "offline" or an empty location gives the last-seen line, reading "never" when there
// is no last connection. "Offline" with a capital stays a location link, so the comparison is
// case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Places, UserCardPlace,
    ::testing::Values(PlaceCase{"offline", "2024-03-01", {"TEXT Last seen", "TEXT 2024-03-01"}},
                      PlaceCase{"", "2024-03-01", {"TEXT Last seen", "TEXT 2024-03-01"}},
                      PlaceCase{"", "", {"TEXT Last seen", "TEXT never"}},
                      PlaceCase{"Offline", "", {"TEXT Location", "LINK Offline"}},
                      PlaceCase{"Busan", "", {"TEXT Location", "LINK Busan"}}));

// Each call lacking a record or an output returns E_FAIL: an empty input, null input and output,
// or a record with a null output. The "baseinfo" layout is still written into out, but no items
// are, and GetMyInfo is never asked.
TEST_F(UserCardTest, WithoutARecordFailsAndWritesOnlyTheLayout) {
    CZelVariant in, out;
    EXPECT_EQ(Call("GetUserFormat", &in, &out), static_cast<LONG>(E_FAIL));
    EXPECT_EQ(Call("GetUserFormat", nullptr, nullptr), static_cast<LONG>(E_FAIL));
    EXPECT_EQ(ItemCount(out), 0);
    EXPECT_EQ(out.Child("baseinfo")->Child("linegap")->GetLong(), 6);
    UserDetailRecord record = Profile("kim77");
    CZelVariant withRecord;
    withRecord.SetPtr(&record);
    EXPECT_EQ(Call("GetUserFormat", &withRecord, nullptr), static_cast<LONG>(E_FAIL));
    EXPECT_EQ(Host().CountOf("GetMyInfo"), 0);
}

// The levels of one card never decide what the next one shows, also when
// the host cannot tell who is signed in.
TEST_F(UserCardTest, LevelsAreReadForEveryCard) {
    // First card: the user's own card, whose level 0 comes from the sign-in.
    Host().SignIn("me", 1, "lOpenName=0|");
    UserDetailRecord own = Profile("me");
    CZelVariant first;
    ASSERT_EQ(CallWith("GetUserFormat", own, first), 0);
    EXPECT_EQ(ValueAfter(first, "Name"), "Kim");

    // The second card must not reuse the first card's levels. The record's level 1 hides the name,
    // and only this card calls SetOpenLevel.
    Host().signedIn = false;
    UserDetailRecord other = Profile("kim77", "lOpenName=1|");
    CZelVariant second;
    ASSERT_EQ(CallWith("GetUserFormat", other, second), 0);
    EXPECT_EQ(ValueAfter(second, "Name"), "(private)");
    EXPECT_EQ(Host().CountOf("SetOpenLevel"), 1);
}

// A user record without an ID is nobody's own card.
TEST_F(UserCardTest, EmptyIdsAreNotTheSameUser) {
    // Both IDs are empty. The card is treated as another user's, so the record's level 1 hides the
    // name and no button is added.
    Host().SignIn("", 1, "lOpenName=0|");
    UserDetailRecord record = Profile("", "lOpenName=1|");
    CZelVariant out;
    ASSERT_EQ(CallWith("GetUserFormat", record, out), 0);
    EXPECT_EQ(ValueAfter(out, "Name"), "(private)");
    EXPECT_EQ(ItemCount(out), 15);  // no change-nickname link
}

// A shorter card written into the output of a longer one leaves none of
// the longer card's items behind; keys that are not item indexes stay.
TEST_F(UserCardTest, ShorterCardRemovesTheEarlierCardsItems) {
    Host().SignIn("me", 1);
    UserDetailRecord own = Profile("me");
    CZelVariant out;
    // "99" lies beyond both cards yet is removed. "007" is not written as a plain index, and
    // "note" is not numeric, so both stay.
    out.Child("99")->SetString("stale");
    out.Child("007")->SetString("kept");
    out.Child("note")->SetString("kept");
    ASSERT_EQ(CallWith("GetUserFormat", own, out), 0);
    ASSERT_EQ(ItemCount(out), 16);
    UserDetailRecord other = Profile("kim77");
    ASSERT_EQ(CallWith("GetUserFormat", other, out), 0);
    EXPECT_EQ(ItemCount(out), 15);
    // Item 15 from the longer own card is gone.
    EXPECT_FALSE(out.HasChild("15"));
    EXPECT_FALSE(out.HasChild("99"));
    EXPECT_TRUE(out.HasChild("007"));
    EXPECT_TRUE(out.HasChild("note"));
}

TEST_F(UserCardTest, FontIsBuiltOnceFromTheFirstConfiguration) {
    Host().config["deffontsize.value"] = "0x10";  // 16 pt: -21.33 px rounds to -21
    UserDetailRecord record = Profile("kim77");
    CZelVariant first, second;
    ASSERT_EQ(CallWith("GetUserFormat", record, first), 0);
    Host().config["deffontsize.value"] = "30";
    Host().config["deffontcolor.value"] = "#FFFFFF";
    ASSERT_EQ(CallWith("GetUserFormat", record, second), 0);
    // Configuration is read once. The size and colour changed after the first card have no effect
    // on the second.
    EXPECT_EQ(Host().CountOf("GetConfigInfo"), 1);
    EXPECT_EQ(second.Child(0)->Child("font")->Child("height")->GetLong(), -21);
    EXPECT_EQ(Color(second.Child(4)), kValueColor);
    CZelVariant* asked = Host().InputsOf("GetConfigInfo")[0];
    // The single request names all three font keys at once.
    for (const char* key : {"DEFFONTNAME.value", "DEFFONTSIZE.value", "DEFFONTCOLOR.value"})
        EXPECT_TRUE(asked->HasChild(key)) << key;
}

TEST_F(UserCardTest, UnknownColourTextGivesNoColour) {
    Host().config["deffontcolor.value"] = "chartreuse-ish";
    UserDetailRecord record = Profile("kim77");
    CZelVariant out;
    ASSERT_EQ(CallWith("GetUserFormat", record, out), 0);
    // An unparseable colour text gives XmlType::NoColor on value items instead of a fallback
    // colour.
    EXPECT_EQ(Color(out.Child(4)), XmlType::NoColor);
}

// ---- game card ----

using GameCardTest = ProfileTestHost;

TEST_F(GameCardTest, AnotherUsersCardHasFourLines) {
    Host().SignIn("me", 1);
    Host().win = 12;
    Host().lose = 5;
    Host().rate = 71;
    Host().allIn = 4;
    Host().golf = 3;
    Host().second = 2;
    Host().third = 1;
    // The sign-in serial 1 differs from 2, so this is another user's card even though the IDs
    // match.
    UserBaseRecord record = Base("me", 2);  // same ID, other serial: not the own card
    CZelVariant out;
    ASSERT_EQ(CallWith("GetGameFormat", record, out), 0);

    const std::vector<std::string> expected{"TEXT Money",  "TEXT 150000 won",    "TEXT Record",     "TEXT 12W 5L (71%)",
                                            "TEXT All-in", "TEXT 4 times",       "TEXT Best hands", "TEXT 3/2/1"};
    EXPECT_EQ(Items(out), expected);
    // The money item's text node keeps both the string "150000 won" and an "amount" child.
    EXPECT_EQ(out.Child(1)->Child("text")->Child("amount")->GetInt64(), 150000);  // the whole money variant
    CZelVariant* base = out.Child("baseinfo");
    // Game-card layout: a VT_UI4 background colour, linegap 2 and no topmargin, where the user
    // card has 6 and 2.
    EXPECT_EQ(base->Child("bkcolor")->GetType(), VT_UI4);
    EXPECT_EQ(Color(base, "bkcolor"), 0x00F0F0F0u);
    EXPECT_EQ(base->Child("linegap")->GetLong(), 2);
    EXPECT_FALSE(base->HasChild("topmargin"));
    for (int i : {0, 2, 4, 6}) EXPECT_EQ(Color(out.Child(i)), 0x00343434u) << i;
    for (int i : {1, 3, 5, 7}) EXPECT_EQ(Color(out.Child(i)), kValueColor) << i;

    // GetMoneyHanText gets cut 2 as VT_I4 and the caller's own record address. The three format
    // calls each get that same address once.
    CZelVariant* money = Host().InputsOf("GetMoneyHanText")[0];
    EXPECT_EQ(money->Child("cut")->GetType(), VT_I4);
    EXPECT_EQ(money->Child("cut")->GetLong(), 2);
    EXPECT_EQ(money->Child("UBI")->GetPtr(), reinterpret_cast<ULONG_PTR>(&record));
    for (const char* method : {"GetScoreFormat", "GetAllInFormat", "GetHistoryFormat"}) {
        ASSERT_EQ(Host().CountOf(method), 1) << method;
        EXPECT_EQ(Host().InputsOf(method)[0]->Child("UBI")->GetPtr(), reinterpret_cast<ULONG_PTR>(&record)) << method;
    }
    // Play time is only asked for on the own card.
    EXPECT_EQ(Host().CountOf("GetPlaytimeString"), 0);
}

TEST_F(GameCardTest, OwnCardAddsThePlayTime) {
    Host().SignIn("someone-else", 42);  // the serial decides, not the ID
    UserBaseRecord record = Base("me", 42);
    CZelVariant out;
    ASSERT_EQ(CallWith("GetGameFormat", record, out), 0);
    // Two more items than another user's card: "Play time" and its value at 8 and 9.
    ASSERT_EQ(ItemCount(out), 10);
    EXPECT_EQ(Text(out.Child(8)), "Play time");
    EXPECT_EQ(Text(out.Child(9)), "3h 20m");
    EXPECT_EQ(Host().InputsOf("GetPlaytimeString")[0]->Child("UBI")->GetPtr(), reinterpret_cast<ULONG_PTR>(&record));

    // Then another user's card in the same output: the play time goes.
    UserBaseRecord other = Base("kim77", 7);
    ASSERT_EQ(CallWith("GetGameFormat", other, out), 0);
    // Writing another user's card into the same output drops items 8 and 9.
    EXPECT_EQ(ItemCount(out), 8);
    EXPECT_FALSE(out.HasChild("9"));
}

TEST_F(GameCardTest, WithoutARecordFails) {
    CZelVariant in, out;
    in.SetNumber(5);
    // A number input is not a record, so the call fails before any host request.
    EXPECT_EQ(Call("GetGameFormat", &in, &out), static_cast<LONG>(E_FAIL));
    EXPECT_EQ(ItemCount(out), 0);
    EXPECT_EQ(Host().CountOf("GetMoneyHanText"), 0);
}

struct HostileCase {
    const char* recordPost;
    const char* allInPost;
    const char* historyPost;
    const char* recordText;
    const char* allInText;
    const char* historyText;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << "\"" << c.recordPost << "\", \"" << c.allInPost << "\", \"" << c.historyPost << "\"";
}

class GameCardHostileFormats : public ProfileTestHost, public ::testing::WithParamInterface<HostileCase> {};

// The "_POST" texts come from string tables: whatever they hold, only the
// given numbers are read and nothing is written beyond the text.
TEST_P(GameCardHostileFormats, FillOnlyIntegerPlaceholders) {
    const HostileCase& c = GetParam();
    Host().strings["IDS_FORMAT_PROFILE_GAME_RECORD_POST"] = c.recordPost;
    Host().strings["IDS_FORMAT_PROFILE_GAME_ALLINCOUNT_POST"] = c.allInPost;
    Host().strings["IDS_FORMAT_PROFILE_GAME_HISTORY_POST"] = c.historyPost;
    Host().win = 7;
    Host().lose = 3;
    Host().rate = 70;
    Host().allIn = 9;
    Host().golf = 1;
    Host().second = 2;
    Host().third = 3;
    UserBaseRecord record = Base("kim77", 7);
    CZelVariant out;
    ASSERT_EQ(CallWith("GetGameFormat", record, out), 0);
    EXPECT_EQ(Text(out.Child(3)), c.recordText);
    EXPECT_EQ(Text(out.Child(5)), c.allInText);
    EXPECT_EQ(Text(out.Child(7)), c.historyText);
}

// "%x/%X/%o" with 7, 3 and 70 gives "7/3/106", since 70 is 106 in octal. "%3c|" with 9 gives two
// spaces and character 9, a tab. Once the given numbers run out, placeholders stay literal, as in
// "7-3-70-%d-%d". %s, %n, %p, %*, %.* and a 99999999 width are left as written. The ll and I64
// prefixes are read.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameCardHostileFormats,
    ::testing::Values(HostileCase{"%s %s %s", "%n%n%n", "%p%x", "%s %s %s", "%n%n%n", "%p1"},
                      HostileCase{"%x/%X/%o", "%3c|", "%#x %#o %d", "7/3/106", "  \t|", "0x1 02 3"},
                      HostileCase{"%d-%d-%d-%d-%d", "%d %d", "%d %s %d %d %d", "7-3-70-%d-%d", "9 %d", "1 %s 2 3 %d"},
                      HostileCase{"%05d|%-4d|%3d", "%lld", "%I64d%%", "00007|3   | 70", "9", "1%"},
                      HostileCase{"%99999999d", "%*d", "%.*s", "%99999999d", "%*d", "%.*s"},
                      HostileCase{"", "plain", "%", "", "plain", "%"}));

// A host that offers none of the elements the card calls: the card still
// comes out, with empty texts and numbers read as 0, and no own-card items.
class ProfileWithoutHost : public ProfileTestHost {
protected:
    // Registers none of the elements the cards call.
    bool WithHostElements() const override { return false; }
};

TEST_F(ProfileWithoutHost, CardsStillComeOutEmpty) {
    UserDetailRecord profile = Profile("kim77", "lOpenName=2|");
    CZelVariant user;
    ASSERT_EQ(CallWith("GetUserFormat", profile, user), 0);
    // No open levels came, so every field reads level 0 and shows.
    EXPECT_EQ(ItemCount(user), 15);
    // Captions come out empty, while record values like "Kim" still show. Colours read NoColor and
    // the font height is 0.
    EXPECT_EQ(Text(user.Child(0)), "");
    EXPECT_EQ(Text(user.Child(6)), "Kim");
    EXPECT_EQ(Text(user.Child(14), "type"), "LINK");
    EXPECT_EQ(Color(user.Child(4)), XmlType::NoColor);
    EXPECT_EQ(user.Child(0)->Child("font")->Child("height")->GetLong(), 0);

    UserBaseRecord base = Base("kim77", 7);
    CZelVariant game;
    ASSERT_EQ(CallWith("GetGameFormat", base, game), 0);
    ASSERT_EQ(ItemCount(game), 8);
    // All eight game texts are empty.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Text(game.Child(i)), "") << i;
}

}  // namespace
}  // namespace profile_test
