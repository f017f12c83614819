/*
 * Builds the pieces of the room information panel when the host asks for them. Most methods read
 * the RoomRecord carried as the input's pointer payload and parse its option text with
 * RoomOptions. They then write a format description into the output: item "0" with a type, a text
 * or image, a font and a colour. Display values and image indexes come from other host elements,
 * called by name through CallElement. Those lookups use the channel and server serials that
 * OnAssignRoomInfo stores. PrepareFonts builds the two fonts on the first drawing method that
 * passes its checks, and later calls reuse them. GetRoomTitle and GetBackground read the state
 * through GetRoomState, so its option-count check also decides the title colour and the background
 * frame.
 */
#include "lobby/ContainerRoomInfoFormat.h"

#include <cstdlib>

#include "action/CallElement.h"
#include "lobby/FontDescription.h"
#include "lobby/RoomOptions.h"
#include "lobby/RoomRecord.h"
#include "lobby/RoomSortComparer.h"
#include "net/ParseMoneyText.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlStringTSystem.h"

namespace {

// Options each method needs.
constexpr INT_PTR kStateOptions = 3;
// GetOption1, GetOption2, GetOption3, GetInviteRoomInfoString and GetOldRoomEntryMoney need four
// parsed options, and GetRoomState needs three.
constexpr INT_PTR kLineOptions = 4;
// GetOptionDescription needs only one option, because it reads nothing but FBR.
constexpr INT_PTR kDescriptionOptions = 1;

// Gives an empty variant when the lookup found nothing, so callers can assign the result without
// checking it.
CZelVariant CopyOf(CZelVariant* variant) { return variant != nullptr ? *variant : CZelVariant(); }

// "CSN" and "SSN" of the host's channel server information.
void ReadChannelInfo(CZelVariant& channelSerial, CZelVariant& serverSerial) {
    // The answer is local, so nothing from an earlier call can leak into the serials.
    CZelVariant answer;
    CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &answer);
    // RoomSortComparer::ChannelInfo picks the channel entry out of the GetCHSInfo answer. A serial
    // that is not found becomes an empty variant and overwrites the old value.
    CZelVariant* channel = RoomSortComparer::ChannelInfo(answer);
    channelSerial = CopyOf(RoomOptions::FindChild(channel, "CSN"));
    serverSerial = CopyOf(RoomOptions::FindChild(channel, "SSN"));
}

}  // namespace

// The host invokes methods by these names, so a renamed method must be registered again under the
// name the host uses.
ContainerRoomInfoFormat::ContainerRoomInfoFormat() {
    RegisterMethod("GetRoomTitle", &ContainerRoomInfoFormat::GetRoomTitle);
    RegisterMethod("GetRoomState", &ContainerRoomInfoFormat::GetRoomState);
    RegisterMethod("GetOption1", &ContainerRoomInfoFormat::GetOption1);
    RegisterMethod("GetOption2", &ContainerRoomInfoFormat::GetOption2);
    RegisterMethod("GetOption3", &ContainerRoomInfoFormat::GetOption3);
    RegisterMethod("GetOptionDescription", &ContainerRoomInfoFormat::GetOptionDescription);
    RegisterMethod("GetInviteRoomInfoString", &ContainerRoomInfoFormat::GetInviteRoomInfoString);
    RegisterMethod("OnAssignRoomInfo", &ContainerRoomInfoFormat::OnAssignRoomInfo);
    RegisterMethod("GetRoomTitleBackCreateInfo", &ContainerRoomInfoFormat::GetRoomTitleBackCreateInfo);
    RegisterMethod("GetBackground", &ContainerRoomInfoFormat::GetBackground);
    RegisterMethod("GetOldRoomEntryMoney", &ContainerRoomInfoFormat::GetOldRoomEntryMoney);
}

// ---- helpers ----

LONG ContainerRoomInfoFormat::ExtendedState(LONG state, bool locked) {
    // States 0 and 1 both give 0, or 1 when locked, and state 2 gives 2, or 3 when locked. For
    // example, state 2 with a lock text gives 3. Any other state gives 0 whatever the lock.
    if (state == 0 || state == 1) return locked ? 1 : 0;
    if (state == 2) return locked ? 3 : 2;
    return 0;
}

// Only states 0, 1 and 2 are enabled, so state 3 or a negative state gives 0.
LONG ContainerRoomInfoFormat::EnableOf(LONG state) { return state >= 0 && state <= 2 ? 1 : 0; }

