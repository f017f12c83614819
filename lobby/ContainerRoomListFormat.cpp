/*
 * Formats each row of the lobby room list and serves the list's sorting and option-statistics
 * requests. GetFormat runs the room through the list filter and parses the record's option text
 * into the member m_roomOptions. It then appends cells in a fixed order, numbered by
 * m_cellCounter: room icon, limit money, title, premium host, last room, bet amount, bet rule,
 * user count, then the join and watch cells. Image indexes and option texts come from host
 * elements, keyed by the serials and last-room id that OnAssignRoomInfo stores. That call is also
 * passed on to ContainerRoomInfoFormat through a callback. Invoke ends the current RoomSortSession
 * before each dispatched method. StatisticsOption gathers every room's option text, and
 * GetHighFrequencyOption counts those texts.
 */
#include "lobby/ContainerRoomListFormat.h"

#include <cstdint>
#include <initializer_list>

#include "action/CallElement.h"
#include "action/YesNoAnswer.h"
#include "lobby/FontDescription.h"
#include "lobby/RoomRecord.h"
#include "lobby/RoomSortSession.h"
#include "lobby/RoomSortComparer.h"
#include "xmlui/XmlFontHeight.h"
#include "xmlui/XmlType.h"

namespace {

// A maxUsers equal to the largest LONG is shown as an unknown maximum.
constexpr LONG kNoMaximum = 0x7FFFFFFF;
// StateIndex maps both out-of-range states and full rooms to this state.
constexpr LONG kClosedState = 3;
// Options a row needs: four for the cells up to the title, five for the
// betting amount.
constexpr INT_PTR kMinimumOptions = 4;
constexpr INT_PTR kBetAmountOptions = 5;

const char* const kImageCell = "LCTYPE_IMAGE";
const char* const kButtonCell = "LCTYPE_BTNIMAGE";
const char* const kTextCell = "LCTYPE_TEXT";

void SetSize(CZelVariant* cell, LONG cx, LONG cy) {
    CZelVariant* size = cell->Child("size");
    size->Child("cx")->SetNumber(cx);
    size->Child("cy")->SetNumber(cy);
}

// Asks the configuration for `keys` (empty children of the input) and
// answers the filled values in `values`.
void FetchConfig(std::initializer_list<const char*> keys, CZelVariant& values) {
    CZelVariant wanted;
    for (const char* key : keys) wanted.Child(key);
    CallElement("ContainerXmlConfigSystem", "GetConfigInfo", &wanted, &values);
}

CZelVariant CopyOf(CZelVariant* variant) { return variant != nullptr ? *variant : CZelVariant(); }

}  // namespace

ContainerRoomListFormat::ContainerRoomListFormat() {
    RegisterMethod("GetFormat", &ContainerRoomListFormat::GetFormat);
    RegisterMethod("GetSortProc", &ContainerRoomListFormat::GetSortProc);
    RegisterMethod("GetSortTarget", &ContainerRoomListFormat::GetSortTarget);
    RegisterMethod("InitStatisticsOption", &ContainerRoomListFormat::InitStatisticsOption);
    RegisterMethod("StatisticsOption", &ContainerRoomListFormat::StatisticsOption);
    RegisterMethod("GetStartupSortCondition", &ContainerRoomListFormat::GetStartupSortCondition);
    RegisterMethod("GetLastOptionFromReg", &ContainerRoomListFormat::GetLastOptionFromReg);
    RegisterMethod("GetHighFrequencyOption", &ContainerRoomListFormat::GetHighFrequencyOption);
    RegisterMethod("OnAssignRoomInfo", &ContainerRoomListFormat::OnAssignRoomInfo);
    // This element's OnAssignRoomInfo is also routed to ContainerRoomInfoFormat's, so both refresh
    // their serials from the host together.
    AddCallback("OnAssignRoomInfo", ActionCallback(nullptr, "ContainerRoomInfoFormat", "OnAssignRoomInfo"));
}

// ---- helpers ----

LONG ContainerRoomListFormat::FontHeight(LPCSTR sizeText) { return XmlFontHeight(XmlType::ToNumber(sizeText)); }

LONG ContainerRoomListFormat::StateIndex(const RoomRecord& room) {
    // For example, state 1 with 6 of 6 users gives 3, and with 5 of 6 users gives 1.
    if (room.state < 0 || room.state > kClosedState) return kClosedState;
    return room.currentUsers < room.maxUsers ? room.state : kClosedState;
}

