// The room information panel: every method's items, the state table, the
// minimum option counts, the keys passed to the host, the fonts, images
// and texts of the shared framework, and the last room's entry money.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "lobby/ContainerRoomInfoFormat.h"
#include "lobby/RoomRecord.h"
#include "lobby/tests/LobbyTestHost.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlStringTSystem.h"

namespace roominfo_test {
namespace {

using lobby_test::ParsePairs;

// What the panel's own stand-ins answer, besides the shared state.
struct PanelHostState : lobby_test::LobbyHostState {
    PanelHostState() {
        // Font defaults that the panel reads through GetConfigInfo. The option-line test expects
        // facename "Gulim" from this table and a font height of -12 for size 9.
        config = {{"deffontname.value", "Gulim"}, {"deffontsize.value", "9"}, {"deffontcolor.value", "#000000"}};
    }

    // Display values by "KEYWORD=value"; a value without an entry shows as
    // it is.
    std::map<std::string, std::string> optionValues{{"AM=3", "3,000"}, {"LEM=2", "1\xBE\xEF" "5\xC3\xB5\xB8\xB8"}};
    // Frame counts by image-list name. A name missing here makes GetImgListCount fail. The option
    // list's 4 is the icon "count". The background's 6 gives "count" 6 and the reset frame 5.
    std::map<std::string, LONG> imageCounts{{"optionroominfo_poker", 4}, {"roominfoviewback_poker_800", 6}};
    // Not owned. Tests point it at a RoomRecord local to the test body, and GetGameRoomInfo hands
    // it out only while it is non-null.
    const RoomRecord* oldRoom = nullptr;