const char* ContainerRoomInfoFormat::DescriptionId(LONGLONG rule) {
    switch (rule) {
    case 0: return "IDS_OPTION_DESCRIPTION_FREE";
    case 1: return "IDS_OPTION_DESCRIPTION_1QUARTER";
    case 2: return "IDS_OPTION_DESCRIPTION_1HALF";
    case 3: return "IDS_OPTION_DESCRIPTION_2HALF";
    default: return nullptr;
    }
}

CString ContainerRoomInfoFormat::DescriptionText(LONGLONG rule) {
    // The text always starts with one space. With no id or no string system, the result is that
    // space alone.
    CString text(" ");
    const char* id = DescriptionId(rule);
    XmlStringTSystem* strings = XmlStringTSystem::GetInstance();
    if (id != nullptr && strings != nullptr) text += strings->GetString(id);
    return text;
}

const RoomRecord* ContainerRoomInfoFormat::RecordOf(CZelVariant* in) {
    // The payload pointer is taken as is. A null input gives null, and every caller answers E_FAIL
    // for that.
    return in != nullptr ? reinterpret_cast<const RoomRecord*>(in->GetPtr()) : nullptr;
}

CString ContainerRoomInfoFormat::ImageFile(const char* name) {
    XmlImageSystem* images = XmlImageSystem::GetInstance();
    return images != nullptr ? images->GetImagePath(name) : CString(name);
}

void ContainerRoomInfoFormat::PrepareFonts() {
    // A regular font with children means both fonts were already built.
    if (!m_regularFont.GetChildren().IsEmpty()) return;
    CZelVariant config;
    FontDescription::FetchDefaultConfig(config);
    m_regularFont = FontDescription::Build(config);
    m_boldFont = m_regularFont;
    // The bold font is a copy of the regular one with only its weight child replaced.
    m_boldFont.Child("weight")->SetNumber(FontDescription::kBoldWeight);
}

LONG ContainerRoomInfoFormat::StateOf(CZelVariant* in) {
    CZelVariant state;
    // Any failure of GetRoomState, such as a missing record or fewer than 3 options, reads as
    // state 0.
    if (GetRoomState(in, &state) != 0) return 0;
    return RoomOptions::NumberOf(&state, "state");
}

LONG ContainerRoomInfoFormat::ImageCount(const char* list) const {
    CZelVariant in, out;
    // The list name alone selects which count the host answers.
    in.Child("name")->SetString(list);
    CallElement("ContainerImgListInfo", "GetImgListCount", &in, &out);
    return out.GetLong();
}

LONG ContainerRoomInfoFormat::ImageIndex(const char* list, const char* imageType, const CZelVariant& value) const {
    CZelVariant in, out;
    in.Child("name")->SetString(list);
    *in.Child("SSN") = m_serverSerial;
    in.Child("ImgType")->SetString(imageType);
    *in.Child("RelativeValue")->Child("0") = value;
    CallElement("ContainerImgListInfo", "GetImgListIndex", &in, &out);
    return out.GetLong();
}

CString ContainerRoomInfoFormat::OptionValue(const CZelVariant& channelSerial, const char* keyword,
                                             RoomOptions& options) {
    CZelVariant in, out;
    *in.Child("CSN") = channelSerial;
    in.Child("OPTION_KEYWORD")->SetString(keyword);
    *in.Child("ROOMOPTION") = options.Variant();
    CallElement("ContainerGameOptionConfig", "GetContainerRoomOptionValue", &in, &out);
    return out.GetString();
}

void ContainerRoomInfoFormat::SetTextStyle(CZelVariant* item, const CZelVariant& font, ULONG color) const {
    *item->Child("font") = font;
    // The colour is carried as a pointer-sized payload rather than a number. Every style also gets
    // bkmode 1.
    item->Child("textcolor")->SetPtr(color);
    item->Child("bkmode")->SetNumber(1);
}

// ---- the panel's pieces ----

LONG ContainerRoomInfoFormat::GetRoomTitle(CZelVariant* in, CZelVariant* out) {
    const RoomRecord* room = RecordOf(in);
    if (room == nullptr || out == nullptr) return E_FAIL;
    PrepareFonts();
    // The title needs no options of its own. Only its colour depends on them, through StateOf.
    LONG state = StateOf(in);
    CZelVariant* item = out->Child("0");
    item->Child("type")->SetString("TEXT");
    item->Child("text")->SetString(room->title);
    SetTextStyle(item, m_regularFont, state == 0 || state == 1 ? kOpenTitleColor : kClosedTitleColor);
    return 0;
}

