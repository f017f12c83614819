/*
 * Turns the host's lobby click events into per-channel click counts and uploads them once per
 * user. Each registered method maps to a click code, either fixed through the Click<N> table or
 * chosen from host data. RecordClick merges one click into m_records under the caller's current
 * identity. SendStat checks the gate (registry mark, sampling rule, fingerprint time), builds one
 * form per record on the calling thread, hands the forms to m_uploader and then writes the mark
 * through the host.
 */
#include "lobby/ContainerClickStat.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "action/CallElement.h"
#include "action/LobbyQueries.h"
#include "action/YesNoAnswer.h"
#include "lobby/ClickSampling.h"
#include "lobby/ListRowNotification.h"
#include "lobby/RoomOptions.h"
#include "lobby/UserRegistryKey.h"
#include "platform/WinReg.h"
#include "xmlui/XmlStringTSystem.h"

namespace {

// The two row-record kinds ClickByRowKind tells apart; rows of any other kind count nothing.
constexpr LONG kRowKindFour = 4;
constexpr LONG kRowKindTwelve = 12;
const char* const kItemButtonNames[] = {"btnGameItem0", "btnGameItem1", "btnGameItem2"};
// The clicked button's index in kItemButtonNames (0 to 2) is added to this code and to
// kActiveItemCode.
constexpr int kInactiveItemCode = 21;  // 21, 22, 23
constexpr int kActiveItemCode = 55;    // 55, 56, 57

// A string table text, looked up directly; the identifier itself when the
// table does not have it.
CString FindString(const char* id) {
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    return strings != nullptr ? strings->GetString(id) : CString(id);
}

// Yes/no answers of the client information: any non-zero result is a yes.
bool ClientInfoSays(const char* method) { return AskYesNo("ContainerClientInfo", method); }

}  // namespace

ContainerClickStat::ContainerClickStat() {
    RegisterMethod("Initialize", &ContainerClickStat::Initialize);
    RegisterMethod("SendStat", &ContainerClickStat::SendStat);
    RegisterMethod("OnClickJoinRoomList", &ContainerClickStat::OnClickJoinRoomList);
    RegisterMethod("OnClickChangeChannel", &ContainerClickStat::OnClickChangeChannel);
    RegisterMethod("OnClickGameItems", &ContainerClickStat::OnClickGameItems);
    RegisterMethod("OnClickEntryMoney2", &ContainerClickStat::OnClickEntryMoney2);
    RegisterMethod("OnClickEntryMoney3", &ContainerClickStat::OnClickEntryMoney3);
    RegisterMethod("OnClickEntryMoney4", &ContainerClickStat::OnClickEntryMoney4);
    // The fixed-code table is registered after the conditional handlers. The codes missing from it
    // are the ones those handlers choose at run time.
    RegisterClickHandlers();
}