    static PanelHostState& Get() {
        static PanelHostState state;
        return state;
    }
};

PanelHostState& Host() { return PanelHostState::Get(); }

class ContainerGameOptionConfig : public ActionElementImpl<ContainerGameOptionConfig> {
public:
    static constexpr const char* kElementName = "ContainerGameOptionConfig";
    ContainerGameOptionConfig() {
        RegisterMethod("ParseGameOption", &ContainerGameOptionConfig::ParseGameOption);
        RegisterMethod("GetContainerRoomOptionValue", &ContainerGameOptionConfig::GetContainerRoomOptionValue);
    }
    // Splits the option string into keyword children with ParsePairs. Fails only when the input or
    // the output is null.
    LONG ParseGameOption(CZelVariant* in, CZelVariant* out) {
        Host().Record("ParseGameOption", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        ParsePairs(in->GetString(), out);
        return 0;
    }
    // Reads through a copy, leaving the caller's variant as it was. Example: keyword "AM" with
    // ROOMOPTION/AM "3" finds "AM=3" and answers "3,000". Keyword "GM" with "1" has no entry and
    // answers "1" unchanged.
    LONG GetContainerRoomOptionValue(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetContainerRoomOptionValue", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        CZelVariant copy = *in;
        std::string keyword = copy.Child("OPTION_KEYWORD")->GetString();
        std::string value = copy.Child("ROOMOPTION")->Child(keyword.c_str())->GetString();
        auto found = Host().optionValues.find(keyword + "=" + value);
        out->SetString(found != Host().optionValues.end() ? found->second.c_str() : value.c_str());
        return 0;
    }
};

// Frame indexes: a base per image kind plus the value that selects it.
class ContainerImgListInfo : public ActionElementImpl<ContainerImgListInfo> {
public:
    static constexpr const char* kElementName = "ContainerImgListInfo";
    ContainerImgListInfo() {
        RegisterMethod("GetImgListCount", &ContainerImgListInfo::GetImgListCount);
        RegisterMethod("GetImgListIndex", &ContainerImgListInfo::GetImgListIndex);
    }
    // Answers the count stored for the input's "name". An unknown name returns E_FAIL and leaves
    // the output untouched; the frameless-background test relies on this.
    LONG GetImgListCount(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetImgListCount", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        auto found = Host().imageCounts.find(CZelVariant(*in).Child("name")->GetString());
        if (found == Host().imageCounts.end()) return E_FAIL;
        out->SetNumber(found->second);
        return 0;
    }
    // The index is a base of 10 for ImgType "state" and 20 for any other type, plus
    // RelativeValue/0. Only the upper end is clamped, at 0x7FFFFFFF. Examples: betrule 3 gives 23,
    // state 2 gives 12, betrule -1 gives 19.
    LONG GetImgListIndex(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetImgListIndex", in);
        if (in == nullptr || out == nullptr) return E_FAIL;
        CZelVariant copy = *in;
        // Any ImgType other than "state", "betrule" included, takes base 20.
        LONGLONG base = std::string(copy.Child("ImgType")->GetString()) == "state" ? 10 : 20;
        LONGLONG index = base + copy.Child("RelativeValue")->Child("0")->GetLong();
        // RelativeValue 4294967298 is 2^32+2. The sum exceeds the clamp and yields 0x7FFFFFFF,
        // where cutting it to 32 bits would have given 22.
        out->SetNumber(static_cast<LONG>(std::min<LONGLONG>(index, 0x7FFFFFFF)));
        return 0;
    }
};

class ContainerGameRoomInfo : public ActionElementImpl<ContainerGameRoomInfo> {
public:
    static constexpr const char* kElementName = "ContainerGameRoomInfo";
    ContainerGameRoomInfo() { RegisterMethod("GetGameRoomInfo", &ContainerGameRoomInfo::GetGameRoomInfo); }
    // The input is only recorded and may be null. GRIID is always 77, and OLD_RBI appears only
    // when a last room is set, which is how GetOldRoomEntryMoney sees that there is no last room.
    LONG GetGameRoomInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetGameRoomInfo", in);
        if (out == nullptr) return E_FAIL;
        out->Child("GRIID")->SetNumber(77);
        if (Host().oldRoom != nullptr) out->Child("OLD_RBI")->SetPtr(Host().oldRoom);
        return 0;
    }
};

// Four pairs, the count that GetOption1, GetOption2 and the invitation need. GetRoomState needs
// only the first three.
const char* const kFourOptions = "GM=1|AM=3|LEM=2|FBR=1|";

class RoomInfoTest : public lobby_test::LobbyTestHost<PanelHostState, ::ContainerRoomInfoFormat> {
protected:
    void RegisterHostElements(InProcessLobby& lobby) override {
        lobby.Register<ContainerGameOptionConfig, ContainerImgListInfo, lobby_test::ContainerNetworkInfo,
                       ContainerGameRoomInfo, lobby_test::ContainerXmlConfigSystem>();
    }
    // The base SetUp runs first. The four description texts are keyed by the names the description
    // table resolves. The image is registered under the panel's own option-image name, so icon
    // paths resolve to the file.
    void SetUp() override {
        LobbyTestHost::SetUp();
        // The shared framework: the description texts and one named image.
        XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
        strings->SetString("IDS_OPTION_DESCRIPTION_FREE", "Free betting");
        strings->SetString("IDS_OPTION_DESCRIPTION_1QUARTER", "Quarter");
        strings->SetString("IDS_OPTION_DESCRIPTION_1HALF", "Half");
        strings->SetString("IDS_OPTION_DESCRIPTION_2HALF", "Double half");
        XmlImageSystem::ImagePtr image(new XmlImageInfo);
        image->m_name = ::ContainerRoomInfoFormat::kOptionImageFile;
        image->m_file = "skin/roominfo/options.bmp";
        XmlImageSystem::GetInstance()->AddImage(image);
    }
    // The three framework singletons are released after the base teardown. SetUp registers the
    // texts and the image again for each test.
    void TearDown() override {
        LobbyTestHost::TearDown();
        XmlStringTSystem::Release();
        XmlImageSystem::Release();
        XmlScriptSystem::Release();
    }

