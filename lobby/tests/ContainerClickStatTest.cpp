// Click statistics: every handler's click code, the records per channel and
// their limits, the conditional handlers, the upload gate and the posted
// forms, received by a server on 127.0.0.1.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "action/ActionFactory.h"
#include "lobby/ClickSampling.h"
#include "lobby/ContainerClickStat.h"
#include "lobby/ListRowNotification.h"
#include "lobby/UserRegistryKey.h"
#include "lobby/tests/LobbyTestHost.h"
#include "net/testing/TestHttpServer.h"
#include "platform/WinReg.h"
#include "xmlui/XmlStringTSystem.h"

namespace clickstat_test {
namespace {

// SetUp registers this as the string IDS_CLICK_REGISTRY. Mark reads the registry value of this
// name to see whether the element marked the user.
const char* const kMarkName = "ClickStatDone";
// Every user, every time: switch on, a window over all four-digit years,
// divisor 1.
const char* const kOpenSampling = "1,00000101000000,99991231235959,1";

// Holds the answers shared by all fake host elements, reached through Get's function-static
// instance. It starts on channel CSN 1, SSN 11 with user 7010 signed in. The fingerprint's leading
// number is the time the upload gate checks.
struct ClickHostState : lobby_test::LobbyHostState {
    ClickHostState() {
        channelInfoByAddress = true;
        SetChannel(1, 11);
        SignIn(7010, "1768435200|a1b2");  // 2026-01-15 00:00:00 UTC
    }

    // When this is false, GetMyInfo gives no own-user record. Clicks then count under channel 0
    // and no upload happens.
    bool signedIn = false;
    CZelVariant myInfo;
    LONG level = 5;
    // Both values are returned directly as the method results, so a test can feed E_FAIL or any
    // other code.
    LONG mastersAnswer = 0;
    LONG silgamAnswer = 0;
    // Each item method answers 1 only when this holds its own name, so at most one answers yes.
    // With it empty the forms carry NR, and with "HaveItemJuniper" they carry JU.
    std::string membershipMethod;  // the one item question answered yes
    // This is the active flag per button name. Names missing from the map answer 0.
    std::map<std::string, LONG> itemButtons{{"btnGameItem0", 0}, {"btnGameItem1", 0}, {"btnGameItem2", 1}};

    void SetChannel(LONG csn, LONG ssn) {
        // Assigning a fresh variant drops the children of the earlier channel.
        channelInfo = CZelVariant();
        channelInfo.Child("CSN")->SetNumber(csn);
        channelInfo.Child("SSN")->SetNumber(ssn);
    }
    void SignIn(LONG serial, const char* fingerPrint) {
        signedIn = true;
        // The own-user record is rebuilt, so no child of an earlier user stays behind.
        myInfo = CZelVariant();
        myInfo.Child("USN")->SetNumber(serial);
        myInfo.Child("sFingerPrint")->SetString(fingerPrint);
    }

