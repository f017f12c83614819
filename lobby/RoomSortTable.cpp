/*
 * Builds the table one sort reads: it walks the host's room collection, keeps only children whose
 * name is a canonical decimal key and that carry a "RIIC" record, and fills each room's last-room
 * flag, state, lock and, for kinds that read options, a shared text entry. Kind 5 also gets title
 * ids and ranks. Last, the keys are indexed so that a comparison can find a room by item key.
 * Rooms whose order key needs no host answer are marked ready here. The others stay unready until
 * the comparer completes them. Rooms with equal option text point to one entry in m_texts.
 */
#include "lobby/RoomSortTable.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "lobby/RoomRecord.h"

void RoomSortTable::Build(CZelVariant* collection, LONG kind, LONG lastRoomId) {
    // Entry i, key i and room i always describe the same child. m_index.Build depends on this to
    // map a key back to its position in m_rooms.
    std::vector<Entry> entries = Entries(collection);
    std::vector<LPARAM> keys;
    keys.reserve(entries.size());
    m_rooms.assign(entries.size(), Room());
    bool readsOptions = ReadsOptions(kind);
    for (size_t i = 0; i < entries.size(); ++i) {
        const RoomRecord& record = *entries[i].record;
        Room& room = m_rooms[i];
        keys.push_back(entries[i].key);
        // A lastRoomId of 0 means no last room, so a record whose roomId is 0 is never marked as
        // the last room.
        room.isLast = lastRoomId != 0 && record.roomId == lastRoomId;
        room.state = StateOf(record);
        room.locked = !record.lockText.IsEmpty();
        if (readsOptions) {
            room.text = TextOf(record.optionText);
        } else {
            room.ready = true;
            // The key is negated so that ascending order puts fuller rooms first: 8 users give -8
            // and 3 users give -3, and -8 sorts first.
            if (kind == 6) room.key = -static_cast<LONGLONG>(record.currentUsers);  // more players first
        }
    }
    // RankTitles writes into m_rooms by entry position, so it must run after m_rooms has been
    // sized to the entries.
    if (kind == 5) RankTitles(entries);
    // Each name in the child map is unique, and KeyOfName accepts only one spelling per value, so
    // no two indexed keys are equal.
    m_index.Build(keys);
}

bool RoomSortTable::ReadsOptions(LONG kind) { return kind == 0 || kind == 2 || kind == 3 || kind == 4 || kind == 9999; }

// A state outside 0 to 3, such as -1 or 7, counts as 3.
LONG RoomSortTable::StateOf(const RoomRecord& room) { return room.state >= 0 && room.state <= 3 ? room.state : 3; }

std::vector<RoomSortTable::Entry> RoomSortTable::Entries(CZelVariant* collection) {
    std::vector<Entry> entries;
    // A null collection gives an empty table, and every lookup on it then finds nothing.
    if (collection == nullptr) return entries;
    const CZelVariant::ChildMap& children = collection->GetChildren();
    entries.reserve(static_cast<size_t>(children.GetCount()));
    POSITION pos = children.GetStartPosition();
    while (pos != nullptr) {
        CString name;
        CZelVariant* child = nullptr;
        children.GetNextAssoc(pos, name, child);
        LPARAM key = 0;
        // A child whose name is not a canonical key is skipped, because a comparison could never
        // look it up.
        if (!KeyOfName(name, key)) continue;
        CZelVariant* record = RoomOptions::FindChild(child, "RIIC");
        const RoomRecord* room = record != nullptr ? reinterpret_cast<const RoomRecord*>(record->GetPtr()) : nullptr;
        // A child without a "RIIC" child, or whose record pointer is null, is left out of the
        // sort.
        if (room != nullptr) entries.push_back(Entry{key, room});
    }
    return entries;
}

bool RoomSortTable::KeyOfName(const CString& name, LPARAM& key) {
    const std::string& text = name.str();
    long long value = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars fails on a leading "+", a leading blank or overflow. The pointer check rejects
    // trailing text, so "12a" fails.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return false;
    char written[24];
    char* end = std::to_chars(written, written + sizeof written, value).ptr;
    // The round trip through to_chars rejects spellings that parse but differ from the canonical
    // form. Twenty-four bytes hold any long long.
    if (std::string_view(written, static_cast<size_t>(end - written)) != text) return false;  // "007", "-0"
    key = static_cast<LPARAM>(value);
    return true;
}

RoomSortTable::TextEntry* RoomSortTable::TextOf(const CString& optionText) {
    // operator[] creates an empty slot the first time a text is seen, so later rooms with the same
    // text share that entry.
    std::unique_ptr<TextEntry>& slot = m_texts[optionText.str()];
    if (!slot) {
        slot = std::make_unique<TextEntry>();
        slot->text = optionText;
    }
    return slot.get();
}

// Kind 5 compares titles for exact equality, then without regard to case as
// the platform string does it: both lower-cased (single-byte letters only)
// and compared as C strings.
void RoomSortTable::RankTitles(const std::vector<Entry>& entries) {
    std::unordered_map<std::string, uint32_t> ids;
    std::vector<std::string> folded(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const CString& title = entries[i].record->title;
        uint32_t next = static_cast<uint32_t>(ids.size());
        // try_emplace keeps the first id given to a text. Ids follow the order of first appearance
        // and are case-sensitive: "Abc", "abc", "Abc" get 0, 1, 0.
        m_rooms[i].titleId = ids.try_emplace(title.str(), next).first->second;
        CString lower(title);
        lower.MakeLower();
        folded[i] = lower.GetString();  // up to the first zero byte, as a C string compares
    }
    // Rank = number of distinct folded titles below the room's own.
    std::vector<uint32_t> byTitle(entries.size());
    for (size_t i = 0; i < byTitle.size(); ++i) byTitle[i] = static_cast<uint32_t>(i);
    // The room positions are sorted by folded title, so equal folded titles end up next to each
    // other.
    std::sort(byTitle.begin(), byTitle.end(), [&](uint32_t a, uint32_t b) { return folded[a] < folded[b]; });
    uint32_t rank = 0;
    for (size_t i = 0; i < byTitle.size(); ++i) {
        // Ranks are dense, and rooms with equal folded titles share a rank: "abc", "abc", "zed"
        // get 0, 0, 1. "Abc" and "abc" therefore differ in id but share a rank.
        if (i > 0 && folded[byTitle[i - 1]] != folded[byTitle[i]]) ++rank;
        m_rooms[byTitle[i]].titleRank = rank;
    }
}
