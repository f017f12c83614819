/*
 * Builds the personal and game profile cards as numbered drawing items. Each card resets its own
 * item counter, writes caption and value pairs through AddLine, then drops leftover items from
 * earlier cards with RemoveItemsFrom. The personal card decides, per field, whether the viewer may
 * see it. It does this from the open levels read by ReadOpenLevels, together with m_selfView and a
 * friend lookup. The game card gathers its numbers from other host elements, passing the record as
 * the child "UBI". m_profileRecord and m_gameRecord point at the caller's record only while their
 * own request runs.
 */
#include "lobby/ContainerUserProfileFormat.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "action/CallElement.h"
#include "lobby/FontDescription.h"
#include "lobby/RoomOptions.h"
#include "lobby/SafeIntegerFormat.h"
#include "lobby/UserBaseRecord.h"
#include "lobby/UserDetailRecord.h"
#include "xmlui/XmlType.h"

namespace {

const char* const kUnpublicId = "IDS_FORMAT_PROFILE_TXT_UNPUBLIC";
const char* const kChangeNickImage = "btn_profile_changenick.bmp";

// Gives an empty variant for a missing child, so callers can copy a child's value without testing
// for null.
CZelVariant CopyOf(CZelVariant* variant) { return variant != nullptr ? *variant : CZelVariant(); }

// A key the drawing control reads as an item index: decimal digits without
// a leading zero.
bool IsItemKey(const CString& key, LONG& index) {
    int length = key.GetLength();
    // "" and any key with a non-digit, such as "baseinfo", are rejected, so layout settings are
    // never removed.
    if (length == 0 || std::strspn(key, "0123456789") != static_cast<size_t>(length)) return false;
    // "012" is not an item key, because items are written under plain numbers only.
    if (length > 1 && key.GetAt(0) == '0') return false;
    // More than nine digits: beyond any item a card writes.
    index = length > 9 ? 0x7FFFFFFF : static_cast<LONG>(std::strtol(key, nullptr, 10));
    return true;
}

}  // namespace

ContainerUserProfileFormat::ContainerUserProfileFormat() {
    RegisterMethod("GetUserFormat", &ContainerUserProfileFormat::GetUserFormat);
    RegisterMethod("GetGameFormat", &ContainerUserProfileFormat::GetGameFormat);
}

// ---- items ----

void ContainerUserProfileFormat::PrepareFont() {
    // A font with children means it is already built. The configuration also stays in m_config, so
    // ValueColor reads the colour from the same fetch.
    if (!m_defaultFont.GetChildren().IsEmpty()) return;
    FontDescription::FetchDefaultConfig(m_config);
    m_defaultFont = FontDescription::Build(m_config);
}

ULONG ContainerUserProfileFormat::ValueColor() {
    return XmlType::ToColor(FontDescription::Setting(m_config, FontDescription::kColorKey));
}

CZelVariant* ContainerUserProfileFormat::NextItem(CZelVariant* out, LONG& counter) {
    // Post-increment: after the call, the counter equals the number of items written so far.
    return out->Child(static_cast<int>(counter++));
}

CZelVariant* ContainerUserProfileFormat::AddTextItem(CZelVariant* out, LONG& counter, const CZelVariant& text,
                                                     ULONG color) {
    CZelVariant* item = NextItem(out, counter);
    item->Child("type")->SetString("TEXT");
    *item->Child("text") = text;
    *item->Child("font") = m_defaultFont;
    item->Child("textcolor")->SetPtr(color);
    item->Child("bkmode")->SetNumber(1);
    return item;
}

CZelVariant* ContainerUserProfileFormat::AddTextItem(CZelVariant* out, LONG& counter, const char* text,
                                                     ULONG color) {
    CZelVariant value;
    value.SetString(text);
    return AddTextItem(out, counter, value, color);
}

void ContainerUserProfileFormat::AddCaption(CZelVariant* out, LONG& counter, const char* stringId) {
    // The caption comes from the string table, and a failed lookup gives an empty caption item.
    AddTextItem(out, counter, FindString(stringId), kCaptionColor);
}

void ContainerUserProfileFormat::AddLine(CZelVariant* out, LONG& counter, const char* captionId,
                                         const CZelVariant& value) {
    AddCaption(out, counter, captionId);
    AddTextItem(out, counter, value, ValueColor());
}