    static ClickHostState& Get() {
        static ClickHostState state;
        return state;
    }
};

ClickHostState& Host() { return ClickHostState::Get(); }

class ContainerUserInfo : public ActionElementImpl<ContainerUserInfo> {
public:
    static constexpr const char* kElementName = "ContainerUserInfo";
    ContainerUserInfo() { RegisterMethod("GetMyInfo", &ContainerUserInfo::GetMyInfo); }
    LONG GetMyInfo(CZelVariant* in, CZelVariant* out) {
        Host().Record("GetMyInfo", in);
        // The element gets myInfo only while signedIn is true. The record tests count on this to
        // see clicks fall under channel 0.
        return AnswerAddress(out, Host().signedIn ? &Host().myInfo : nullptr);
    }
};

class ContainerLevelFormat : public ActionElementImpl<ContainerLevelFormat> {
public:
    static constexpr const char* kElementName = "ContainerLevelFormat";
    ContainerLevelFormat() { RegisterMethod("GetMyLevel", &ContainerLevelFormat::GetMyLevel); }
    LONG GetMyLevel(CZelVariant*, CZelVariant* out) {
        if (out == nullptr) return E_FAIL;
        out->SetNumber(Host().level);
        return 0;
    }
};

class ContainerItemFormat : public ActionElementImpl<ContainerItemFormat> {
public:
    static constexpr const char* kElementName = "ContainerItemFormat";
    ContainerItemFormat() {
        RegisterMethod("HaveItemSaffron", &ContainerItemFormat::HaveItemSaffron);
        RegisterMethod("HaveItemJuniper", &ContainerItemFormat::HaveItemJuniper);
    }
    // The bool converts to 1 or 0.
    LONG HaveItemSaffron(CZelVariant*, CZelVariant*) { return Host().membershipMethod == "HaveItemSaffron"; }
    LONG HaveItemJuniper(CZelVariant*, CZelVariant*) { return Host().membershipMethod == "HaveItemJuniper"; }
};

class ContainerClientInfo : public ActionElementImpl<ContainerClientInfo> {
public:
    static constexpr const char* kElementName = "ContainerClientInfo";
    ContainerClientInfo() {
        RegisterMethod("IsMastersChannel", &ContainerClientInfo::IsMastersChannel);
        RegisterMethod("IsSilgamChannel", &ContainerClientInfo::IsSilgamChannel);
    }
    LONG IsMastersChannel(CZelVariant* in, CZelVariant*) {
        Host().Record("IsMastersChannel", in);
        return Host().mastersAnswer;
    }
    LONG IsSilgamChannel(CZelVariant* in, CZelVariant*) {
        Host().Record("IsSilgamChannel", in);
        return Host().silgamAnswer;
    }
};

class ContainerGameItemButton : public ActionElementImpl<ContainerGameItemButton> {
public:
    static constexpr const char* kElementName = "ContainerGameItemButton";
    ContainerGameItemButton() { RegisterMethod("IsActive", &ContainerGameItemButton::IsActive); }
    LONG IsActive(CZelVariant* in, CZelVariant* out) {
        Host().Record("IsActive", in);
        // Without an input or a name the call fails. A click with no input still makes this call,
        // which GameItemsCountByButtonAndActivity counts.
        if (in == nullptr || out == nullptr || !in->HasChild("name")) return E_FAIL;
        std::string name = in->Child("name")->GetString();
        out->Child("name")->SetString(name.c_str());
        auto found = Host().itemButtons.find(name);
        // A button not in the map reports 0, the same as an inactive one.
        out->Child("active")->SetNumber(found != Host().itemButtons.end() ? found->second : 0);
        return 0;
    }
};

// Stores the value in the registry, as the host does.
class ContainerRegistryInfo : public ActionElementImpl<ContainerRegistryInfo> {
public:
    static constexpr const char* kElementName = "ContainerRegistryInfo";
    ContainerRegistryInfo() { RegisterMethod("SetUserValue", &ContainerRegistryInfo::SetUserValue); }
    LONG SetUserValue(CZelVariant* in, CZelVariant*) {
        Host().Record("SetUserValue", in);
        // Signed out there is no USN to build the key from, so the call fails.
        if (in == nullptr || !Host().signedIn) return E_FAIL;
        std::string value = in->Child("value")->GetString();
        // The value is written under the signed-in user's own key, the same key Mark later reads
        // from.
        return WriteMark(static_cast<ULONG>(Host().myInfo.Child("USN")->GetLong()), in->Child("name")->GetString(),
                         value)
                   ? 0
                   : E_FAIL;
    }
    // This is static so that a test can plant a mark directly without going through the element.
    static bool WriteMark(ULONG serial, const char* name, const std::string& value) {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, UserRegistryKey(serial), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return false;
        LONG status = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>(value.size() + 1));
        RegCloseKey(key);
        return status == ERROR_SUCCESS;
    }
};

// The counters text of a form: "|n" for codes 1 to 80.
std::string Counters(const std::map<int, int>& counts) {
    std::string text;
    // Each of the 80 codes writes "|" and its count, with 0 for codes never clicked. For example,
    // {2: 2} gives "|0|2|0|..." followed by 77 more "|0".
    for (int code = 1; code <= 80; ++code) {
        auto found = counts.find(code);
        text += "|" + std::to_string(found != counts.end() ? found->second : 0);
    }
    return text;
}

// The counts of a posted form, by code (codes 1 to 80 present).
std::map<int, int> CountsOf(const std::string& body) {
    std::map<int, int> counts;
    std::vector<std::string> fields;
    size_t start = 0;
    // The body is split on every bar. The text after the last bar becomes the final field.
    for (size_t bar = body.find('|'); bar != std::string::npos; bar = body.find('|', start)) {
        fields.push_back(body.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(body.substr(start));
    // A form has 85 fields: five header fields (the "strinfo=" SSN, USN, membership code, CSN and
    // level) and 80 counters.
    EXPECT_EQ(fields.size(), 85u) << body;
    for (size_t index = 5; index < fields.size(); ++index) {
        int count = std::atoi(fields[index].c_str());
        // Field 5 holds code 1, so code = index - 4. Zero counts are dropped so that expected maps
        // list only the codes clicked.
        if (count != 0) counts[static_cast<int>(index) - 4] = count;
    }
    return counts;
}

class ClickStatTest : public lobby_test::LobbyTestHost<ClickHostState, ::ContainerClickStat> {
protected:
    void RegisterHostElements(InProcessLobby& lobby) override {
        lobby.Register<lobby_test::ContainerNetworkInfo, lobby_test::ContainerXmlConfigSystem, ContainerUserInfo,
                       ContainerLevelFormat, ContainerItemFormat, ContainerClientInfo, ContainerGameItemButton,
                       ContainerRegistryInfo>();
    }
    void SetUp() override {
        // mkdtemp replaces the X's with a unique name. TETRAD_REGISTRY points into that directory
        // and is set before the lobby starts. TearDown unsets it and removes the directory.
        char pattern[] = "/tmp/clickstat-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        setenv("TETRAD_REGISTRY", (m_directory + "/registry").c_str(), 1);
        LobbyTestHost::SetUp();
        // Port 0 means the fixture server did not start, and every upload would then go nowhere.
        ASSERT_NE(m_server.Port(), 0);
        // This is the config value the element posts its forms to.
        Host().config["click_stat_url.value"] = m_server.Url("/stat");
        // The open sampling lets every test pass the gate unless it sets its own text.
        SetSampling(kOpenSampling);
        XmlStringTSystem::GetInstance()->SetString("IDS_CLICK_REGISTRY", kMarkName);
    }
    void TearDown() override {
        LobbyTestHost::TearDown();
        unsetenv("TETRAD_REGISTRY");
        std::filesystem::remove_all(m_directory);
    }

    static void SetSampling(const char* text) {
        XmlStringTSystem::GetInstance()->SetString("IDS_FORMAT_CLICK_KEI", text);
    }
    static void Click(const char* method, int times = 1) {
        // Each of the `times` calls must return 0. A failure stops the loop.
        for (int i = 0; i < times; ++i) ASSERT_EQ(Call(method), 0) << method;
    }
    // The element under test (null before its first call).
    static ::ContainerClickStat* Element() {
        ActionFactory::ElementListPtr list = ActionFactory::GetInstance()->GetInstances(::ContainerClickStat::kElementName);
        // This takes the first live instance of the element, or null if none has been made yet.
        return list && list->GetCount() > 0 ? dynamic_cast<::ContainerClickStat*>(list->GetHead().Get()) : nullptr;
    }
    // Waits until the element has posted every form it was given.
    static bool UploadsDone() {
        ::ContainerClickStat* element = Element();
        // Waits up to 10000 ms for the posts still running in the background.
        return element != nullptr && element->WaitForUploads(10000);
    }
    // Uploads and answers the forms posted by this upload.
    std::vector<std::string> Send() {
        size_t before = m_server.Bodies().size();
        EXPECT_EQ(Call("SendStat"), 0);
        EXPECT_TRUE(UploadsDone());
        std::vector<std::string> bodies = m_server.Bodies();
        // Returns only the bodies posted by this upload, cutting off those received before it.
        return std::vector<std::string>(bodies.begin() + static_cast<long>(before), bodies.end());
    }
    // The counts of the only record, uploaded now.
    std::map<int, int> OnlyRecordCounts() {
        std::vector<std::string> bodies = Send();
        EXPECT_EQ(bodies.size(), 1u);
        // An empty map stands in when nothing was posted, and the size expectation above already
        // fails in that case.
        return bodies.empty() ? std::map<int, int>() : CountsOf(bodies[0]);
    }
    // The registry mark of the signed-in user, or "(none)".
    static std::string Mark() {
        HKEY key = nullptr;
        ULONG serial = static_cast<ULONG>(Host().myInfo.Child("USN")->GetLong());
        if (RegOpenKeyExA(HKEY_CURRENT_USER, UserRegistryKey(serial), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return "(none)";
        // The zero-initialised buffer keeps the text terminated even if the stored value lacks a
        // zero.
        char text[64] = {};
        DWORD size = sizeof text;
        LONG status = RegQueryValueExA(key, kMarkName, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        RegCloseKey(key);
        return status == ERROR_SUCCESS ? text : "(none)";
    }

    std::string m_directory;
    // Answers every form with an empty 200 and keeps its body.
    TestHttpServer m_server{{"HTTP/1.0 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
                            TestHttpServer::Gate::kOpen};
};

// ---- records ----

TEST_F(ClickStatTest, ChannelsGetOneRecordEachInOrderOfTheirFirstClick) {
    // Both clicks of code 2 fall into the record of channel CSN 1, SSN 11.
    Click("OnClickMakeRoom", 2);
    // A new CSN starts a second record, and later uploads post it second.
    Host().SetChannel(2, 22);
    Host().level = 9;
    Click("OnClickMakeRoom");
    // CSN 1 matches the first record, so this click lands there. The form shows that record's SSN
    // 11, not 33.
    Host().SetChannel(1, 33);  // the first record's header stays
    Click("OnClickSetup");
    // Both headers show 12, so the level is read at upload time, not at click time.
    Host().level = 12;  // the level at upload time is the one sent

    std::vector<std::string> bodies = Send();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], "strinfo=11|7010|NR|1|12" + Counters({{2, 2}, {14, 1}}));
    EXPECT_EQ(bodies[1], "strinfo=22|7010|NR|2|12" + Counters({{2, 1}}));
    // rfind at position 0 checks that the request line starts with "POST /stat ".
    for (const std::string& line : m_server.RequestLines()) EXPECT_EQ(line.rfind("POST /stat ", 0), 0u) << line;
    // Passing the gate writes the mark "TRUE" after the posts.
    EXPECT_EQ(Mark(), "TRUE");
}

TEST_F(ClickStatTest, CountersStopAt999) {
    // 1000 clicks leave the counter at 999.
    Click("OnClickRoomList", 1000);
    Click("OnClickExit");
    EXPECT_EQ(OnlyRecordCounts(), (std::map<int, int>{{10, 999}, {18, 1}}));
}

TEST_F(ClickStatTest, ClicksWithoutLobbyIdentityCountUnderChannelZero) {
    // The first click is counted while no own-user record exists. Its form header shows SSN 0, USN
    // 0 and CSN 0.
    Host().signedIn = false;
    Click("OnClickNews");
    // A fingerprint with no bar still gives its time to the gate.
    Host().SignIn(7010, "1768435200");
    Host().membershipMethod = "HaveItemJuniper";
    Click("OnClickNews");
    std::vector<std::string> bodies = Send();
    ASSERT_EQ(bodies.size(), 2u);
    // The membership code is read at upload time, so the record made while signed out also carries
    // JU.
    EXPECT_EQ(bodies[0], "strinfo=0|0|JU|0|5" + Counters({{46, 1}}));
    EXPECT_EQ(bodies[1], "strinfo=11|7010|JU|1|5" + Counters({{46, 1}}));
}

// Every fixed handler, called by its registered name in another letter
// case, as the host may: one click of its code and of no other.
TEST_F(ClickStatTest, EveryFixedHandlerRecordsItsCode) {
    // Codes absent from this table (12, 13, 21, 22, 41, 42 and others) belong to the conditional
    // handlers tested below.
    const std::map<int, const char*> handlers = {
        {1, "OnClickChannelNavigatorOpen"}, {2, "OnClickMakeRoom"},
        {3, "OnClickJoinDirect"},           {4, "OnClickSortEnterMoney"},
        {5, "OnClickSortRoomTitle"},        {6, "OnClickSortBBingMoney"},
        {7, "OnClickSortBetRule"},          {8, "OnClickSortUserCount"},
        {9, "OnClickSortState"},            {10, "OnClickRoomList"},
        {11, "On2ClickRoomList"},           {14, "OnClickSetup"},
        {15, "OnClickBuddy"},               {16, "OnClickQuestion"},
        {17, "OnClickOtherGame"},           {18, "OnClickExit"},
        {19, "OnClickNoticeTicker"},        {20, "OnClickGameMall"},
        {24, "OnClickJackpotRanking"},      {25, "OnClickMyAvatar"},
        {26, "OnClickSafe"},                {27, "OnClickMyItem"},
        {28, "OnClickMyBenefit"},           {29, "OnClickRefill"},
        {30, "OnClickItem1"},               {31, "OnClickItem2"},
        {32, "OnClickItem3"},               {33, "OnClickGameInfo"},
        {34, "OnClickSendMemo"},            {35, "OnClickCapture"},
        {36, "OnClickMinimize"},            {37, "OnClickMaximize"},
        {38, "OnClickClose"},               {39, "On2ClickCategoryList"},
        {40, "On2ClickChannelList"},        {43, "OnClickGameRecordInfo"},
        {44, "OnClickWaitList"},            {45, "OnClickEvent"},
        {46, "OnClickNews"},                {47, "On2ClickWaitList"},
        {48, "OnClickRoomInfoClose"},       {49, "OnClickRoomInfoJoinRoom_e"},
        {50, "OnClickRoomInfoJoinRoom_o"},  {51, "OnClickRoomInfoPlayerTab"},
        {52, "OnClickRoomInfoObservTab"},   {53, "On2ClickRoomInfoList"},
        {54, "OnClickNewsTabClose"},        {58, "OnClickNewsTabPicNews"},
        {64, "OnClickFilterShowAll"},       {65, "OnClickFilterShowEnterable"},
        {71, "OnClickUseIt"},               {72, "OnClickMyBenefitRefill"},
        {73, "OnClickFristIn"},             {74, "OnClickFristOut"},
        {75, "OnclickVIPIn"},               {76, "OnClickVVIPLounge"},
    };
    std::map<int, int> expected;
    for (const auto& [code, name] : handlers) {
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Odd codes are called in upper case and even codes as registered, so handler lookup must
        // ignore letter case. With at most 76 clicks, no count reaches the 999 cap.
        Click(code % 2 == 0 ? name : upper.c_str(), code);  // `code` clicks: a wrong code shows
        expected[code] = code;
    }
    // "OnClickFirstIn" differs from the registered "OnClickFristIn" by spelling, not case, and
    // gives E_NOTIMPL.
    EXPECT_EQ(Call("OnClickFirstIn"), E_NOTIMPL);  // the registered spelling only
    EXPECT_EQ(OnlyRecordCounts(), expected);
}

// ---- conditional handlers ----

TEST_F(ClickStatTest, RowHandlersCountByTheKindOfTheRowsRecord) {
    struct Case {
        LONG kind;
        int joinCode;     // 0: nothing
        int channelCode;  // 0: nothing
    } cases[] = {{4, 12, 42}, {12, 13, 41}, {7, 0, 0}, {0, 0, 0}};
    std::map<int, int> expected;
    for (const Case& c : cases) {
        ListRowRecord record;
        record.kind = c.kind;
        ListRow row;
        row.record = &record;
        ListRowNotification notification;
        notification.row = &row;
        CZelVariant in;
        // The notification and its row and record live on the stack through both calls. Only their
        // address travels in "lparam".
        in.Child("lparam")->SetPtr(&notification);
        EXPECT_EQ(Call("OnClickJoinRoomList", &in), 0);
        EXPECT_EQ(Call("OnClickChangeChannel", &in), 0);
        if (c.joinCode != 0) expected[c.joinCode] += 1;
        if (c.channelCode != 0) expected[c.channelCode] += 1;
    }
    // A row without record counts nothing.
    ListRow emptyRow;
    ListRowNotification notification;
    notification.row = &emptyRow;
    CZelVariant in;
    in.Child("lparam")->SetPtr(&notification);
    EXPECT_EQ(Call("OnClickJoinRoomList", &in), 0);
    Click("OnClickSafe");  // so that there is a record even when nothing else counts
    expected[26] = 1;
    EXPECT_EQ(OnlyRecordCounts(), expected);
}

TEST_F(ClickStatTest, RowHandlersFailWithoutNotificationOrRow) {
    ListRowNotification withoutRow;
    CZelVariant rowless;
    rowless.Child("lparam")->SetPtr(&withoutRow);
    CZelVariant zero;
    // A null address is treated like having no notification.
    zero.Child("lparam")->SetPtr(ULONG_PTR{0});
    CZelVariant number;
    // A plain number in "lparam" is not taken as an address.
    number.Child("lparam")->SetNumber(1234);  // not an address
    CZelVariant empty;
    for (const char* method : {"OnClickJoinRoomList", "OnClickChangeChannel"}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(Call(method, &rowless), E_FAIL);
        EXPECT_EQ(Call(method, &zero), E_FAIL);
        EXPECT_EQ(Call(method, &number), E_FAIL);
        EXPECT_EQ(Call(method, &empty), E_FAIL);
        EXPECT_FALSE(empty.HasChild("lparam"));  // the input is only read
        // With no input at all, both handlers fail as well.
        EXPECT_EQ(Call(method), E_FAIL);
    }
    // Passing the gate with no records posts no form.
    EXPECT_TRUE(Send().empty());
}

TEST_F(ClickStatTest, GameItemsCountByButtonAndActivity) {
    // "btngameitem0" differs only in case from a known button, and "btnGameItem3" is not in the
    // map. Both answer inactive.
    for (const char* name : {"btnGameItem0", "btnGameItem1", "btnGameItem2", "btngameitem0", "btnGameItem3"}) {
        CZelVariant in;
        in.Child("name")->SetString(name);
        EXPECT_EQ(Call("OnClickGameItems", &in), 0);
    }
    Host().itemButtons["btnGameItem0"] = 1;
    CZelVariant in;
    in.Child("name")->SetString("btnGameItem0");
    EXPECT_EQ(Call("OnClickGameItems", &in), 0);
    EXPECT_EQ(Call("OnClickGameItems"), 0);  // no input: the host names no button

    // The 7 calls are the 5 named clicks, the active click and the click with no input. The
    // element asks IsActive even without a name.
    ASSERT_EQ(Host().CountOf("IsActive"), 7);
    // The first question passes on the clicked name as given.
    EXPECT_STREQ(Host().InputsOf("IsActive")[0]->Child("name")->GetString(), "btnGameItem0");
    EXPECT_EQ(OnlyRecordCounts(), (std::map<int, int>{{21, 1}, {22, 1}, {57, 1}, {55, 1}}));
}

TEST_F(ClickStatTest, EntryMoneyHandlersCountByKindOfChannel) {
    struct Case {
        LONG masters;
        LONG silgam;
        std::map<int, int> counts;
    } cases[] = {
        {1, 1, {{66, 1}, {67, 1}, {70, 1}}},  // masters first; the fourth asks only silgam
        {0, 1, {{68, 1}, {69, 1}, {70, 1}}},
        {1, 0, {{66, 1}, {67, 1}}},
        {E_FAIL, 0, {{66, 1}, {67, 1}}},  // any non-zero result is a yes
        {E_NOTIMPL, 1, {{68, 1}, {69, 1}, {70, 1}}},  // but no such element or method is a no
        {0, 0, {}},
    };
    LONG channel = 1;
    std::map<int, int> expected;
    for (const Case& c : cases) {
        Host().mastersAnswer = c.masters;
        Host().silgamAnswer = c.silgam;
        // Each case gets its own CSN and so its own record. The forms then come back in case
        // order.
        Host().SetChannel(channel++, 1);
        Click("OnClickEntryMoney2");
        Click("OnClickEntryMoney3");
        Click("OnClickEntryMoney4");
    }
    std::vector<std::string> bodies = Send();
    ASSERT_EQ(bodies.size(), 5u);  // the last channel recorded nothing
    // A masters yes counts 66 and 67 for EntryMoney2 and 3, and a silgam yes counts 68 and 69.
    // EntryMoney4 counts 70 on a silgam yes alone.
    for (size_t index = 0; index < bodies.size(); ++index) EXPECT_EQ(CountsOf(bodies[index]), cases[index].counts);
}

// ---- upload gate ----

struct GateCase {
    const char* name;
    const char* sampling;
    LONG serial;
    const char* fingerPrint;
    bool uploads;
};

// January 2026 in Korean time (UTC+9), divisor 10.
const char* const kJanuary = "1,20260101000000,20260201000000,10";

// Each row gives a sampling text (switch, window start, window end, divisor), a user serial, a
// fingerprint and whether an upload and a mark follow. With divisor 10, serial 7010 passes (7010 %
// 10 = 0) and 7011 fails. Because the "empty field between commas" row still uploads, empty fields
// are skipped before the four fields are counted.
const GateCase kGateCases[] = {
    {"sampled user in the month", kJanuary, 7010, "1768435200|x", true},
    {"serial not a multiple", kJanuary, 7011, "1768435200|x", false},
    {"survey switched off", "0,20260101000000,20260201000000,10", 7010, "1768435200", false},
    {"switch other than 0 is on", "on,20260101000000,20260201000000,10", 7010, "1768435200", true},
    {"three fields", "1,20260101000000,20260201000000", 7010, "1768435200", false},
    {"empty field between commas", "1,,20260101000000,,20260201000000,10,", 7010, "1768435200", true},
    {"empty text", "", 7010, "1768435200", false},
    // 2025-12-31 15:00:00 UTC is the first second of January in Korea.
    {"window start is inclusive, in local time", kJanuary, 7010, "1767193200", true},
    {"a second earlier", kJanuary, 7010, "1767193199", false},
    // 2026-01-31 15:00:00 UTC is the first second of February in Korea.
    {"window end is exclusive", kJanuary, 7010, "1769871600", false},
    {"last second of the month", kJanuary, 7010, "1769871599|", true},
    {"empty fingerprint is 1970", "1,19700101000000,19700102000000,1", 7010, "", true},
    // Numbers are read as their leading decimal number, as atol reads them.
    {"fingerprint not a number reads 0: 1970", "1,19700101000000,19700102000000,1", 7010, "soon|x", true},
    {"fingerprint with trailing text", kJanuary, 7010, "1768435200abc|x", true},
    {"fingerprint with blanks in front", kJanuary, 7010, "  1768435200|x", true},
    {"fingerprint beyond any year", kOpenSampling, 7010, "99999999999999999", false},
    {"fingerprint beyond 64 bits", kOpenSampling, 7010, "99999999999999999999", false},
    {"divisor 0", "1,20260101000000,20260201000000,0", 7010, "1768435200", false},
    {"divisor negative", "1,20260101000000,20260201000000,-10", 7010, "1768435200", false},
    {"divisor not a number reads 0", "1,20260101000000,20260201000000,ten", 7010, "1768435200", false},
    {"divisor with trailing text", "1,20260101000000,20260201000000,10x", 7010, "1768435200", true},
    {"divisor with trailing text, serial not a multiple", "1,20260101000000,20260201000000,10x", 7011,
     "1768435200", false},
    {"divisor with a plus sign and blanks", "1,20260101000000,20260201000000, +10 ", 7010, "1768435200", true},
    {"divisor beyond a long reads as the largest long", "1,20260101000000,20260201000000,99999999999", 7010,
     "1768435200", false},
    {"window start with trailing text", "1,20260101000000 KST,20260201000000,10", 7010, "1768435200", true},
    {"window end with trailing text", "1,20260101000000,20260201000000end,10", 7010, "1768435200", true},
    {"window start not a number reads 0", "1,start,20260201000000,10", 7010, "1768435200", true},
    {"window end not a number reads 0", "1,20260101000000,end,10", 7010, "1768435200", false},
    {"window end beyond 64 bits reads as the largest", "1,20260101000000,99999999999999999999,1", 7010,
     "1768435200", true},
};

// Runs every gate case in a zone nine hours east of UTC, so the window bounds are read in that
// local time. The caller's TZ is restored afterwards, or unset if it was unset.
class ClickStatGateTest : public ClickStatTest, public testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        m_savedZone = zone != nullptr ? zone : "";
        m_hadZone = zone != nullptr;
        // In POSIX syntax "KST-9" means local time is UTC plus nine hours. It is set before the
        // base SetUp so the lobby starts in that zone.
        setenv("TZ", "KST-9", 1);
        ClickStatTest::SetUp();
    }
    void TearDown() override {
        ClickStatTest::TearDown();
        if (m_hadZone) setenv("TZ", m_savedZone.c_str(), 1);
        else unsetenv("TZ");
    }
    std::string m_savedZone;
    bool m_hadZone = false;
};

TEST_P(ClickStatGateTest, DecidesWhetherToUpload) {
    const GateCase& c = GetParam();
    SetSampling(c.sampling);
    // SignIn replaces both the serial and the fingerprint that the constructor set.
    Host().SignIn(c.serial, c.fingerPrint);
    Click("OnClickMakeRoom");
    EXPECT_EQ(Send().size(), c.uploads ? 1u : 0u);
    EXPECT_EQ(Mark(), c.uploads ? "TRUE" : "(none)");
    // The mark is written through SetUserValue exactly when the gate lets the upload through, and
    // never otherwise.
    EXPECT_EQ(Host().CountOf("SetUserValue"), c.uploads ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickStatGateTest, testing::ValuesIn(kGateCases),
                         [](const testing::TestParamInfo<GateCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes "_".
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(ClickStatTest, MarkStopsLaterUploadsOnlyWhenExactlyTrue) {
    Click("OnClickMakeRoom");
    // A lower-case mark is planted before the upload to show that only the exact text "TRUE"
    // blocks it.
    ASSERT_TRUE(ContainerRegistryInfo::WriteMark(7010, kMarkName, "true"));
    EXPECT_EQ(Send().size(), 1u);  // lower case does not count as sent
    EXPECT_EQ(Mark(), "TRUE");
    ASSERT_EQ(Host().CountOf("SetUserValue"), 1);
    // The element writes the value named by IDS_CLICK_REGISTRY with the text "TRUE".
    CZelVariant* mark = Host().InputsOf("SetUserValue")[0];
    EXPECT_STREQ(mark->Child("name")->GetString(), kMarkName);
    EXPECT_STREQ(mark->Child("value")->GetString(), "TRUE");

    Click("OnClickMakeRoom");
    EXPECT_TRUE(Send().empty());  // marked: the records stay, nothing goes
    EXPECT_EQ(Host().CountOf("SetUserValue"), 1);

    // Another user of the same Windows account has a mark of their own.
    Host().SignIn(7020, "1768435200");
    // User 7020 has no mark. Both clicks of code 2, one made before the upload and one while 7010
    // was marked, go out in one record.
    EXPECT_EQ(OnlyRecordCounts(), (std::map<int, int>{{2, 2}}));
}

TEST_F(ClickStatTest, PassingGateWithoutClicksPostsNothingButMarks) {
    // Without any clicks there is nothing to post, yet the gate still writes the mark.
    EXPECT_TRUE(Send().empty());
    EXPECT_EQ(Mark(), "TRUE");
}

TEST_F(ClickStatTest, NoOwnUserNoUpload) {
    Click("OnClickMakeRoom");
    Host().signedIn = false;
    // Signing out before the upload stops both the posts and any attempt to mark.
    EXPECT_TRUE(Send().empty());
    EXPECT_EQ(Host().CountOf("SetUserValue"), 0);
}

TEST_F(ClickStatTest, FailedPostsStillMarkTheUser) {
    // Posts to this URL get no answer, yet SendStat still returns 0 and marks the user. The
    // fixture server receives nothing.
    Host().config["click_stat_url.value"] = "http://127.0.0.1:1/stat";  // nobody listens
    Click("OnClickMakeRoom");
    EXPECT_EQ(Call("SendStat"), 0);
    EXPECT_EQ(Mark(), "TRUE");
    EXPECT_TRUE(m_server.Bodies().empty());
}

// A statistics server that takes its time holds neither SendStat nor the
// lobby: the call returns with the user marked, and the forms go out, in
// order, once the server answers.
TEST_F(ClickStatTest, SlowServerDoesNotHoldSendStat) {
    // A closed gate holds the server's answers until OpenGate.
    TestHttpServer slow({"HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n"}, TestHttpServer::Gate::kClosed);
    Host().config["click_stat_url.value"] = slow.Url("/slow");
    Click("OnClickMakeRoom");
    Host().SetChannel(2, 22);
    Click("OnClickSetup");
    // The call runs on another thread so that a SendStat that blocks cannot hang the test itself.
    auto sending = std::async(std::launch::async, [] { return Call("SendStat"); });
    const bool returned = sending.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    EXPECT_TRUE(returned) << "SendStat waited for the server";
    slow.OpenGate();  // also ends a call that waits
    EXPECT_EQ(sending.get(), 0);
    EXPECT_EQ(Mark(), "TRUE");
    // Waits up to 10000 ms for the background posts that the opened gate let through.
    ASSERT_TRUE(UploadsDone());
    std::vector<std::string> bodies = slow.Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    // Both forms arrive, in the order their records were made.
    EXPECT_EQ(bodies[0], "strinfo=11|7010|NR|1|5" + Counters({{2, 1}}));
    EXPECT_EQ(bodies[1], "strinfo=22|7010|NR|2|5" + Counters({{14, 1}}));
}

// The element's end aborts a post that waits on a silent server, once the
// grace for forms still going has passed.
TEST_F(ClickStatTest, ElementEndAbortsAWaitingPost) {
    // This server reads the request but never sends a response head, so the post waits until it is
    // aborted.
    TestHttpServer mute({TestHttpServer::Ok(""), TestHttpServer::Stall::kBeforeHead}, TestHttpServer::Gate::kOpen);
    Host().config["click_stat_url.value"] = mute.Url("/mute");
    Click("OnClickMakeRoom");
    auto sending = std::async(std::launch::async, [] { return Call("SendStat"); });
    ASSERT_TRUE(mute.WaitForRequests(1));
    // SendStat returns within two seconds even though its post is still waiting.
    ASSERT_EQ(sending.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    auto ending = std::async(std::launch::async, [] { ActionFactory::Release(); });
    // Ending the element must finish within the grace period plus two seconds of slack.
    EXPECT_EQ(ending.wait_for(std::chrono::milliseconds(::ContainerClickStat::kUnloadGraceMs + 2000)),
              std::future_status::ready);
}

// An element that ends right after SendStat (the module unloading as the
// lobby closes) waits for the forms still going instead of dropping them,
// as long as the server answers within the grace.
TEST_F(ClickStatTest, ElementEndRightAfterSendStatStillPosts) {
    TestHttpServer held({"HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n"}, TestHttpServer::Gate::kClosed);
    Host().config["click_stat_url.value"] = held.Url("/held");
    Click("OnClickMakeRoom");
    Host().SetChannel(2, 22);
    Click("OnClickSetup");
    ASSERT_EQ(Call("SendStat"), 0);
    ASSERT_TRUE(held.WaitForRequests(1));  // the first form waits for its answer
    auto ending = std::async(std::launch::async, [] { ActionFactory::Release(); });
    // 200 ms into the release it is still waiting, which shows it holds on for the forms still
    // going.
    EXPECT_EQ(ending.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "the element's end dropped the forms";
    held.OpenGate();
    // Once the gate opens, both forms are answered and the release completes.
    ASSERT_EQ(ending.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    std::vector<std::string> bodies = held.Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(CountsOf(bodies[0]), (std::map<int, int>{{2, 1}}));
    EXPECT_EQ(CountsOf(bodies[1]), (std::map<int, int>{{14, 1}}));
}

TEST_F(ClickStatTest, InitializeDoesNothing) {
    EXPECT_EQ(Call("Initialize"), 0);
    // Initialize must make no call to any host element.
    EXPECT_TRUE(Host().calls.empty());
}

// ---- sampling text ----

TEST(ClickSampling, FingerPrintTimeIsLocal) {
    const char* zone = std::getenv("TZ");
    std::string saved = zone != nullptr ? zone : "";
    LONGLONG time = 0;
    setenv("TZ", "UTC0", 1);
    // The same seconds value is read in two zones. The text after the bar is ignored, and the
    // result is a local YYYYMMDDhhmmss number.
    ASSERT_TRUE(ClickSampling::FingerPrintTime("1767193200|rest", time));
    EXPECT_EQ(time, 20251231150000);
    setenv("TZ", "KST-9", 1);
    ASSERT_TRUE(ClickSampling::FingerPrintTime("1767193200", time));
    // Under the zone nine hours ahead, the same instant falls into the next local day, so the
    // number differs from the UTC reading.
    EXPECT_EQ(time, 20260101000000);
    // Restores the caller's TZ, or unsets it if it was unset.
    if (zone != nullptr) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
}

}  // namespace
}  // namespace clickstat_test