CZelVariant* ContainerRoomListFormat::AddCell(CZelVariant* out, const char* type, LONG column, const char* align) {
    // Cells are numbered 0, 1, 2 and so on by m_cellCounter, which GetFormat resets for each row.
    // A cell that is skipped leaves no gap.
    CZelVariant* cell = out->Child(static_cast<int>(m_cellCounter++));
    cell->Child("type")->SetString(type);
    cell->Child("column")->SetNumber(column);
    cell->Child("align")->SetString(align);
    return cell;
}

void ContainerRoomListFormat::AddTextStyle(CZelVariant* cell) const {
    *cell->Child("font") = m_defaultFont;
    *cell->Child("zelfont") = m_frameworkFont;
}

LONG ContainerRoomListFormat::ImageIndex(const char* imageType, const CZelVariant& value) {
    // The query variants are reused from call to call (a row makes up to
    // seven lookups); every key is set again before each call.
    m_imageQuery.Child("name")->SetString(kImageListName);
    *m_imageQuery.Child("SSN") = m_serverSerial;
    m_imageQuery.Child("ImgType")->SetString(imageType);
    *m_imageQuery.Child("RelativeValue")->Child("0") = value;
    m_imageAnswer.SetNumber(0);  // a lookup that fails reads as index 0
    CallElement("ContainerImgListInfo", "GetImgListIndex", &m_imageQuery, &m_imageAnswer);
    return m_imageAnswer.GetLong();
}

LONG ContainerRoomListFormat::ImageIndex(const char* imageType, LONG value) {
    CZelVariant number;
    number.SetNumber(value);
    return ImageIndex(imageType, number);
}

CString ContainerRoomListFormat::OptionValue(const char* keyword, bool withValueIndex) const {
    CZelVariant in, out;
    *in.Child("CSN") = m_channelSerial;
    in.Child("OPTION_KEYWORD")->SetString(keyword);
    *in.Child("ROOMOPTION") = m_roomOptions.Variant();
    // VALUEINDEX 0 is sent only when asked for. The bet amount asks for it and the limit money
    // does not.
    if (withValueIndex) in.Child("VALUEINDEX")->SetNumber(0);
    CallElement("ContainerGameOptionConfig", "GetContainerRoomOptionValue", &in, &out);
    return out.GetString();
}

BOOL ContainerRoomListFormat::IsLastRoom(const RoomRecord& room) const {
    // Before the first "OnAssignRoomInfo" there is no last room, whatever
    // a room's id.
    return m_lastRoomId != 0 && room.roomId == m_lastRoomId;
}

// ---- row formatting ----

LONG ContainerRoomListFormat::GetFormat(CZelVariant* in, CZelVariant* out) {
    // The filter runs first and any nonzero answer is passed straight back. A filtered-out room
    // then gets no cells, and the counter is not even reset.
    LONG filtered = CallElement("ContainerRoomListFilter", "AddRoomFilter", in, nullptr);
    if (filtered != 0) return filtered;
    m_cellCounter = 0;
    const RoomRecord* room = in != nullptr ? reinterpret_cast<const RoomRecord*>(in->GetPtr()) : nullptr;
    if (room == nullptr || out == nullptr) return E_FAIL;
    // The parsed options stay in m_roomOptions, where OptionValue and the cell methods read them
    // for this row.
    m_roomOptions.Parse(room->optionText);
    if (m_roomOptions.Count() < kMinimumOptions) return E_FAIL;

    // The cells are appended through short-circuit &&, so the first FALSE stops the row and leaves
    // the cells already written in out. Only AddBetAmountCell can return FALSE. A row with exactly
    // 4 options therefore gets its first five cell methods and then answers E_FAIL.
    BOOL complete = PrepareFonts(out) && AddRoomIconCell(*room, out) && AddLimitMoneyCell(*room, out) &&
                    AddTitleCell(*room, out) && AddPremiumHostCell(*room, out) && AddLastRoomCell(*room, out) &&
                    AddBetAmountCell(out) && AddBetRuleCell(out) && AddUserCountCell(*room, out) &&
                    AddJoinCells(*room, out);
    return complete ? 0 : E_FAIL;
}

BOOL ContainerRoomListFormat::PrepareFonts(CZelVariant*) {
    // Each font is fetched only while it is still empty, so later rows reuse it. The method always
    // answers TRUE.
    if (m_defaultFont.GetChildren().IsEmpty()) FetchDefaultFont();
    if (m_frameworkFont.GetChildren().IsEmpty()) FetchFrameworkFont();
    return TRUE;
}