LONG ContainerRoomInfoFormat::GetRoomState(CZelVariant* in, CZelVariant* out) {
    const RoomRecord* room = RecordOf(in);
    if (room == nullptr || out == nullptr) return E_FAIL;
    RoomOptions options;
    options.Parse(room->optionText);
    // The count is checked before anything is written, so a failing call leaves the output
    // untouched.
    if (options.Count() < kStateOptions) return E_FAIL;
    out->Child("state")->SetNumber(room->state);
    // A non-empty lock text counts as locked. For example, state 1 with a lock gives stateex 1.
    out->Child("stateex")->SetNumber(ExtendedState(room->state, !room->lockText.IsEmpty()));
    out->Child("enable")->SetNumber(EnableOf(room->state));
    return 0;
}

LONG ContainerRoomInfoFormat::WriteOptionLine(CZelVariant* in, CZelVariant* out, const char* keyword) {
    const RoomRecord* room = RecordOf(in);
    if (room == nullptr || out == nullptr) return E_FAIL;
    RoomOptions options;
    options.Parse(room->optionText);
    if (options.Count() < kLineOptions) return E_FAIL;
    // The fonts are built only after the checks pass, so a failed call builds nothing.
    PrepareFonts();
    // This serial is the one from the last OnAssignRoomInfo, and it is empty before that call.
    CString value = OptionValue(m_channelSerial, keyword, options);
    CZelVariant* item = out->Child("0");
    item->Child("type")->SetString("TEXT");
    item->Child("text")->SetString(value);
    SetTextStyle(item, m_boldFont, kOptionColor);
    item->Child("hcenter")->SetNumber(1);
    return 0;
}

LONG ContainerRoomInfoFormat::GetOption1(CZelVariant* in, CZelVariant* out) { return WriteOptionLine(in, out, "AM"); }

LONG ContainerRoomInfoFormat::GetOption2(CZelVariant* in, CZelVariant* out) { return WriteOptionLine(in, out, "LEM"); }

LONG ContainerRoomInfoFormat::GetOption3(CZelVariant* in, CZelVariant* out) {
    const RoomRecord* room = RecordOf(in);
    if (room == nullptr || out == nullptr) return E_FAIL;
    RoomOptions options;
    options.Parse(room->optionText);
    // With too few options the method answers 0 and writes nothing, unlike the text option lines,
    // which answer E_FAIL.
    if (options.Count() < kLineOptions) return 0;
    PrepareFonts();
    LONG count = ImageCount(kOptionImageList);
    // The host picks the icon frame from the room's FBR option under the image type "betrule". The
    // list's frame count goes along with it.
    LONG index = ImageIndex(kOptionImageList, "betrule", options.Copy("FBR"));
    CZelVariant* item = out->Child("0");
    item->Child("type")->SetString("IMAGE");
    item->Child("image")->SetString(ImageFile(kOptionImageFile));
    item->Child("index")->SetNumber(index);
    item->Child("count")->SetNumber(count);
    // The icon rectangle is fixed: left 0, top 16, right 40, bottom 32, so it is 40 wide and 16
    // high.
    item->Child("icon_option_left")->SetNumber(0);
    item->Child("icon_option_top")->SetNumber(16);
    item->Child("icon_option_right")->SetNumber(40);
    item->Child("icon_option_bottom")->SetNumber(32);
    return 0;
}

LONG ContainerRoomInfoFormat::GetOptionDescription(CZelVariant* in, CZelVariant* out) {
    const RoomRecord* room = RecordOf(in);
    if (room == nullptr || out == nullptr) return E_FAIL;
    RoomOptions options;
    options.Parse(room->optionText);
    // With no options at all there is no FBR to read, so the method answers 0 and writes nothing.
    if (options.Count() < kDescriptionOptions) return 0;
    PrepareFonts();
    LONG count = ImageCount(kOptionImageList);
    // The same FBR value picks both the icon frame and the description text.
    CZelVariant rule = options.Copy("FBR");
    LONG index = ImageIndex(kOptionImageList, "betrule", rule);

    CZelVariant* line = out->Child("0");
    CZelVariant* icon = line->Child("0");
    icon->Child("type")->SetString("IMAGE");
    icon->Child("image")->SetString(ImageFile(kOptionImageFile));
    icon->Child("count")->SetNumber(count);
    icon->Child("index")->SetNumber(index);
    CZelVariant* text = line->Child("1");
    text->Child("type")->SetString("TEXT");
    // strtoll reads only the rule's leading decimal digits. Text without digits gives rule 0, the
    // free description, and a rule outside 0 to 3 gives the lone space.
    text->Child("text")->SetString(DescriptionText(std::strtoll(rule.GetString(), nullptr, 10)));
    SetTextStyle(text, m_regularFont, kDescriptionColor);
    text->Child("yoffset")->SetNumber(3);
    return 0;
}

