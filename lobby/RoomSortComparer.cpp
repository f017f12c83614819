#include "lobby/RoomSortComparer.h"

#include <charconv>

#include "action/CallElement.h"
#include "lobby/RoomRecord.h"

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

RoomSortComparer::RoomSortComparer(CZelVariant& params) {
    CZelVariant* collection = RoomOptions::FindChild(&params, "roominfo");
    m_collection = collection != nullptr ? reinterpret_cast<CZelVariant*>(collection->GetPtr()) : nullptr;
    m_inputs.params = &params;
    m_inputs.collection = m_collection;
    m_inputs.kind = RoomOptions::NumberOf(&params, "kind");
    m_inputs.toggle = RoomOptions::NumberOf(&params, "toggle");
    CZelVariant* userData = RoomOptions::FindChild(&params, "userdata");
    m_inputs.lastRoomId = RoomOptions::NumberOf(userData, "GRIID_LAST");
    if (m_inputs.kind == kPriority) {
        CZelVariant* target = RoomOptions::FindChild(userData, "sorttarget");
        if (target != nullptr) m_inputs.sortTarget = target->GetString();
    }
}

int RoomSortComparer::Run(LPARAM first, LPARAM second) {
    Side a, b;
    a.room = RoomOf(m_collection, first);
    b.room = RoomOf(m_collection, second);
    if (a.room == nullptr || b.room == nullptr) return 0;

    // The last room goes first in every order. Two entries of that same
    // room are ordered by the kind among themselves.
    if (m_inputs.lastRoomId != 0) {
        bool firstIsLast = a.room->roomId == m_inputs.lastRoomId;
        bool secondIsLast = b.room->roomId == m_inputs.lastRoomId;
        if (firstIsLast != secondIsLast) return firstIsLast ? -1 : 1;
    }
    if (NeedsOptions(m_inputs.kind)) {
        m_session = RoomSortSession::For(m_inputs);
        a.entry = &m_session->EntryOf(first, *a.room);
        b.entry = &m_session->EntryOf(second, *b.room);
    }
    // Kind 2 is the same in both directions; kind 1 and unknown kinds
    // compare equal, which no direction changes.
    if (m_inputs.kind == kEntryMoney) return ByEntryMoney(a, b);
    int order = ByKind(a, b);
    return m_inputs.toggle == 0 ? -order : order;
}

int RoomSortComparer::ByKind(Side& a, Side& b) {
    switch (m_inputs.kind) {
    case kBetAmount: return Sign(a.entry->betAmount, b.entry->betAmount);
    case kLimitIndex: return Sign(a.entry->limitIndex, b.entry->limitIndex);
    case kPriority: {
        LONG first = Priority(a);  // the first room is asked first
        return Sign(first, Priority(b));
    }
    case kTitle: return ByTitle(*a.room, *b.room);
    case kUserCount: return ByUserCount(*a.room, *b.room);
    case kStartup: return ByStartupOrder(a, b);
    default: return 0;
    }
}

int RoomSortComparer::ByEntryMoney(Side& a, Side& b) {
    LONG affordable = CallElement("ContainerGameOptionConfig", "GetLimitIndexByHaveMoney", nullptr, nullptr);
    return Sign(EntryMoneyKey(*a.room, a.entry->limitIndex, affordable),
                EntryMoneyKey(*b.room, b.entry->limitIndex, affordable));
}

LONG RoomSortComparer::Priority(Side& side) {
    RoomSortSession::TextEntry& entry = *side.entry;
    if (entry.hasPriority) return entry.priority;
    const CString& keyword = m_inputs.sortTarget;
    LONG index = keyword.IsEmpty() ? 0 : entry.options.Number(keyword);
    CZelVariant options = entry.options.Variant();  // the session's parse stays as the host gave it
    options.Child("INDEX")->SetNumber(index);
    *options.Child("SORTRULE") = m_session->SortItem();
    CZelVariant out;
    entry.priority = CallElement("ContainerGameOptionConfig", "Index2Priority", &options, &out);
    entry.hasPriority = true;
    return entry.priority;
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
    return Sign(a.entry->limitIndex, b.entry->limitIndex);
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
