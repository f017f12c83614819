/*
 * Compare is the list-view callback. When a session already serves these parameters and both rooms
 * have their keys, it orders them from the session alone. Otherwise CompareAnew finds or builds
 * the session, puts the last room first, and Complete asks the host for what the two keys still
 * lack (parses, the affordable limit, priorities) before Order compares them. Answers are kept on
 * the rooms and their shared text entries, so each is asked at most once per session.
 */
#include "lobby/RoomSortComparer.h"

#include "action/CallElement.h"
#include "lobby/RoomRecord.h"

int CALLBACK RoomSortComparer::Compare(LPARAM first, LPARAM second, LPARAM params) {
    // Within a sort: both keys are in the session's table.
    if (RoomSortSession* session = RoomSortSession::Serving(params)) {
        RoomSortTable& rooms = session->Rooms();
        const Room* a = rooms.Find(first);
        const Room* b = rooms.Find(second);
        if (a == nullptr || b == nullptr) return 0;
        // Only when both keys are complete; otherwise the same keys go through CompareAnew.
        if (a->ready && b->ready) return session->Order(*a, *b);
    }
    CZelVariant* parameters = reinterpret_cast<CZelVariant*>(params);
    // Null parameters compare every pair equal.
    if (parameters == nullptr) return 0;
    return CompareAnew(first, second, *parameters);
}

CZelVariant* RoomSortComparer::ChannelInfo(CZelVariant& answer) {
    // A nonzero pointer payload is taken as the host's record; otherwise the answer holds the
    // fields itself.
    CZelVariant* record = reinterpret_cast<CZelVariant*>(answer.GetPtr());
    return record != nullptr ? record : &answer;
}

LONGLONG RoomSortComparer::EntryMoneyKey(const RoomRecord& room, LONG limitIndex, LONG affordableLimit) {
    return EntryMoneyKey(RoomSortTable::StateOf(room), !room.lockText.IsEmpty(), limitIndex, affordableLimit);
}

LONGLONG RoomSortComparer::EntryMoneyKey(LONG state, bool locked, LONG limitIndex, LONG affordableLimit) {
    // Affordable limits start from 10, others from 25, so they sort lower: limit 3 with affordable
    // 5 gives 7, limit 7 gives 18. State 1 adds 100 and a lock adds 10000, so a locked state-1
    // room at limit 3 gets 10107.
    LONGLONG key = limitIndex > affordableLimit ? 25 : 10;
    key -= limitIndex;
    key += 100LL * state;
    if (locked) key += 10000;
    return key;
}

int RoomSortComparer::CompareAnew(LPARAM first, LPARAM second, CZelVariant& params) {
    std::shared_ptr<RoomSortSession> session = RoomSortSession::For(InputsOf(params));
    Room* a = session->Rooms().Find(first);
    Room* b = session->Rooms().Find(second);
    if (a == nullptr || b == nullptr) return 0;
    // The last room is decided before any option is asked for.
    if (a->isLast != b->isLast) return a->isLast ? -1 : 1;
    Complete(*session, *a, *b);
    return session->Order(*a, *b);
}

RoomSortSession::Inputs RoomSortComparer::InputsOf(CZelVariant& params) {
    RoomSortSession::Inputs inputs;
    CZelVariant* collection = RoomOptions::FindChild(&params, "roominfo");
    // The collection's address is the "roominfo" child's pointer payload; no child gives a null
    // collection.
    inputs.collection = collection != nullptr ? reinterpret_cast<CZelVariant*>(collection->GetPtr()) : nullptr;
    inputs.params = &params;
    inputs.kind = RoomOptions::NumberOf(&params, "kind");
    inputs.toggle = RoomOptions::NumberOf(&params, "toggle");
    CZelVariant* userData = RoomOptions::FindChild(&params, "userdata");
    // A missing "userdata" gives a null parent, for which NumberOf answers 0.
    inputs.lastRoomId = RoomOptions::NumberOf(userData, "GRIID_LAST");
    // Only kind 4 reads the target, so for other kinds the target stays empty in the inputs.
    if (inputs.kind == kPriority) {
        CZelVariant* target = RoomOptions::FindChild(userData, "sorttarget");
        if (target != nullptr) inputs.sortTarget = target->GetString();
    }
    return inputs;
}

void RoomSortComparer::Complete(RoomSortSession& session, Room& a, Room& b) {
    if (a.ready && b.ready) return;
    LONG kind = session.GetInputs().kind;
    // Rooms of kinds that read no options are complete from the start.
    if (!a.text->parsed) Parse(*a.text);
    if (!b.text->parsed) Parse(*b.text);
    // Called for its side effect: the host is asked once, after the parses, before any key is
    // computed.
    if (kind == kEntryMoney) session.AffordableLimit();
    if (kind == kPriority) {
        Priority(session, *a.text);  // the first room is asked first
        Priority(session, *b.text);
    }
    // A room already complete keeps its key; two rooms with the same text entry share its parse.
    for (Room* room : {&a, &b}) {
        if (room->ready) continue;
        room->key = KeyOf(session, *room);
        room->ready = true;
    }
}

LONGLONG RoomSortComparer::KeyOf(RoomSortSession& session, const Room& room) {
    const RoomSortTable::TextEntry& text = *room.text;
    switch (session.GetInputs().kind) {
    case kBetAmount: return text.betAmount;
    case kLimitIndex: return text.limitIndex;
    case kPriority: return text.priority;
    case kEntryMoney: return EntryMoneyKey(room.state, room.locked, text.limitIndex, session.AffordableLimit());
    case kStartup: {
        // States 2 and 3 before 0 and 1, and 3 before 2 (the order "toggle"
        // 0 reverses); within a group the limit index. The group steps
        // beyond any difference of two 32-bit limits.
        LONGLONG group = room.state >= 3 ? 0 : (room.state == 2 ? 1 : 2);
        // State 3 at limit 7 gives 7, state 2 gives 2^33 + 7 and states 0 and 1 give 2^34 + 7;
        // steps of 2^33 exceed the 2^32 span between any two 32-bit limits.
        return group * (LONGLONG{1} << 33) + text.limitIndex;
    }
    // The other kinds get key 0 here.
    default: return 0;
    }
}

void RoomSortComparer::Parse(RoomSortTable::TextEntry& entry) {
    entry.options.Parse(entry.text);
    entry.betAmount = entry.options.Number("AM");
    // An absent or empty option reads as 0.
    entry.limitIndex = entry.options.Number("LEM");
    entry.parsed = true;
}

LONG RoomSortComparer::Priority(RoomSortSession& session, RoomSortTable::TextEntry& entry) {
    if (entry.hasPriority) return entry.priority;
    const CString& keyword = session.GetInputs().sortTarget;
    // An empty target skips the lookup and sends index 0.
    LONG index = keyword.IsEmpty() ? 0 : entry.options.Number(keyword);
    CZelVariant options = entry.options.Variant();  // the session's parse stays as the host gave it
    options.Child("INDEX")->SetNumber(index);
    *options.Child("SORTRULE") = session.SortItem();
    CZelVariant out;
    // The call's return value is the priority; the out variant is not read.
    entry.priority = CallElement("ContainerGameOptionConfig", "Index2Priority", &options, &out);
    entry.hasPriority = true;
    return entry.priority;
}