void ContainerUserProfileFormat::AddLine(CZelVariant* out, LONG& counter, const char* captionId, const char* value) {
    CZelVariant text;
    text.SetString(value);
    AddLine(out, counter, captionId, text);
}

void ContainerUserProfileFormat::RemoveItemsFrom(CZelVariant* out, LONG count) {
    // Keys are collected first and removed after the walk, so the map is not changed while its
    // position is being iterated.
    std::vector<CString> stale;
    POSITION pos = out->GetChildren().GetStartPosition();
    while (pos != nullptr) {
        CString key;
        CZelVariant* child = nullptr;
        out->GetChildren().GetNextAssoc(pos, key, child);
        LONG index = 0;
        if (IsItemKey(key, index) && index >= count) stale.push_back(key);
    }
    for (const CString& key : stale) out->RemoveChild(key);
}

CString ContainerUserProfileFormat::FindString(const char* stringId) {
    CZelVariant text;
    text.SetString(stringId);
    // Request and answer share one variant; any non-zero answer gives "".
    if (CallElement("ContainerXmlStringTSystem", "FindString", &text, &text) != 0) return CString();
    return CString(text.GetString());
}

const UserBaseRecord* ContainerUserProfileFormat::MyRecord(CZelVariant*& myInfo) {
    // myInfo is set even when it holds no "UBI", so callers can still read other children of it.
    myInfo = CallElementForAddress<CZelVariant>("ContainerUserInfo", "GetMyInfo");
    CZelVariant* base = RoomOptions::FindChild(myInfo, "UBI");
    return base != nullptr ? reinterpret_cast<const UserBaseRecord*>(base->GetPtr()) : nullptr;
}

// ---- personal card ----

void ContainerUserProfileFormat::ReadOpenLevels(const UserDetailRecord& record) {
    // Levels are the shown user's own, read afresh for every card: levels
    // left from an earlier card never decide what this one shows.
    m_openLevels = CZelVariant();
    CZelVariant* myInfo = nullptr;
    const UserBaseRecord* mine = MyRecord(myInfo);
    // An empty ID names nobody, so it never makes a card the user's own.
    if (mine != nullptr && !mine->userId.IsEmpty() && mine->userId.CompareNoCase(record.userId) == 0) {
        m_selfView = TRUE;
        // On the viewer's own card, the levels are the viewer's "OpenLevel" settings rather than
        // ones decoded from the record.
        m_openLevels = CopyOf(RoomOptions::FindChild(myInfo, "OpenLevel"));
        return;
    }
    CZelVariant in;
    in.Child("OpenLv")->SetString(record.openLevelCode);
    // For another user, ContainerCheckUserOpenLv turns the record's open-level code into named
    // levels in m_openLevels.
    CallElement("ContainerCheckUserOpenLv", "SetOpenLevel", &in, &m_openLevels);
}

LONG ContainerUserProfileFormat::OpenLevel(const char* key) { return RoomOptions::NumberOf(&m_openLevels, key); }

bool ContainerUserProfileFormat::IsFriend(const CString& userId) {
    CZelVariant in, out;
    in.Child("UID")->SetString(userId);
    CallElement("ContainerUserInfo", "FindFriendUserInfo", &in, &out);
    // The answer's pointer payload is the friend entry; a non-zero "FRIEND" number in it marks a
    // friend.
    CZelVariant* entry = reinterpret_cast<CZelVariant*>(out.GetPtr());
    return RoomOptions::NumberOf(entry, "FRIEND") != 0;
}

// Level 1 always hides the text. Level 2 hides it unless the card is the viewer's own or the user
// is a friend. Any other level shows it. Because of the short-circuit, the host's friend list is
// asked only for level-2 fields on another user's card. m_profileRecord must be set, which holds
// only inside GetUserFormat.
CString ContainerUserProfileFormat::ApplyPrivacy(const CString& text, const char* levelKey, const CString& unpublic) {
    LONG level = OpenLevel(levelKey);
    if (level == kClosedToAll) return unpublic;
    if (level == kOpenToFriends && !m_selfView && !IsFriend(m_profileRecord->userId)) return unpublic;
    return text;
}

