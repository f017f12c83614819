// The room list's comparison procedure against the comparison written out
// plainly (every pair looked up in the collection and its options parsed on
// the spot), over many varied rooms: every kind and direction, ties, titles
// differing only in letter case, unknown item keys, and rooms added, removed
// and changed between sorts.
#include <algorithm>
#include <deque>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "lobby/RoomSortComparer.h"
#include "lobby/tests/RoomListTestHost.h"

namespace roomlist_test {
namespace {

using Keys = std::vector<LPARAM>;

const LONG kKinds[] = {0, 1, 2, 3, 4, 5, 6, 9999, 7, -1};

int Sign(LONGLONG a, LONGLONG b) { return (a > b) - (a < b); }

class RoomSortReferenceTest : public RoomListTestHost {
protected:
    void SetUp() override {
        RoomListTestHost::SetUp();
        Host().rooms = &m_collection;
        Host().affordableLimit = 5;
        AssignChannel(7, 9, 3);
        for (int i = 0; i < 160; ++i) AddRoom(RandomRoom());
        // Room 3 twice: two entries of the last room.
        AddRoom(Room(3, 1, "twin", 2, 4, "AM=5|LEM=5|"));
        // Rows the collection has no room for: an entry without a record, a
        // record address of 0, a name that is not how the key is written,
        // and keys with no entry at all.
        m_collection.Child("900");
        m_collection.Child("901")->Child("RIIC")->SetPtr(ULONG_PTR{0});
        m_collection.Child("0902")->Child("RIIC")->SetPtr(&m_rooms.front());
        m_rows.insert(m_rows.end(), {900, 901, 902, -5, 123456789});
    }

    // A room drawn from small pools, so that values repeat (ties) and
    // texts are shared between rooms.
    RoomRecord RandomRoom() {
        static const char* const kTitles[] = {"alpha", "Alpha", "ALPHA", "beta", "Beta", "b", "", "zeta!",
                                              "Zeta!", "\xB0\xA1" "A", "\xB0\xA1" "a", "a\xB0\xA1", "\xB0\xA1"};
        static const char* const kOptions[] = {
            "GM=1|AM=5|LEM=3|", "GM=0|AM=1|LEM=7|", "AM=9|LEM=9|", "AM=2|LEM=1|", "AM=7|LEM=5|", "LEM=4|",
            "AM=3|",            "",                 "AM=x|LEM=-2|", "AM=99999999999999|LEM=14|", "AM=-4|LEM=0|",
            "AM=5|LEM=6|",      "AM=12|LEM=12|"};
        static const LONG kStates[] = {0, 1, 2, 3, -1, 4, 9};
        auto pick = [this](size_t count) { return static_cast<size_t>(m_random() % count); };
        RoomRecord room = Room(static_cast<LONG>(1 + pick(60)), kStates[pick(std::size(kStates))],
                               kTitles[pick(std::size(kTitles))], static_cast<LONG>(pick(7)), 6,
                               kOptions[pick(std::size(kOptions))], pick(4) == 0 ? "locked" : "");
        return room;
    }

    // Adds a room under a new item key (and as a row).
    LPARAM AddRoom(const RoomRecord& room) {
        m_rooms.push_back(room);
        LPARAM key = m_nextKey++;
        m_collection.Child(std::to_string(key).c_str())->Child("RIIC")->SetPtr(&m_rooms.back());
        m_rows.push_back(key);
        return key;
    }

    CZelVariant Params(LONG kind, LONG toggle) {
        CZelVariant params, target;
        Call("GetSortTarget", nullptr, &target);
        params.Child("roominfo")->SetPtr(&m_collection);
        params.Child("kind")->SetNumber(kind);
        params.Child("toggle")->SetNumber(toggle);
        *params.Child("userdata") = target;
        return params;
    }