LONG ContainerRoomInfoFormat::GetInviteRoomInfoString(CZelVariant* in, CZelVariant* out) {
    if (out == nullptr) return E_FAIL;
    // The option text comes from the input's "option" child, not from a record. A missing child
    // parses as empty text and fails the count check.
    CZelVariant* optionText = RoomOptions::FindChild(in, "option");
    RoomOptions options;
    options.Parse(optionText != nullptr ? optionText->GetString() : "");
    if (options.Count() < kLineOptions) return E_FAIL;
    // "<RI>" and the word for the betting amount (code page 949), then the
    // amount as the host displays it.
    CString message;
    message.Format("<RI>\xBB\xE6%s", OptionValue(m_channelSerial, "AM", options).GetString());
    out->Child("message")->SetString(message);
    return 0;
}

LONG ContainerRoomInfoFormat::OnAssignRoomInfo(CZelVariant*, CZelVariant*) {
    // Both serials are replaced on every call, with empty values when the host's answer lacks
    // them. Every later lookup uses the new ones.
    ReadChannelInfo(m_channelSerial, m_serverSerial);
    return 0;
}

LONG ContainerRoomInfoFormat::GetRoomTitleBackCreateInfo(CZelVariant*, CZelVariant* out) {
    if (out == nullptr) return E_FAIL;
    out->Child("img_name")->SetString(ImageFile(kBackgroundImageFile));
    // The count comes from the background list, while the image file is the background bitmap.
    out->Child("img_count")->SetNumber(ImageCount(kBackgroundImageList));
    return 0;
}

void ContainerRoomInfoFormat::WriteBackground(CZelVariant* out, LONG index, LONG count) const {
    CZelVariant* item = out->Child("0");
    item->Child("type")->SetString("IMAGE");
    item->Child("image")->SetString(ImageFile(kBackgroundImageFile));
    item->Child("index")->SetNumber(index);
    item->Child("count")->SetNumber(count);
}

LONG ContainerRoomInfoFormat::GetBackground(CZelVariant* in, CZelVariant* out) {
    if (out == nullptr) return E_FAIL;
    PrepareFonts();
    LONG count = ImageCount(kBackgroundImageList);
    // RESET 1 needs no record, so this branch comes before the record check.
    if (RoomOptions::NumberOf(in, "RESET") == 1) {
        // The last frame; frame 0 when the host knows no frames, so the
        // control is never asked for frame -1.
        WriteBackground(out, count > 0 ? count - 1 : 0, count);
        return 0;
    }
    if (RecordOf(in) == nullptr) return E_FAIL;
    CZelVariant state;
    state.SetNumber(StateOf(in));
    // The state, 0 when it cannot be read, is the RelativeValue from which the host picks the
    // frame.
    WriteBackground(out, ImageIndex(kBackgroundImageList, "state", state), count);
    return 0;
}

LONG ContainerRoomInfoFormat::GetOldRoomEntryMoney(CZelVariant*, CZelVariant* out) {
    // A null output answers 0 here, not E_FAIL.
    if (out == nullptr) return 0;
    CZelVariant gameRoom;
    CallElement("ContainerGameRoomInfo", "GetGameRoomInfo", nullptr, &gameRoom);
    CZelVariant* oldRoom = RoomOptions::FindChild(&gameRoom, "OLD_RBI");
    const RoomRecord* room = oldRoom != nullptr ? reinterpret_cast<const RoomRecord*>(oldRoom->GetPtr()) : nullptr;
    // The output is set to 0 before any early return, so a missing old room or too few options
    // still leaves 0 in it.
    out->SetNumber(0);
    if (room == nullptr) return 0;
    RoomOptions options;
    options.Parse(room->optionText);
    if (options.Count() < kLineOptions) return E_FAIL;

    CZelVariant channelSerial, serverSerial;
    // The serials are read fresh from the host into locals, and the stored members are neither
    // used nor changed.
    ReadChannelInfo(channelSerial, serverSerial);
    CZelVariant serialNumber;
    // The channel serial is passed as a plain number, whatever variant type the host answered
    // with.
    serialNumber.SetNumber(channelSerial.GetLong());
    CString limit = OptionValue(serialNumber, "LEM", options);
    // The display text of LEM is parsed back into a money amount and stored as a 64-bit integer.
    out->SetInt64(MoneyAmountToInt64(ParseMoneyText(limit)));
    return 0;
}