// The handlers of one fixed click code. The names are the registered ones,
// spelt as the host calls them ("Frist", "Onclick").
void ContainerClickStat::RegisterClickHandlers() {
    using C = ContainerClickStat;
    // The table is built once, as a static. Each entry is a Click<N> instantiation, so the code is
    // fixed at compile time and costs no lookup per click.
    static const struct {
        const char* name;
        DerivedMethod method;
    } kHandlers[] = {
        {"OnClickChannelNavigatorOpen", &C::Click<1>}, {"OnClickMakeRoom", &C::Click<2>},
        {"OnClickJoinDirect", &C::Click<3>},           {"OnClickSortEnterMoney", &C::Click<4>},
        {"OnClickSortRoomTitle", &C::Click<5>},        {"OnClickSortBBingMoney", &C::Click<6>},
        {"OnClickSortBetRule", &C::Click<7>},          {"OnClickSortUserCount", &C::Click<8>},
        {"OnClickSortState", &C::Click<9>},            {"OnClickRoomList", &C::Click<10>},
        {"On2ClickRoomList", &C::Click<11>},           {"OnClickSetup", &C::Click<14>},
        {"OnClickBuddy", &C::Click<15>},               {"OnClickQuestion", &C::Click<16>},
        {"OnClickOtherGame", &C::Click<17>},           {"OnClickExit", &C::Click<18>},
        {"OnClickNoticeTicker", &C::Click<19>},        {"OnClickGameMall", &C::Click<20>},
        {"OnClickJackpotRanking", &C::Click<24>},      {"OnClickMyAvatar", &C::Click<25>},
        {"OnClickSafe", &C::Click<26>},                {"OnClickMyItem", &C::Click<27>},
        {"OnClickMyBenefit", &C::Click<28>},           {"OnClickRefill", &C::Click<29>},
        {"OnClickItem1", &C::Click<30>},               {"OnClickItem2", &C::Click<31>},
        {"OnClickItem3", &C::Click<32>},               {"OnClickGameInfo", &C::Click<33>},
        {"OnClickSendMemo", &C::Click<34>},            {"OnClickCapture", &C::Click<35>},
        {"OnClickMinimize", &C::Click<36>},            {"OnClickMaximize", &C::Click<37>},
        {"OnClickClose", &C::Click<38>},               {"On2ClickCategoryList", &C::Click<39>},
        {"On2ClickChannelList", &C::Click<40>},        {"OnClickGameRecordInfo", &C::Click<43>},
        {"OnClickWaitList", &C::Click<44>},            {"OnClickEvent", &C::Click<45>},
        {"OnClickNews", &C::Click<46>},                {"On2ClickWaitList", &C::Click<47>},
        {"OnClickRoomInfoClose", &C::Click<48>},       {"OnClickRoomInfoJoinRoom_e", &C::Click<49>},
        {"OnClickRoomInfoJoinRoom_o", &C::Click<50>},  {"OnClickRoomInfoPlayerTab", &C::Click<51>},
        {"OnClickRoomInfoObservTab", &C::Click<52>},   {"On2ClickRoomInfoList", &C::Click<53>},
        {"OnClickNewsTabClose", &C::Click<54>},        {"OnClickNewsTabPicNews", &C::Click<58>},
        {"OnClickFilterShowAll", &C::Click<64>},       {"OnClickFilterShowEnterable", &C::Click<65>},
        {"OnClickUseIt", &C::Click<71>},               {"OnClickMyBenefitRefill", &C::Click<72>},
        {"OnClickFristIn", &C::Click<73>},             {"OnClickFristOut", &C::Click<74>},
        {"OnclickVIPIn", &C::Click<75>},               {"OnClickVVIPLounge", &C::Click<76>},
    };
    for (const auto& handler : kHandlers) RegisterMethod(handler.name, handler.method);
}

// Without the grace, an upload asked for just before the module unloads
// would be aborted before it reached even a server that answers at once.
ContainerClickStat::~ContainerClickStat() { m_uploader.WaitUntilIdle(kUnloadGraceMs); }

LONG ContainerClickStat::Initialize(CZelVariant*, CZelVariant*) { return 0; }

void ContainerClickStat::RecordClick(int code) {
    // Codes outside 1 to kCodeCount-1 are dropped, so the counters index always stays inside the
    // array. Code 0 is never counted, and StatBody never sends it.
    if (code <= 0 || code >= ClickRecord::kCodeCount) return;
    // Without a lobby identity the click still counts, under channel 0.
    LobbyIdentity identity;
    GetMyLobbyIdentity(identity);
    ClickRecord clicks;
    clicks.serverSerial = static_cast<ULONG>(identity.serverSerial);
    clicks.userSerial = static_cast<ULONG>(identity.userSerial);
    clicks.channelSerial = static_cast<ULONG>(identity.channelSerial);
    clicks.level = identity.level;
    // A one-click record is merged into the table. Add sums it into an existing record of the same
    // channel and keeps that record's first header, so the serials and level stored are those of
    // the channel's first click.
    clicks.counters[code] = 1;
    m_records.Add(clicks);
}

// ---- conditional handlers ----