    // The rows in the order the host's stable sort gives with the procedure.
    Keys SortedByProcedure(CZelVariant& params, Keys rows) {
        LPARAM address = reinterpret_cast<LPARAM>(&params);
        std::stable_sort(rows.begin(), rows.end(),
                         [&](LPARAM a, LPARAM b) { return RoomSortComparer::Compare(a, b, address) < 0; });
        return rows;
    }
    Keys SortedByReference(LONG kind, LONG toggle, Keys rows) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&](LPARAM a, LPARAM b) { return ReferenceCompare(a, b, kind, toggle) < 0; });
        return rows;
    }

    // ---- the comparison written out ----

    const RoomRecord* RecordOf(LPARAM key) {
        std::string name = std::to_string(key);
        if (!m_collection.HasChild(name.c_str())) return nullptr;
        CZelVariant* entry = m_collection.Child(name.c_str());
        if (!entry->HasChild("RIIC")) return nullptr;
        return reinterpret_cast<const RoomRecord*>(entry->Child("RIIC")->GetPtr());
    }
    static LONG Option(const RoomRecord& room, const char* keyword) {
        CZelVariant options;
        lobby_test::ParsePairs(room.optionText.str(), &options);
        return options.Child(keyword)->GetLong();
    }
    static LONG State(const RoomRecord& room) { return room.state >= 0 && room.state <= 3 ? room.state : 3; }
    static LONGLONG EntryMoney(const RoomRecord& room) {
        LONG limit = Option(room, "LEM");
        return (limit > Host().affordableLimit ? 25 : 10) - static_cast<LONGLONG>(limit) + 100LL * State(room) +
               (room.lockText.IsEmpty() ? 0 : 10000);
    }
    int ReferenceCompare(LPARAM first, LPARAM second, LONG kind, LONG toggle) {
        const RoomRecord* a = RecordOf(first);
        const RoomRecord* b = RecordOf(second);
        if (a == nullptr || b == nullptr) return 0;
        bool aLast = a->roomId == m_lastRoomId, bLast = b->roomId == m_lastRoomId;
        if (m_lastRoomId != 0 && aLast != bLast) return aLast ? -1 : 1;
        LONG s1 = State(*a), s2 = State(*b);
        int r = 0;
        switch (kind) {
        case 0: r = Sign(Option(*a, "AM"), Option(*b, "AM")); break;
        case 2: return Sign(EntryMoney(*a), EntryMoney(*b));
        case 3: r = Sign(Option(*a, "LEM"), Option(*b, "LEM")); break;
        case 4: r = Sign(-Option(*a, "AM"), -Option(*b, "AM")); break;  // channel 7 ranks by the negated index
        case 5: r = a->title == b->title ? 0 : (b->title.CompareNoCase(a->title) >= 0 ? 1 : -1); break;
        case 6: r = a->currentUsers == b->currentUsers ? 0 : (b->currentUsers < a->currentUsers ? -1 : 1); break;
        case 9999:
            if (s1 >= 2 && s2 <= 1) r = -1;
            else if (s1 <= 1 && s2 >= 2) r = 1;
            else if (s1 == 2 && s2 >= 3) r = 1;
            else if (s1 >= 3 && s2 == 2) r = -1;
            else r = Sign(Option(*a, "LEM"), Option(*b, "LEM"));
            break;
        default: return 0;
        }
        return toggle == 0 ? -r : r;
    }

    // Every kind and direction: one sort with freshly built parameters, then
    // the same parameters again from another starting order.
    void ExpectEveryOrderMatches(const std::string& stage) {
        for (LONG kind : kKinds) {
            for (LONG toggle : {0, 1}) {
                SCOPED_TRACE(stage + ": kind " + std::to_string(kind) + " toggle " + std::to_string(toggle));
                CZelVariant params = Params(kind, toggle);
                Keys expected = SortedByReference(kind, toggle, m_rows);
                ASSERT_EQ(SortedByProcedure(params, m_rows), expected);
                Keys reversed(m_rows.rbegin(), m_rows.rend());
                ASSERT_EQ(SortedByProcedure(params, reversed), SortedByReference(kind, toggle, reversed));
            }
        }
    }

    std::mt19937 m_random{20240611};
    std::deque<RoomRecord> m_rooms;
    CZelVariant m_collection;
    Keys m_rows;
    LPARAM m_nextKey = 100;
    LONG m_lastRoomId = 3;
};

TEST_F(RoomSortReferenceTest, EveryKindMatchesTheReferenceAsRoomsComeGoAndChange) {
    std::shuffle(m_rows.begin(), m_rows.end(), m_random);
    ExpectEveryOrderMatches("first rooms");

    // Rooms change in place, some leave the collection (their rows stay:
    // unknown item data), some rows go, new rooms come.
    for (size_t i = 0; i < m_rooms.size(); i += 7) m_rooms[i] = RandomRoom();
    for (size_t i = 3; i < m_rooms.size(); i += 11) m_rooms[i].title = "Alpha";
    for (LPARAM key : {101, 117, 130, 149}) m_collection.RemoveChild(std::to_string(key).c_str());
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), [](LPARAM key) { return key % 13 == 0; }),
                 m_rows.end());
    for (int i = 0; i < 40; ++i) AddRoom(RandomRoom());
    std::shuffle(m_rows.begin(), m_rows.end(), m_random);
    ExpectEveryOrderMatches("changed rooms");

    // Another last room; then none.
    m_lastRoomId = 17;
    AssignChannel(7, 9, m_lastRoomId);
    ExpectEveryOrderMatches("last room 17");
    m_lastRoomId = 0;
    AssignChannel(7, 9, 0);
    ExpectEveryOrderMatches("no last room");
}

TEST_F(RoomSortReferenceTest, ItemKeysAcrossTheWholeRangeAreFound) {
    // Keys far apart (the table hashes them) and at the ends of the range.
    const LPARAM keys[] = {std::numeric_limits<LPARAM>::min(), -1, 0, 1, 1000003, 999999999999,
                          std::numeric_limits<LPARAM>::max()};
    m_rows.clear();
    m_collection = CZelVariant();
    for (size_t i = 0; i < std::size(keys); ++i) {
        RoomRecord room = RandomRoom();
        room.optionText.Format("AM=%d|LEM=1|", static_cast<int>(std::size(keys) - i));
        m_rooms.push_back(room);
        m_collection.Child(std::to_string(keys[i]).c_str())->Child("RIIC")->SetPtr(&m_rooms.back());
        m_rows.push_back(keys[i]);
    }
    m_rows.push_back(2);  // no such room
    std::shuffle(m_rows.begin(), m_rows.end(), m_random);
    for (LONG toggle : {0, 1}) {
        CZelVariant params = Params(0, toggle);
        EXPECT_EQ(SortedByProcedure(params, m_rows), SortedByReference(0, toggle, m_rows)) << toggle;
    }
}

}  // namespace
}  // namespace roomlist_test