    // Writes CSN and SSN into the host's channel info and then calls OnAssignRoomInfo. Later
    // option-value lookups carry the CSN and image-index lookups carry the SSN; without this call
    // both go out empty.
    static void AssignChannel(LONG channelSerial, LONG serverSerial) {
        Host().channelInfo.Child("CSN")->SetNumber(channelSerial);
        Host().channelInfo.Child("SSN")->SetNumber(serverSerial);
        EXPECT_EQ(Call("OnAssignRoomInfo", nullptr, nullptr), 0);
    }
    // Every record has roomId 5 and the same title. An empty lock is the unlocked case, and "pw"
    // stands for any lock text.
    static RoomRecord Room(LONG state, const char* options = kFourOptions, const char* lock = "") {
        RoomRecord room;
        room.roomId = 5;
        room.state = state;
        room.title = "Friday \xB0\xD4\xC0\xD3";
        room.lockText = lock;
        room.optionText = options;
        return room;
    }
    static std::string Text(CZelVariant* item, const char* key) { return item->Child(key)->GetString(); }
    static LONG Number(CZelVariant* item, const char* key) { return item->Child(key)->GetLong(); }
    // The colour comes back as a pointer-typed value and is narrowed to ULONG for comparison.
    static ULONG Color(CZelVariant* item) { return static_cast<ULONG>(item->Child("textcolor")->GetPtr()); }
    // Resolves the option image by literal name. It matches the icon paths only while that literal
    // equals kOptionImageFile.
    static std::string ImagePath() { return XmlImageSystem::GetInstance()->GetImagePath("option_roominfo.bmp").str(); }
};

// ---- state and title ----

struct StateCase {
    LONG state;
    const char* lock;
    LONG stateex;
    LONG enable;
    ULONG titleColor;
};

// Gives each parameter a readable label in gtest failure output instead of raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << "state " << c.state << ", lock \"" << c.lock << "\""; }

class RoomInfoState : public RoomInfoTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(RoomInfoState, FlagsAndTitleColour) {
    const StateCase& c = GetParam();
    RoomRecord room = Room(c.state, kFourOptions, c.lock);
    CZelVariant state;
    ASSERT_EQ(CallWith("GetRoomState", room, state), 0);
    EXPECT_EQ(Number(&state, "state"), c.state);
    EXPECT_EQ(Number(&state, "stateex"), c.stateex);
    EXPECT_EQ(Number(&state, "enable"), c.enable);
    // All three state fields must be 32-bit integers, not merely equal in value.
    for (const char* key : {"state", "stateex", "enable"}) EXPECT_EQ(state.Child(key)->GetType(), VT_I4) << key;