bool ContainerClickStat::RowRecordOf(CZelVariant* in, const ListRowRecord*& record) {
    CZelVariant* lparam = RoomOptions::FindChild(in, "lparam");
    if (lparam == nullptr) return false;
    // The address is pointer-sized; the host's record layouts are trusted
    // as they come, but a null link is never followed.
    const auto* notification = reinterpret_cast<const ListRowNotification*>(lparam->GetPtr());
    // Both links are checked before being followed. A row with a null record still returns true,
    // and the caller then counts nothing and answers 0.
    if (notification == nullptr || notification->row == nullptr) return false;
    record = notification->row->record;
    return true;
}

LONG ContainerClickStat::ClickByRowKind(CZelVariant* in, int forFour, int forTwelve) {
    const ListRowRecord* record = nullptr;
    if (!RowRecordOf(in, record)) return E_FAIL;
    if (record == nullptr) return 0;
    if (record->kind == kRowKindFour) RecordClick(forFour);
    else if (record->kind == kRowKindTwelve) RecordClick(forTwelve);
    return 0;
}

// A row of kind 4 counts code 12; a row of kind 12 counts code 13.
LONG ContainerClickStat::OnClickJoinRoomList(CZelVariant* in, CZelVariant*) { return ClickByRowKind(in, 12, 13); }

// The mapping is crossed compared with OnClickJoinRoomList: kind 4 counts 42 and kind 12 counts
// 41.
LONG ContainerClickStat::OnClickChangeChannel(CZelVariant* in, CZelVariant*) { return ClickByRowKind(in, 42, 41); }

LONG ContainerClickStat::OnClickGameItems(CZelVariant* in, CZelVariant*) {
    CZelVariant button;
    // The answer code is ignored. Only the "name" and "active" children the element writes into
    // `button` matter, and without a name nothing is counted.
    CallElement("ContainerGameItemButton", "IsActive", in, &button);
    CZelVariant* name = RoomOptions::FindChild(&button, "name");
    if (name == nullptr) return 0;
    CZelVariant* active = RoomOptions::FindChild(&button, "active");
    bool isActive = active != nullptr && active->GetLong() != 0;
    for (int index = 0; index < 3; ++index) {
        if (std::strcmp(name->GetString(), kItemButtonNames[index]) == 0)
            RecordClick((isActive ? kActiveItemCode : kInactiveItemCode) + index);
    }
    return 0;
}

void ContainerClickStat::ClickByChannel(int masters, int silgam) {
    // Masters is asked first, so a channel that answers yes to both counts the masters code.
    if (ClientInfoSays("IsMastersChannel")) RecordClick(masters);
    else if (ClientInfoSays("IsSilgamChannel")) RecordClick(silgam);
}

LONG ContainerClickStat::OnClickEntryMoney2(CZelVariant*, CZelVariant*) {
    ClickByChannel(66, 68);
    return 0;
}

LONG ContainerClickStat::OnClickEntryMoney3(CZelVariant*, CZelVariant*) {
    ClickByChannel(67, 69);
    return 0;
}

LONG ContainerClickStat::OnClickEntryMoney4(CZelVariant*, CZelVariant*) {
    // There is no masters code for this amount, so only a silgam channel counts (code 70).
    if (ClientInfoSays("IsSilgamChannel")) RecordClick(70);
    return 0;
}

// ---- upload ----

bool ContainerClickStat::AlreadySent(ULONG userSerial, const CString& markName) {
    HKEY key = nullptr;
    // A missing key, or any other failure to open it, reads as not yet sent.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, UserRegistryKey(userSerial), 0, KEY_READ | KEY_WRITE, &key) !=
        ERROR_SUCCESS)
        return false;
    BYTE mark[128] = {};
    DWORD size = sizeof mark;
    // A stored value longer than the 128-byte buffer makes the query fail, which also reads as not
    // yet sent.
    LONG status = RegQueryValueExA(key, markName, nullptr, nullptr, mark, &size);
    RegCloseKey(key);
    // Exactly "TRUE" with its terminating zero; case counts.
    return status == ERROR_SUCCESS && size == 5 && std::memcmp(mark, "TRUE", 5) == 0;
}

