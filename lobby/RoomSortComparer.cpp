#include "lobby/RoomSortComparer.h"

#include <charconv>

#include "action/CallElement.h"
#include "lobby/RoomRecord.h"
#include "lobby/RoomSortCache.h"

namespace {

// -1, 0 or 1 as a is below, equal to or above b: sign(a - b) without the
// subtraction, which could overflow for host-supplied values.
template <class T>
int Sign(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int CALLBACK RoomSortComparer::Compare(LPARAM first, LPARAM second, LPARAM params) {
    CZelVariant* parameters = reinterpret_cast<CZelVariant*>(params);
    if (parameters == nullptr) return 0;
    return RoomSortComparer(*parameters).Run(first, second);
}

CZelVariant* RoomSortComparer::ChannelInfo(CZelVariant& answer) {
    CZelVariant* record = reinterpret_cast<CZelVariant*>(answer.GetPtr());
    return record != nullptr ? record : &answer;
}

LONGLONG RoomSortComparer::EntryMoneyKey(const RoomRecord& room, LONG limitIndex, LONG affordableLimit) {
    LONGLONG key = limitIndex > affordableLimit ? 25 : 10;
    key -= limitIndex;
    key += 100LL * StateOf(room);
    if (!room.lockText.IsEmpty()) key += 10000;
    return key;
}

RoomSortComparer::RoomSortComparer(CZelVariant& params) : m_params(&params) {
    CZelVariant* collection = RoomOptions::FindChild(&params, "roominfo");
    m_collection = collection != nullptr ? reinterpret_cast<CZelVariant*>(collection->GetPtr()) : nullptr;
    m_kind = RoomOptions::NumberOf(&params, "kind");
    m_toggle = RoomOptions::NumberOf(&params, "toggle");
    m_userData = RoomOptions::FindChild(&params, "userdata");
    m_lastRoomId = RoomOptions::NumberOf(m_userData, "GRIID_LAST");
}

int RoomSortComparer::Run(LPARAM first, LPARAM second) {
    Side a, b;
    a.room = RoomOf(m_collection, first);
    b.room = RoomOf(m_collection, second);
    if (a.room == nullptr || b.room == nullptr) return 0;

    // The last room goes first in every order. Two entries of that same
    // room are ordered by the kind among themselves.
    if (m_lastRoomId != 0) {
        bool firstIsLast = a.room->roomId == m_lastRoomId;
        bool secondIsLast = b.room->roomId == m_lastRoomId;
        if (firstIsLast != secondIsLast) return firstIsLast ? -1 : 1;
    }
    if (NeedsOptions(m_kind)) {
        RoomSortCache& cache = RoomSortCache::For(m_params);
        a.options = &cache.Options(a.room->optionText);
        b.options = &cache.Options(b.room->optionText);
    }
    // Kind 2 is the same in both directions; kind 1 and unknown kinds
    // compare equal, which no direction changes.
    if (m_kind == kEntryMoney) return ByEntryMoney(a, b);
    int order = ByKind(a, b);
    return m_toggle == 0 ? -order : order;
}

int RoomSortComparer::ByKind(Side& a, Side& b) {
    switch (m_kind) {
    case kBetAmount: return Sign(a.options->Number("AM"), b.options->Number("AM"));
    case kLimitIndex: return Sign(a.options->Number("LEM"), b.options->Number("LEM"));
    case kPriority: return ByPriority(a, b);
    case kTitle: return ByTitle(*a.room, *b.room);
    case kUserCount: return ByUserCount(*a.room, *b.room);
    case kStartup: return ByStartupOrder(a, b);
    default: return 0;
    }
}

int RoomSortComparer::ByEntryMoney(Side& a, Side& b) {
    LONG affordable = CallElement("ContainerGameOptionConfig", "GetLimitIndexByHaveMoney", nullptr, nullptr);
    return Sign(EntryMoneyKey(*a.room, a.options->Number("LEM"), affordable),
                EntryMoneyKey(*b.room, b.options->Number("LEM"), affordable));
}

int RoomSortComparer::ByPriority(Side& a, Side& b) {
    LONG first = 0, second = 0;
    RoomSortCache& cache = RoomSortCache::For(m_params);
    bool known = cache.FindPriority(a.room->optionText, first) && cache.FindPriority(b.room->optionText, second);
    if (known) return Sign(first, second);
    // The channel's sort item is asked only when a priority is missing.
    CZelVariant answer, sortItem;
    CallElement("ContainerNetworkInfo", "GetCHSInfo", nullptr, &answer);
    CZelVariant serial;  // a copy: the record may be the host's own
    if (CZelVariant* channelSerial = RoomOptions::FindChild(ChannelInfo(answer), "CSN")) serial = *channelSerial;
    CallElement("ContainerGameOptionConfig", "GetSortItem", &serial, &sortItem);
    first = Priority(a, sortItem);  // the first room is asked first
    second = Priority(b, sortItem);
    return Sign(first, second);
}

LONG RoomSortComparer::Priority(Side& side, CZelVariant& sortItem) {
    RoomSortCache& cache = RoomSortCache::For(m_params);
    LONG priority = 0;
    if (cache.FindPriority(side.room->optionText, priority)) return priority;
    CZelVariant* target = RoomOptions::FindChild(m_userData, "sorttarget");
    CString keyword = target != nullptr ? CString(target->GetString()) : CString();
    LONG index = keyword.IsEmpty() ? 0 : side.options->Number(keyword);
    CZelVariant options = side.options->Variant();  // the cached parse stays as the host gave it
    options.Child("INDEX")->SetNumber(index);
    *options.Child("SORTRULE") = sortItem;
    CZelVariant out;
    priority = CallElement("ContainerGameOptionConfig", "Index2Priority", &options, &out);
    cache.StorePriority(side.room->optionText, priority);
    return priority;
}

int RoomSortComparer::ByTitle(const RoomRecord& a, const RoomRecord& b) {
    if (a.title == b.title) return 0;
    return b.title.CompareNoCase(a.title) >= 0 ? 1 : -1;
}

int RoomSortComparer::ByUserCount(const RoomRecord& a, const RoomRecord& b) {
    if (a.currentUsers == b.currentUsers) return 0;
    return b.currentUsers < a.currentUsers ? -1 : 1;
}

int RoomSortComparer::ByStartupOrder(Side& a, Side& b) {
    LONG s1 = StateOf(*a.room), s2 = StateOf(*b.room);
    if (s1 >= 2 && s2 <= 1) return -1;
    if (s1 <= 1 && s2 >= 2) return 1;
    if (s1 == 2 && s2 >= 3) return 1;
    if (s1 >= 3 && s2 == 2) return -1;
    return Sign(a.options->Number("LEM"), b.options->Number("LEM"));
}

bool RoomSortComparer::NeedsOptions(LONG kind) {
    return kind == kBetAmount || kind == kEntryMoney || kind == kLimitIndex || kind == kPriority || kind == kStartup;
}

const RoomRecord* RoomSortComparer::RoomOf(CZelVariant* collection, LPARAM key) {
    char name[24];
    *std::to_chars(name, name + sizeof name - 1, static_cast<long long>(key)).ptr = '\0';
    CZelVariant* entry = RoomOptions::FindChild(collection, name);
    CZelVariant* record = RoomOptions::FindChild(entry, "RIIC");
    return record != nullptr ? reinterpret_cast<const RoomRecord*>(record->GetPtr()) : nullptr;
}

LONG RoomSortComparer::StateOf(const RoomRecord& room) {
    return room.state >= 0 && room.state <= 3 ? room.state : 3;
}