    CZelVariant title;
    ASSERT_EQ(CallWith("GetRoomTitle", room, title), 0);
    CZelVariant* item = title.Child("0");
    EXPECT_EQ(Text(item, "type"), "TEXT");
    EXPECT_EQ(Text(item, "text"), "Friday \xB0\xD4\xC0\xD3");
    // The title colour is stored as an unsigned 32-bit value.
    EXPECT_EQ(item->Child("textcolor")->GetType(), VT_UI4);
    EXPECT_EQ(Color(item), c.titleColor);
    EXPECT_EQ(Number(item, "bkmode"), 1);
    EXPECT_EQ(Number(item->Child("font"), "weight"), 400);
}

// Traced from the table, stateex is 1 for a lock in states 0 and 1, and 2 plus 1 for a lock in
// state 2. States 3, 9 and -1 give stateex 0 and enable 0. Titles are 0x00FFFFFF for states 0 and
// 1 and 0x00323232 for all others.
INSTANTIATE_TEST_SUITE_P(States, RoomInfoState,
                         ::testing::Values(StateCase{0, "", 0, 1, 0x00FFFFFF}, StateCase{0, "pw", 1, 1, 0x00FFFFFF},
                                           StateCase{1, "", 0, 1, 0x00FFFFFF}, StateCase{1, "pw", 1, 1, 0x00FFFFFF},
                                           StateCase{2, "", 2, 1, 0x00323232}, StateCase{2, "pw", 3, 1, 0x00323232},
                                           StateCase{3, "", 0, 0, 0x00323232}, StateCase{3, "pw", 0, 0, 0x00323232},
                                           StateCase{9, "", 0, 0, 0x00323232}, StateCase{-1, "pw", 0, 0, 0x00323232}));

// With only two pairs GetRoomState fails and writes nothing, yet the title still renders. State 3
// would otherwise give 0x00323232, so the test expects white when the state can't be read.
TEST_F(RoomInfoTest, TitleOfARoomWithTooFewOptionsIsWhite) {
    RoomRecord room = Room(3, "GM=1|AM=3|");
    CZelVariant state, title;
    EXPECT_EQ(CallWith("GetRoomState", room, state), static_cast<LONG>(E_FAIL));
    EXPECT_TRUE(state.GetChildren().IsEmpty());
    ASSERT_EQ(CallWith("GetRoomTitle", room, title), 0);
    EXPECT_EQ(Color(title.Child("0")), 0x00FFFFFFu);
}

// ---- records and option counts ----

struct CountCase {
    const char* method;
    const char* options;
    LONG result;
    bool writes;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.method << " with \"" << c.options << "\""; }

class RoomInfoOptionCounts : public RoomInfoTest, public ::testing::WithParamInterface<CountCase> {};

// Each case checks the return code and whether any child was written, independently.
TEST_P(RoomInfoOptionCounts, MinimumOptionsPerMethod) {
    const CountCase& c = GetParam();
    RoomRecord room = Room(0, c.options);
    CZelVariant out;
    EXPECT_EQ(CallWith(c.method, room, out), c.result);
    EXPECT_EQ(!out.GetChildren().IsEmpty(), c.writes);
}

// GetOption3 with three pairs returns success but writes nothing, unlike GetOption1 and
// GetOption2, which fail. GetOptionDescription needs just an FBR pair, and an empty string
// succeeds with no output.
INSTANTIATE_TEST_SUITE_P(
    Methods, RoomInfoOptionCounts,
    ::testing::Values(CountCase{"GetRoomState", "GM=1|AM=3|LEM=2|", 0, true},
                      CountCase{"GetRoomState", "GM=1|AM=3|", static_cast<LONG>(E_FAIL), false},
                      CountCase{"GetOption1", kFourOptions, 0, true},
                      CountCase{"GetOption1", "GM=1|AM=3|LEM=2|", static_cast<LONG>(E_FAIL), false},
                      CountCase{"GetOption2", kFourOptions, 0, true},
                      CountCase{"GetOption2", "GM=1|AM=3|LEM=2|", static_cast<LONG>(E_FAIL), false},
                      CountCase{"GetOption3", kFourOptions, 0, true},
                      CountCase{"GetOption3", "GM=1|AM=3|LEM=2|", 0, false},
                      CountCase{"GetOptionDescription", "FBR=2|", 0, true},
                      CountCase{"GetOptionDescription", "", 0, false}));

// Every method that reads a record fails without one and writes nothing;
// the input is only read.
TEST_F(RoomInfoTest, MethodsNeedingARecordFailWithoutOne) {
    // Each method is tried with a plain number instead of a record pointer, with a null input, and
    // with a valid record but a null output. All three must fail, and neither variant may gain
    // children.
    for (const char* method : {"GetRoomTitle", "GetRoomState", "GetOption1", "GetOption2", "GetOption3",
                               "GetOptionDescription", "GetBackground"}) {
        CZelVariant in, out;
        in.SetNumber(12);
        EXPECT_EQ(Call(method, &in, &out), static_cast<LONG>(E_FAIL)) << method;
        EXPECT_EQ(Call(method, nullptr, &out), static_cast<LONG>(E_FAIL)) << method;
        EXPECT_TRUE(out.GetChildren().IsEmpty()) << method;
        EXPECT_TRUE(in.GetChildren().IsEmpty()) << method;
        RoomRecord room = Room(0);
        CZelVariant withRecord;
        withRecord.SetPtr(&room);
        EXPECT_EQ(Call(method, &withRecord, nullptr), static_cast<LONG>(E_FAIL)) << method;
    }
}

// ---- option lines ----

TEST_F(RoomInfoTest, OptionLinesShowTheHostsValuesInBold) {
    // Channel 31 and server 8 are assigned so the test can check they reach the host.
    AssignChannel(31, 8);
    RoomRecord room = Room(0);
    CZelVariant amount, limit;
    ASSERT_EQ(CallWith("GetOption1", room, amount), 0);
    ASSERT_EQ(CallWith("GetOption2", room, limit), 0);
    EXPECT_EQ(Text(amount.Child("0"), "text"), "3,000");
    EXPECT_EQ(Text(limit.Child("0"), "text"), "1\xBE\xEF" "5\xC3\xB5\xB8\xB8");
    for (CZelVariant* line : {amount.Child("0"), limit.Child("0")}) {
        EXPECT_EQ(Text(line, "type"), "TEXT");
        EXPECT_EQ(Color(line), 0x00B75F2Cu);
        EXPECT_EQ(Number(line, "bkmode"), 1);
        EXPECT_EQ(Number(line, "hcenter"), 1);
        CZelVariant* font = line->Child("font");
        EXPECT_EQ(Number(font, "weight"), 700);
        EXPECT_EQ(Number(font, "height"), -12);
        EXPECT_EQ(Text(font, "facename"), "Gulim");
    }
    // One lookup per line, AM for GetOption1 and then LEM for GetOption2. Each carries all four
    // parsed pairs, including FBR, which neither line shows.
    std::vector<CZelVariant*> asked = Host().InputsOf("GetContainerRoomOptionValue");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_STREQ(asked[0]->Child("OPTION_KEYWORD")->GetString(), "AM");
    EXPECT_STREQ(asked[1]->Child("OPTION_KEYWORD")->GetString(), "LEM");
    for (CZelVariant* in : asked) {
        EXPECT_EQ(in->Child("CSN")->GetLong(), 31);
        EXPECT_EQ(in->Child("ROOMOPTION")->GetChildren().GetCount(), 4);
        EXPECT_STREQ(in->Child("ROOMOPTION")->Child("FBR")->GetString(), "1");
    }
    // One font fetch for the element's life.
    ASSERT_EQ(CallWith("GetOption1", room, amount), 0);
    EXPECT_EQ(Host().CountOf("GetConfigInfo"), 1);
}

// No AssignChannel here, so CSN and SSN reach the host as empty variants rather than as zero.
TEST_F(RoomInfoTest, BeforeTheChannelIsAssignedLookupsGoOutEmpty) {
    RoomRecord room = Room(0);
    CZelVariant amount, icon;
    ASSERT_EQ(CallWith("GetOption1", room, amount), 0);
    ASSERT_EQ(CallWith("GetOption3", room, icon), 0);
    EXPECT_EQ(Host().InputsOf("GetContainerRoomOptionValue")[0]->Child("CSN")->GetType(), VT_EMPTY);
    EXPECT_EQ(Host().InputsOf("GetImgListIndex")[0]->Child("SSN")->GetType(), VT_EMPTY);
}

// FBR 3 with the non-state base 20 gives index 23. Count 4 comes from imageCounts for
// optionroominfo_poker, and the rectangle 0,16,40,32 does not depend on the rule.
TEST_F(RoomInfoTest, BetRuleIconComesFromTheOptionImageList) {
    AssignChannel(31, 8);
    RoomRecord room = Room(0, "GM=1|AM=3|LEM=2|FBR=3|");
    CZelVariant out;
    ASSERT_EQ(CallWith("GetOption3", room, out), 0);
    CZelVariant* icon = out.Child("0");
    EXPECT_EQ(Text(icon, "type"), "IMAGE");
    EXPECT_EQ(Text(icon, "image"), ImagePath());
    // Guards against the panel passing the bare image name when a registered path exists.
    EXPECT_NE(Text(icon, "image"), "option_roominfo.bmp");
    EXPECT_EQ(Number(icon, "count"), 4);
    EXPECT_EQ(Number(icon, "index"), 23);
    EXPECT_EQ(Number(icon, "icon_option_left"), 0);
    EXPECT_EQ(Number(icon, "icon_option_top"), 16);
    EXPECT_EQ(Number(icon, "icon_option_right"), 40);
    EXPECT_EQ(Number(icon, "icon_option_bottom"), 32);

    CZelVariant* asked = Host().InputsOf("GetImgListIndex")[0];
    EXPECT_STREQ(asked->Child("name")->GetString(), "optionroominfo_poker");
    EXPECT_EQ(asked->Child("SSN")->GetLong(), 8);
    EXPECT_STREQ(asked->Child("ImgType")->GetString(), "betrule");
    // The rule value reaches the host as the option's string "3", not as a number.
    EXPECT_STREQ(asked->Child("RelativeValue")->Child("0")->GetString(), "3");
    EXPECT_STREQ(Host().InputsOf("GetImgListCount")[0]->Child("name")->GetString(), "optionroominfo_poker");
}

struct RuleCase {
    const char* fbr;
    LONG index;
    const char* text;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << "FBR \"" << c.fbr << "\""; }

class RoomInfoDescription : public RoomInfoTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RoomInfoDescription, DescribesTheBettingRule) {
    const RuleCase& c = GetParam();
    // Only GM and FBR are given, showing the description needs nothing beyond the rule.
    std::string options = std::string("GM=1|FBR=") + c.fbr + "|";
    RoomRecord room = Room(0, options.c_str());
    CZelVariant out;
    ASSERT_EQ(CallWith("GetOptionDescription", room, out), 0);
    CZelVariant* line = out.Child("0");
    CZelVariant* icon = line->Child("0");
    EXPECT_EQ(Text(icon, "type"), "IMAGE");
    EXPECT_EQ(Text(icon, "image"), ImagePath());
    EXPECT_EQ(Number(icon, "count"), 4);
    EXPECT_EQ(Number(icon, "index"), c.index);
    CZelVariant* text = line->Child("1");
    EXPECT_EQ(Text(text, "type"), "TEXT");
    EXPECT_EQ(Text(text, "text"), c.text);
    EXPECT_EQ(Color(text), 0x00757474u);
    EXPECT_EQ(Number(text, "bkmode"), 1);
    EXPECT_EQ(Number(text, "yoffset"), 3);
    EXPECT_EQ(Number(text->Child("font"), "weight"), 400);
}

// The index is always 20 plus the rule. Rules with no description text, 7 and -1, leave only the
// leading space. The 64-bit value lands on the clamp rather than wrapping to rule 2.
INSTANTIATE_TEST_SUITE_P(Rules, RoomInfoDescription,
                         ::testing::Values(RuleCase{"0", 20, " Free betting"}, RuleCase{"1", 21, " Quarter"},
                                           RuleCase{"2", 22, " Half"}, RuleCase{"3", 23, " Double half"},
                                           RuleCase{"7", 27, " "}, RuleCase{"-1", 19, " "},
                                           // Read in 64 bits: not rule 2.
                                           RuleCase{"4294967298", 0x7FFFFFFF, " "}));

// ---- invitation ----

TEST_F(RoomInfoTest, InvitationCarriesTheBettingAmount) {
    // The message is "<RI>", a fixed two-byte prefix, then the host's display value for AM. The
    // lookup carries the assigned CSN.
    AssignChannel(31, 8);
    CZelVariant in, out;
    in.Child("option")->SetString(kFourOptions);
    ASSERT_EQ(Call("GetInviteRoomInfoString", &in, &out), 0);
    EXPECT_STREQ(out.Child("message")->GetString(), "<RI>\xBB\xE6" "3,000");
    EXPECT_EQ(Host().InputsOf("GetContainerRoomOptionValue")[0]->Child("CSN")->GetLong(), 31);

    // The amount is data: a "%s" in it is shown, not interpreted.
    Host().optionValues["AM=3"] = "%s%n";
    // The message must hold the characters exactly, so the amount is never used as a format
    // string.
    ASSERT_EQ(Call("GetInviteRoomInfoString", &in, &out), 0);
    EXPECT_STREQ(out.Child("message")->GetString(), "<RI>\xBB\xE6%s%n");
}

// Three pairs, an input with no "option" child, and a null input all fail. No message is written,
// and reading the empty input adds no children to it.
TEST_F(RoomInfoTest, InvitationNeedsFourOptions) {
    CZelVariant few, none, out;
    few.Child("option")->SetString("GM=1|AM=3|LEM=2|");
    EXPECT_EQ(Call("GetInviteRoomInfoString", &few, &out), static_cast<LONG>(E_FAIL));
    EXPECT_EQ(Call("GetInviteRoomInfoString", &none, &out), static_cast<LONG>(E_FAIL));
    EXPECT_EQ(Call("GetInviteRoomInfoString", nullptr, &out), static_cast<LONG>(E_FAIL));
    EXPECT_FALSE(out.HasChild("message"));
    EXPECT_TRUE(none.GetChildren().IsEmpty());
}

// ---- background ----

TEST_F(RoomInfoTest, BackgroundResetSelectsTheLastFrameWithoutARecord) {
    // With RESET and no record, the panel picks the last frame, 6-1=5, without asking for an
    // index. No image is registered under that name, so it comes back unresolved.
    CZelVariant in, out;
    in.Child("RESET")->SetNumber(1);
    ASSERT_EQ(Call("GetBackground", &in, &out), 0);
    CZelVariant* back = out.Child("0");
    EXPECT_EQ(Text(back, "type"), "IMAGE");
    EXPECT_EQ(Text(back, "image"), "roominfo_view_back.bmp");  // no such named image: the name itself
    EXPECT_EQ(Number(back, "index"), 5);
    EXPECT_EQ(Number(back, "count"), 6);
    EXPECT_EQ(Host().CountOf("GetImgListIndex"), 0);
}

// A host without frames for the background never gets asked for frame -1.
TEST_F(RoomInfoTest, BackgroundResetWithoutFramesSelectsFrameZero) {
    // GetImgListCount now fails, and the panel must report count 0 and index 0 rather than 6 or
    // -1.
    Host().imageCounts.clear();
    CZelVariant in, out;
    in.Child("RESET")->SetNumber(1);
    ASSERT_EQ(Call("GetBackground", &in, &out), 0);
    EXPECT_EQ(Number(out.Child("0"), "index"), 0);
    EXPECT_EQ(Number(out.Child("0"), "count"), 0);
}

// The room is in state 2 with a lock, so stateex would be 3. The lookup gets RelativeValue 2 as an
// integer, so the state, not stateex, picks the frame: 10 + 2 = 12.
TEST_F(RoomInfoTest, BackgroundOfARoomFollowsItsState) {
    AssignChannel(31, 8);
    RoomRecord room = Room(2, kFourOptions, "pw");
    CZelVariant in, out;
    in.SetPtr(&room);
    in.Child("RESET")->SetNumber(0);
    ASSERT_EQ(Call("GetBackground", &in, &out), 0);
    EXPECT_EQ(Number(out.Child("0"), "index"), 12);
    EXPECT_EQ(Number(out.Child("0"), "count"), 6);
    CZelVariant* asked = Host().InputsOf("GetImgListIndex")[0];
    EXPECT_STREQ(asked->Child("name")->GetString(), "roominfoviewback_poker_800");
    EXPECT_STREQ(asked->Child("ImgType")->GetString(), "state");
    EXPECT_EQ(asked->Child("SSN")->GetLong(), 8);
    EXPECT_EQ(asked->Child("RelativeValue")->Child("0")->GetType(), VT_I4);
    EXPECT_EQ(asked->Child("RelativeValue")->Child("0")->GetLong(), 2);
}

// Needs no input. The count 6 is asked for under the background list name, while the image name
// given out is the file name.
TEST_F(RoomInfoTest, TitleBackgroundDescription) {
    CZelVariant out;
    ASSERT_EQ(Call("GetRoomTitleBackCreateInfo", nullptr, &out), 0);
    EXPECT_STREQ(out.Child("img_name")->GetString(), "roominfo_view_back.bmp");
    EXPECT_EQ(out.Child("img_count")->GetLong(), 6);
    EXPECT_STREQ(Host().InputsOf("GetImgListCount")[0]->Child("name")->GetString(), "roominfoviewback_poker_800");
}

// ---- channel and last room ----

TEST_F(RoomInfoTest, ChannelInfoAnsweredByAddressIsReadToo) {
    // Even when the host answers by address, SSN 9 still reaches the image lookup and the host's
    // channel info gains no "0" child.
    Host().channelInfoByAddress = true;
    AssignChannel(44, 9);
    RoomRecord room = Room(0);
    CZelVariant out;
    ASSERT_EQ(CallWith("GetOption3", room, out), 0);
    EXPECT_EQ(Host().InputsOf("GetImgListIndex")[0]->Child("SSN")->GetLong(), 9);
    EXPECT_FALSE(Host().channelInfo.HasChild("0"));
}

// CSN is set as the string "52" and OnAssignRoomInfo is never called. The lookup still gets the
// integer 52, so this method reads the channel itself.
TEST_F(RoomInfoTest, OldRoomEntryMoneyParsesTheLimitText) {
    Host().channelInfo.Child("CSN")->SetString("52");
    RoomRecord old = Room(0);
    Host().oldRoom = &old;
    CZelVariant out;
    ASSERT_EQ(Call("GetOldRoomEntryMoney", nullptr, &out), 0);
    EXPECT_EQ(out.GetType(), VT_I8);
    // 150000000 is the value the panel is expected to derive from the "LEM=2" display text.
    EXPECT_EQ(out.GetInt64(), 150000000);
    CZelVariant* asked = Host().InputsOf("GetContainerRoomOptionValue")[0];
    EXPECT_EQ(asked->Child("CSN")->GetType(), VT_I4);  // read afresh, as a number
    EXPECT_EQ(asked->Child("CSN")->GetLong(), 52);
    EXPECT_STREQ(asked->Child("OPTION_KEYWORD")->GetString(), "LEM");
    EXPECT_STREQ(asked->Child("ROOMOPTION")->Child("LEM")->GetString(), "2");
}

// With no last room the call succeeds and overwrites "stale" with integer 0. A last room with two
// pairs fails, yet still writes 0.
TEST_F(RoomInfoTest, OldRoomEntryMoneyWithoutALastRoomOrOptions) {
    CZelVariant out;
    out.SetString("stale");
    ASSERT_EQ(Call("GetOldRoomEntryMoney", nullptr, &out), 0);
    EXPECT_EQ(out.GetType(), VT_I4);
    EXPECT_EQ(out.GetLong(), 0);

    RoomRecord old = Room(0, "GM=1|AM=3|");
    Host().oldRoom = &old;
    out.SetString("stale");
    EXPECT_EQ(Call("GetOldRoomEntryMoney", nullptr, &out), static_cast<LONG>(E_FAIL));
    EXPECT_EQ(out.GetType(), VT_I4);
    EXPECT_EQ(out.GetLong(), 0);
    // A null output returns 0 here, even for the record that just failed with an output.
    EXPECT_EQ(Call("GetOldRoomEntryMoney", nullptr, nullptr), 0);
}

// An amount beyond the signed range is the largest signed amount, never a
// negative one: 1000경 is 10^19, 2000경 is beyond 64 bits.
TEST_F(RoomInfoTest, OldRoomEntryMoneyBeyondSignedRangeSaturates) {
    RoomRecord old = Room(0);
    Host().oldRoom = &old;
    // 1000 of that unit still overflows the signed range, and 2000 overflows 64 bits. Both must
    // give INT64_MAX.
    for (const char* limit : {"1000\xB0\xE6", "2000\xB0\xE6"}) {
        Host().optionValues["LEM=2"] = limit;
        CZelVariant out;
        ASSERT_EQ(Call("GetOldRoomEntryMoney", nullptr, &out), 0);
        EXPECT_EQ(out.GetType(), VT_I8);
        EXPECT_EQ(out.GetInt64(), INT64_MAX) << limit;
    }
}

// Dispatch ignores case. Room(2) without a lock gives stateex 2, as in the state table.
TEST_F(RoomInfoTest, MethodNamesIgnoreCase) {
    RoomRecord room = Room(2);
    CZelVariant out;
    ASSERT_EQ(CallWith("GETROOMSTATE", room, out), 0);
    EXPECT_EQ(Number(&out, "stateex"), 2);
}

}  // namespace
}  // namespace roominfo_test
