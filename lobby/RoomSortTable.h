// The rooms of one sort, read once from the host's room collection when the
// sort begins: for every item key the collection holds (a child named by the
// key in decimal, with "RIIC" naming a record), what the sort's kind reads of
// the record, and the order key the comparisons read.
//
// A room's order key is complete ("ready") once the host's answers it needs
// are in: the parse of its option text (kept per distinct text), and for
// kind 2 the affordable limit, for kind 4 its priority. Those are asked when
// a comparison first needs them (RoomSortComparer), so the host sees the
// same questions in the same order as when every comparison asked itself.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "lobby/RoomKeyIndex.h"
#include "lobby/RoomOptions.h"

struct RoomRecord;

class RoomSortTable {
public:
    // What one option text gives in this sort.
    struct TextEntry {
        CString text;
        bool parsed = false;
        RoomOptions options;
        LONG betAmount = 0;   // "AM"
        LONG limitIndex = 0;  // "LEM"
        bool hasPriority = false;
        LONG priority = 0;
    };

    struct Room {
        // The order key: rooms compare as their keys (kind 5: see Title*).
        LONGLONG key = 0;
        // Kind 5: titles equal exactly share an id; ranks order the titles
        // compared without regard to case.
        uint32_t titleId = 0;
        uint32_t titleRank = 0;
        bool ready = false;
        bool isLast = false;  // the last room, which goes first
        bool locked = false;
        LONG state = 0;               // 0 to 3
        TextEntry* text = nullptr;    // kinds that read options
    };

    // Reads the collection for a sort of `kind`; `lastRoomId` 0 for none.
    void Build(CZelVariant* collection, LONG kind, LONG lastRoomId);

    Room* Find(LPARAM key) {
        uint32_t at = m_index.Find(key);
        return at != RoomKeyIndex::kNone ? &m_rooms[at] : nullptr;
    }
    size_t Count() const { return m_rooms.size(); }

    // The kinds whose keys read the room's options.
    static bool ReadsOptions(LONG kind);
    // The record's state, with values outside 0 to 3 counting as 3.
    static LONG StateOf(const RoomRecord& room);

private:
    struct Entry {
        LPARAM key;
        const RoomRecord* record;
    };

    // The rooms of the collection, in its enumeration order.
    static std::vector<Entry> Entries(CZelVariant* collection);
    // The item key a child name stands for: the name must be the key as
    // "%ld" writes it, since that is how a comparison looks rooms up.
    static bool KeyOfName(const CString& name, LPARAM& key);
    TextEntry* TextOf(const CString& optionText);
    void RankTitles(const std::vector<Entry>& entries);

    RoomKeyIndex m_index;
    std::vector<Room> m_rooms;
    std::unordered_map<std::string, std::unique_ptr<TextEntry>> m_texts;
};