// In order: own user information, not yet sent, a sampling text of four
// fields, switched on, the user's serial sampled, and the user's
// fingerprint time inside the window.
bool ContainerClickStat::UploadAllowed(CZelVariant* user, const CString& sampling, const CString& markName) {
    if (user == nullptr) return false;
    CZelVariant* serialChild = RoomOptions::FindChild(user, "USN");
    // Without a "USN" child the serial is 0, which every positive divisor divides, so SamplesUser
    // accepts it.
    LONG userSerial = serialChild != nullptr ? serialChild->GetLong() : 0;
    if (AlreadySent(static_cast<ULONG>(userSerial), markName)) return false;
    ClickSampling rule;
    // An empty table text is rejected before parsing. A text with fewer than four non-empty fields
    // fails in Parse.
    if (sampling.IsEmpty() || !rule.Parse(sampling)) return false;
    if (!rule.SwitchedOn() || !rule.SamplesUser(userSerial)) return false;
    CZelVariant* fingerPrint = RoomOptions::FindChild(user, "sFingerPrint");
    LONGLONG time = 0;
    // A missing "sFingerPrint" is passed as "". Its seconds then read as 0, a 1970 local time,
    // which is compared with the window like any other time.
    if (!ClickSampling::FingerPrintTime(fingerPrint != nullptr ? fingerPrint->GetString() : "", time)) return false;
    return rule.WindowContains(time);
}

CString ContainerClickStat::StatBody(const ClickRecord& record, const char* membership, LONG level) {
    CString counters;
    // Sends codes 1 to kCodeCount-1 in order, each as "|n". The form's field positions depend on
    // this order, and zero counts are sent too.
    for (int code = 1; code < ClickRecord::kCodeCount; ++code) {
        CString counter;
        counter.Format("|%d", record.counters[code]);
        counters += counter;
    }
    CString body;
    // For example, server 3, user 12345, membership "M", channel 7, level 20 and all counters 0
    // give "strinfo=3|12345|M|7|20|0|0|…".
    body.Format("strinfo=%u|%u|%s|%u|%u%s", record.serverSerial, record.userSerial, membership,
                record.channelSerial, static_cast<ULONG>(level), counters.GetString());
    return body;
}

CString ContainerClickStat::StatUrl() {
    CZelVariant config;
    // The same variant is both input and output. Creating the child names the key the
    // configuration element is asked to fill.
    config.Child(kStatUrlKey);
    CallElement("ContainerXmlConfigSystem", "GetConfigInfo", &config, &config);
    CZelVariant* url = RoomOptions::FindChild(&config, kStatUrlKey);
    CString text = url != nullptr ? CString(url->GetString()) : CString();
    // Both a missing child and an empty value fall back to kDefaultStatUrl.
    return text.IsEmpty() ? CString(kDefaultStatUrl) : text;
}

LONG ContainerClickStat::SendStat(CZelVariant*, CZelVariant*) {
    // Both texts come through FindString. When the table lacks an identifier, the identifier
    // itself becomes the sampling text or the registry value name.
    CString sampling = FindString("IDS_FORMAT_CLICK_KEI");
    CZelVariant* user = CallElementForAddress<CZelVariant>("ContainerUserInfo", "GetMyInfo");
    CString markName = FindString("IDS_CLICK_REGISTRY");
    if (!UploadAllowed(user, sampling, markName)) return 0;

    CZelVariant level;
    // The level is read once, at send time, and the same value goes into every form.
    CallElement("ContainerLevelFormat", "GetMyLevel", nullptr, &level);
    std::vector<std::string> forms;
    // One form per channel record, in the order the channels were first clicked.
    for (const ClickRecord& record : m_records.Records())
        forms.emplace_back(StatBody(record, GetMembershipCode(), level.GetLong()).GetString());
    // Posted on the uploader's thread; a failed post is neither reported
    // nor retried.
    m_uploader.Post(StatUrl().GetString(), std::move(forms));

    // The mark is written even when the table is empty. Post then queues nothing, so a user who
    // had not clicked by SendStat is still marked.
    CZelVariant mark;
    mark.Child("name")->SetString(markName);
    mark.Child("value")->SetString("TRUE");
    CallElement("ContainerRegistryInfo", "SetUserValue", &mark, nullptr);
    return 0;
}