void ContainerUserProfileFormat::AddNicknameLine(CZelVariant* out) {
    AddCaption(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_NICK");
    AddTextItem(out, m_userItemCounter, m_profileRecord->nickname, kLinkColor);
    // A one-space text item keeps the change button apart from the nickname; it has no textcolor.
    CZelVariant* gap = NextItem(out, m_userItemCounter);
    gap->Child("type")->SetString("TEXT");
    gap->Child("text")->SetString(" ");
    *gap->Child("font") = m_defaultFont;
    gap->Child("bkmode")->SetNumber(1);
    // On another user's card the state is never asked, because of the short-circuit; on the
    // viewer's own card, state 5 hides the button.
    if (!m_selfView || CallElement("ContainerSequence", "GetCurrentState", nullptr, nullptr) == kNoNickChangeState)
        return;
    CZelVariant image;
    image.SetString(kChangeNickImage);
    // Replaces the image name with the image file the host resolves, in the same variant.
    CallElement("ContainerXmlImageSystem", "FindImageFile", &image, &image);
    CZelVariant* button = NextItem(out, m_userItemCounter);
    button->Child("type")->SetString("LINKIMAGE");
    *button->Child("image") = image;
    button->Child("target")->SetString("#nick");
    button->Child("yoffset")->SetNumber(-2);
}

void ContainerUserProfileFormat::AddLocationLine(CZelVariant* out, const CString& unpublic) {
    AddCaption(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_LOCATION");
    CString shown = ApplyPrivacy(m_profileRecord->location, "lOpenVeldtLocation", unpublic);
    CZelVariant* item = AddTextItem(out, m_userItemCounter, shown, kLinkColor);
    // Only a visible location becomes a clickable "#location" link; a hidden one stays plain text,
    // but it gets the hover colour all the same.
    if (shown != unpublic) {
        item->Child("type")->SetString("LINK");
        item->Child("target")->SetString("#location");
    }
    item->Child("hovercolor")->SetPtr(kLinkHoverColor);
}

void ContainerUserProfileFormat::AddLastConnectionLine(CZelVariant* out) {
    const CString& time = m_profileRecord->lastConnection;
    // An empty time shows the string table's "nothing" text instead of a blank value.
    AddLine(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_LASTCONNECTION",
            time.IsEmpty() ? FindString("IDS_FORMAT_PROFILE_TXT_NOTHING") : time);
}

LONG ContainerUserProfileFormat::GetUserFormat(CZelVariant* in, CZelVariant* out) {
    // The state is reset before any check, so a failed request leaves neither self-view nor the
    // count of an earlier card.
    m_selfView = FALSE;
    m_userItemCounter = 0;
    if (out != nullptr) {
        CZelVariant* base = out->Child("baseinfo");
        base->Child("linegap")->SetNumber(6);
        base->Child("topmargin")->SetNumber(2);
    }
    const UserDetailRecord* record = in != nullptr ? reinterpret_cast<const UserDetailRecord*>(in->GetPtr()) : nullptr;
    if (record == nullptr || out == nullptr) return E_FAIL;
    m_profileRecord = record;
    // Open levels must be read before the first ApplyPrivacy call, and the font before the first
    // item.
    ReadOpenLevels(*record);
    PrepareFont();
    CString unpublic = FindString(kUnpublicId);

    AddNicknameLine(out);
    AddLine(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_ID", record->userId);
    AddLine(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_NAME", ApplyPrivacy(record->name, "lOpenName", unpublic));
    AddLine(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_AGE", ApplyPrivacy(record->age, "lOpenAge", unpublic));
    AddLine(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_SEX", ApplyPrivacy(record->sex, "lOpenSex", unpublic));
    AddLine(out, m_userItemCounter, "IDS_FORMAT_PROFILE_USER_JOB", ApplyPrivacy(record->job, "lOpenJob", unpublic));
    CString disconnected = FindString("IDS_FORMAT_PROFILE_TXT_DISCONNECTION");
    // Exactly one of the two lines is added: last connection when the location is empty or is the
    // disconnection text, else the location.
    if (record->location.IsEmpty() || record->location == disconnected)
        AddLastConnectionLine(out);
    else
        AddLocationLine(out, unpublic);

    // The personal card writes 15 items, or 16 with the change button. So an own card (items 0 to
    // 15) followed by another user's card (0 to 14) drops item 15 here.
    RemoveItemsFrom(out, m_userItemCounter);
    // Cleared so that no pointer into the caller's record is held between requests.
    m_profileRecord = nullptr;
    return 0;
}

// ---- game card ----

CZelVariant ContainerUserProfileFormat::CallWithRecord(const char* element, const char* method) {
    CZelVariant in, out;
    // The record goes in the child "UBI", which ContainerScoreFormat's RecordOf reads when the
    // input's own value holds no pointer.
    in.Child("UBI")->SetPtr(m_gameRecord);
    CallElement(element, method, &in, &out);
    return out;
}

void ContainerUserProfileFormat::AddFormattedLine(CZelVariant* out, const char* captionId, const char* formatId,
                                                  std::initializer_list<LONG> values) {
    // The format text is read from the string table and filled with the values in order.
    AddLine(out, m_gameItemCounter, captionId, SafeIntegerFormat::Format(FindString(formatId), values));
}

LONG ContainerUserProfileFormat::GetGameFormat(CZelVariant* in, CZelVariant* out) {
    m_selfView = FALSE;
    m_gameItemCounter = 0;
    if (out != nullptr) {
        CZelVariant* base = out->Child("baseinfo");
        base->Child("bkcolor")->SetPtr(kGameCardBackground);
        base->Child("linegap")->SetNumber(2);
    }
    m_gameRecord = in != nullptr ? reinterpret_cast<const UserBaseRecord*>(in->GetPtr()) : nullptr;
    if (m_gameRecord == nullptr || out == nullptr) return E_FAIL;
    CZelVariant* myInfo = nullptr;
    const UserBaseRecord* mine = MyRecord(myInfo);
    // The game card decides self-view by comparing user serials, not IDs.
    if (mine != nullptr && mine->userSerial == m_gameRecord->userSerial) m_selfView = TRUE;
    PrepareFont();

    CZelVariant moneyIn, money;
    moneyIn.Child("cut")->SetNumber(2);
    moneyIn.Child("UBI")->SetPtr(m_gameRecord);
    // The money text comes from ContainerMoneyFormat with "cut" 2 and the record, and is shown as
    // that element answers it.
    CallElement("ContainerMoneyFormat", "GetMoneyHanText", &moneyIn, &money);
    AddLine(out, m_gameItemCounter, "IDS_FORMAT_PROFILE_GAME_MONEY", money);

    CZelVariant score = CallWithRecord("ContainerScoreFormat", "GetScoreFormat");
    AddFormattedLine(out, "IDS_FORMAT_PROFILE_GAME_RECORD", "IDS_FORMAT_PROFILE_GAME_RECORD_POST",
                     {RoomOptions::NumberOf(&score, "win"), RoomOptions::NumberOf(&score, "lose"),
                      RoomOptions::NumberOf(&score, "rate")});
    CZelVariant allIn = CallWithRecord("ContainerScoreFormat", "GetAllInFormat");
    // GetAllInFormat answers in the output's own value, not in a child.
    AddFormattedLine(out, "IDS_FORMAT_PROFILE_GAME_ALLINCOUNT", "IDS_FORMAT_PROFILE_GAME_ALLINCOUNT_POST",
                     {allIn.GetLong()});
    CZelVariant history = CallWithRecord("ContainerScoreFormat", "GetHistoryFormat");
    AddFormattedLine(out, "IDS_FORMAT_PROFILE_GAME_HISTORY", "IDS_FORMAT_PROFILE_GAME_HISTORY_POST",
                     {RoomOptions::NumberOf(&history, "GolfCnt"), RoomOptions::NumberOf(&history, "SecondCnt"),
                      RoomOptions::NumberOf(&history, "ThirdCnt")});
    // Play time is shown only on the viewer's own game card.
    if (m_selfView) {
        CZelVariant playtime = CallWithRecord("ContainerPlaytimeFormat", "GetPlaytimeString");
        AddLine(out, m_gameItemCounter, "IDS_FORMAT_PROFILE_PLAYTIME",
                CopyOf(RoomOptions::FindChild(&playtime, "playtime")));
    }

    // The game card writes 8 items, or 10 with play time; anything from a longer earlier card is
    // removed.
    RemoveItemsFrom(out, m_gameItemCounter);
    m_gameRecord = nullptr;
    return 0;
}