void ContainerRoomListFormat::FetchDefaultFont() {
    // The colour is part of the font setting but the rows draw their own.
    CZelVariant config;
    FontDescription::FetchDefaultConfig(config);
    m_defaultFont = FontDescription::Build(config);
}

void ContainerRoomListFormat::FetchFrameworkFont() {
    CZelVariant config;
    // Each value is read under its ".value" key and stored under the plain name. A missing key
    // stores an empty variant.
    FetchConfig({"ZELFONT_FILENAME.value", "ZELFONT_NAME.value", "ZELFONT_SIZE.value", "ZELFONT_COLOR.value"},
                config);
    *m_frameworkFont.Child("ZELFONT_FILENAME") = CopyOf(RoomOptions::FindChild(&config, "ZELFONT_FILENAME.value"));
    *m_frameworkFont.Child("ZELFONT_NAME") = CopyOf(RoomOptions::FindChild(&config, "ZELFONT_NAME.value"));
    *m_frameworkFont.Child("ZELFONT_SIZE") = CopyOf(RoomOptions::FindChild(&config, "ZELFONT_SIZE.value"));
}

BOOL ContainerRoomListFormat::AddRoomIconCell(const RoomRecord& room, CZelVariant* out) {
    // The icon frame follows StateIndex, so a full room shows as closed.
    LONG image = ImageIndex("lroomicon", StateIndex(room));
    AddCell(out, kImageCell, 0, "LCA_LEFT | LCA_VCENTER")->Child("image")->SetNumber(image);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddLimitMoneyCell(const RoomRecord&, CZelVariant* out) {
    CZelVariant limit;
    limit.SetString(OptionValue("LEM", false));
    // The host maps the limit's display text, not the raw option, to a frame.
    LONG image = ImageIndex("limitmoney", limit);
    if (image < 0) return TRUE;  // no image for this limit: no cell
    CZelVariant* cell = AddCell(out, kImageCell, 0, "LCA_LEFTMARGIN | LCA_VCENTER");
    cell->Child("HAlignValue")->SetNumber(6);
    cell->Child("image")->SetNumber(image);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddTitleCell(const RoomRecord& room, CZelVariant* out) {
    CZelVariant* cell = AddCell(out, kTextCell, 1, "LCA_LEFTMARGIN | LCA_VCENTER");
    cell->Child("HAlignValue")->SetNumber(5);
    cell->Child("text")->SetString(room.title);
    AddTextStyle(cell);
    cell->Child("bkmode")->SetNumber(1);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddPremiumHostCell(const RoomRecord& room, CZelVariant* out) {
    // A PH number of 0 means no premium host, and then no cell is added.
    if (m_roomOptions.Number("PH") == 0) return TRUE;
    LONG image = ImageIndex("premiumhost", 0);
    CZelVariant* cell = AddCell(out, kImageCell, 1, "LCA_RIGHTMARGIN | LCA_VCENTER");
    // Left of the last-room mark when there is one.
    cell->Child("HAlignValue")->SetNumber(IsLastRoom(room) ? 16 : -33);
    cell->Child("image")->SetNumber(image);
    SetSize(cell, 19, 35);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddLastRoomCell(const RoomRecord& room, CZelVariant* out) {
    if (!IsLastRoom(room)) return TRUE;
    LONG image = ImageIndex("lastroom", 0);
    CZelVariant* cell = AddCell(out, kImageCell, 1, "LCA_RIGHTMARGIN | LCA_VCENTER");
    cell->Child("HAlignValue")->SetNumber(-8);
    cell->Child("image")->SetNumber(image);
    SetSize(cell, 43, 35);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddBetAmountCell(CZelVariant* out) {
    // The amount needs five options, one more than GetFormat checks.
    if (m_roomOptions.Count() < kBetAmountOptions) return FALSE;
    CString amount = OptionValue("AM", true);
    CZelVariant* cell = AddCell(out, kTextCell, 2, "LCA_HCENTER | LCA_VCENTER");
    cell->Child("HAlignValue")->SetNumber(5);
    cell->Child("text")->SetString(amount);
    AddTextStyle(cell);
    CZelVariant* colors = cell->Child("colors");
    // Normal and highlighted text share one colour, so a selected row keeps the amount's colour.
    colors->Child("text")->SetPtr(kBetAmountColor);
    colors->Child("highlighttext")->SetPtr(kBetAmountColor);
    cell->Child("bkmode")->SetNumber(1);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddBetRuleCell(CZelVariant* out) {
    // The room's FBR option picks the bet-rule frame, as in the info panel.
    LONG image = ImageIndex("betrule", m_roomOptions.Copy("FBR"));
    CZelVariant* cell = AddCell(out, kImageCell, 3, "LCA_LEFTMARGIN | LCA_VCENTER");
    cell->Child("HAlignValue")->SetNumber(3);
    cell->Child("image")->SetNumber(image);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddUserCountCell(const RoomRecord& room, CZelVariant* out) {
    CString count;
    // For example, 3 users in a room with no maximum read "3/?", and 3 of 6 read "3/6".
    if (room.maxUsers == kNoMaximum)
        count.Format("%ld/?", static_cast<long>(room.currentUsers));
    else
        count.Format("%d/%ld", static_cast<int>(room.currentUsers), static_cast<long>(room.maxUsers));
    CZelVariant* cell = AddCell(out, kTextCell, 4, "LCA_HCENTER | LCA_VCENTER");
    cell->Child("text")->SetString(count);
    AddTextStyle(cell);
    cell->Child("zelfontsize")->SetNumber(13);
    cell->Child("bkmode")->SetNumber(1);
    return TRUE;
}

BOOL ContainerRoomListFormat::AddJoinCells(const RoomRecord& room, CZelVariant* out) {
    LONG state = StateIndex(room);
    // When the message box element answers yes to GetForbiddenState, both cells are drawn as for a
    // closed room.
    if (AskYesNo("ContainerSystemMsgBox", "GetForbiddenState")) state = kClosedState;

    LONG joinImage = ImageIndex("lroomstate_join", state);
    // The join cell becomes a plain image from state 2 up, and the watch cell only at state 3. For
    // example, state 2 keeps the watch button but loses the join button.
    CZelVariant* join = AddCell(out, state >= 2 ? kImageCell : kButtonCell, 5, "LCA_LEFTMARGIN | LCA_VCENTER");
    join->Child("HAlignValue")->SetNumber(5);
    join->Child("image")->SetNumber(joinImage);
    join->Child("baseimage")->SetNumber(joinImage);
    SetSize(join, 57, 35);

    LONG watchImage = ImageIndex("lroomstate_ob", state);
    CZelVariant* watch = AddCell(out, state >= kClosedState ? kImageCell : kButtonCell, 5,
                                 "LCA_LEFTMARGIN | LCA_VCENTER");
    // Both cells share column 5. The join cell at offset 5 is 57 wide and ends at 62, and the
    // watch cell starts at 64.
    watch->Child("HAlignValue")->SetNumber(64);
    watch->Child("image")->SetNumber(watchImage);
    watch->Child("baseimage")->SetNumber(watchImage);
    SetSize(watch, 40, 35);
    return TRUE;
}

LONG ContainerRoomListFormat::OnAssignRoomInfo(CZelVariant*, CZelVariant*) {
    CZelVariant channelAnswer, gameServer;
    CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &channelAnswer);
    CZelVariant* channel = RoomSortComparer::ChannelInfo(channelAnswer);
    m_channelSerial = CopyOf(RoomOptions::FindChild(channel, "CSN"));
    m_channelSerialValue = m_channelSerial.GetLong();
    m_serverSerial = CopyOf(RoomOptions::FindChild(channel, "SSN"));

    CallElement("ContainerNetworkInfo", "GetGLSInfo", nullptr, &gameServer);
    m_lastRoom = CopyOf(RoomOptions::FindChild(&gameServer, "GRIID_LAST"));
    // A GRIID_LAST of 0 turns the last-room mark off, as IsLastRoom checks.
    m_lastRoomId = m_lastRoom.GetLong();
    return 0;
}

// ---- sorting and option statistics ----

LONG ContainerRoomListFormat::Invoke(const char* method, CZelVariant* in, CZelVariant* out) {
    // The session is ended before every method dispatched here, not only the sorting ones.
    RoomSortSession::End();
    return ActionElementImpl<ContainerRoomListFormat>::Invoke(method, in, out);
}

LONG ContainerRoomListFormat::GetSortProc(CZelVariant* in, CZelVariant* out) {
    // The condition given here is the order to start from next time, also
    // when no start-up condition was asked for before.
    if (in != nullptr) {
        // GetStartupSortCondition later adds a userdata child to the stored condition.
        m_sortCondition = *in;
        m_conditionBuilt = TRUE;
    }
    RoomSortComparer::Procedure procedure = &RoomSortComparer::Compare;
    // The comparison function's address is handed out as a pointer-sized number, and the host
    // calls RoomSortComparer::Compare through it.
    if (out != nullptr) out->SetPtr(reinterpret_cast<ULONG_PTR>(procedure));
    return 0;
}

void ContainerRoomListFormat::BuildSortTarget(CZelVariant& target) {
    // The target is reset first, so nothing from a previous target remains.
    target = CZelVariant();
    CZelVariant serial = m_channelSerial;  // the host may change its input
    CallElement("ContainerGameOptionConfig", "GetSortItem", &serial, &target);
    *target.Child("GRIID_LAST") = m_lastRoom;
    CZelVariant toggles;
    CallElement("ContainerSortOptionButton", "GetSortToggleToIndex", nullptr, &toggles);
    *target.Child("SortToToggleItem") = toggles;
    CZelVariant config;
    config.Child("sSortItem.target");
    // The same variant serves as both the query and the answer.
    CallElement("ContainerXmlConfigSystem", "GetConfigInfo", &config, &config);
    *target.Child("SortTarget") = CopyOf(RoomOptions::FindChild(&config, "sSortItem.target"));
}

LONG ContainerRoomListFormat::GetSortTarget(CZelVariant*, CZelVariant* out) {
    CZelVariant target;
    BuildSortTarget(target);
    if (out != nullptr) *out = target;
    return 0;
}

LONG ContainerRoomListFormat::GetStartupSortCondition(CZelVariant*, CZelVariant* out) {
    CZelVariant target;
    BuildSortTarget(target);
    // A default condition is built only when none exists yet: kind kStartupSortKind, toggle 0 and
    // FirstRule -1. A condition stored by GetSortProc is kept.
    if (!m_conditionBuilt) {
        m_sortCondition = CZelVariant();
        m_sortCondition.Child("kind")->SetNumber(kStartupSortKind);
        m_sortCondition.Child("toggle")->SetNumber(0);
        m_sortCondition.Child("FirstRule")->SetNumber(-1);
        m_conditionBuilt = TRUE;
    }
    *m_sortCondition.Child("userdata") = target;
    // The userdata is replaced by a freshly built target on every call, also for a condition that
    // came from GetSortProc.
    if (out != nullptr) *out = m_sortCondition;
    return 0;
}

LONG ContainerRoomListFormat::InitStatisticsOption(CZelVariant*, CZelVariant*) {
    m_optionTexts.clear();
    return 0;
}

LONG ContainerRoomListFormat::StatisticsOption(CZelVariant*, CZelVariant*) {
    m_optionTexts.clear();
    CZelVariant* rooms = CallElementForAddress<CZelVariant>("ContainerRoomInfo", "GetRoomInfo");
    // Through the host, so that the subscribers of "InitStatisticsOption"
    // learn that the statistics start over.
    CallElement(kElementName, "InitStatisticsOption", nullptr, nullptr);
    // Filling starts only after the host call returns, because InitStatisticsOption empties the
    // list.
    if (rooms == nullptr) return 0;
    POSITION pos = rooms->GetChildren().GetStartPosition();
    while (pos != nullptr) {
        CString key;
        CZelVariant* entry = nullptr;
        rooms->GetChildren().GetNextAssoc(pos, key, entry);
        // Each room entry carries its record under RIIC, and entries without one are skipped.
        CZelVariant* record = RoomOptions::FindChild(entry, "RIIC");
        const RoomRecord* room = record != nullptr ? reinterpret_cast<const RoomRecord*>(record->GetPtr()) : nullptr;
        if (room != nullptr) m_optionTexts.push_back(room->optionText);
    }
    return 0;
}

LONG ContainerRoomListFormat::GetHighFrequencyOption(CZelVariant*, CZelVariant*) {
    // Only GM values 0 and 1 are counted. The answer is 1 only when strictly more rooms have 1, so
    // a tie or no rooms answers 0. For example, 3 rooms each way answer 0.
    LONG withZero = 0, withOne = 0;
    RoomOptions options;
    for (const CString& text : m_optionTexts) {
        options.Parse(text);
        LONG mode = options.Number("GM");
        if (mode == 0) ++withZero;
        if (mode == 1) ++withOne;
    }
    return withOne > withZero ? 1 : 0;
}

LONG ContainerRoomListFormat::GetLastOptionFromReg(CZelVariant* in, CZelVariant*) {
    if (in == nullptr) return 0;
    CString text(in->GetString());
    char second = text.GetAt(1);  // '\0' when the text is shorter
    // Only the second character counts: "x7" gives 7, and a non-digit gives 0.
    return second >= '0' && second <= '9' ? second - '0' : 0;
}
