// Hash map and linked list collection classes, in the patterns the runtime
// uses them: enumeration with removal or replacement of the current entry,
// values whose destructors look back into their container, handle keys.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/CList.h"
#include "platform/CMap.h"
#include "platform/CString.h"

namespace {

using StringMap = CMap<CString, LPCSTR, int, int>;
using IntMap = CMap<UINT_PTR, UINT_PTR, int, int>;

// Enumerates the map into key -> value, failing on a key seen twice.
template <class Map, class Key>
std::map<Key, int> Enumerate(const Map& map) {
    std::map<Key, int> seen;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        Key key{};
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.emplace(key, value).second) << "key enumerated twice";
    }
    return seen;
}

TEST(CMap, InsertReplaceLookupAndRemove) {
    StringMap map;
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    map.SetAt("alpha", 1);
    map.SetAt("Alpha", 2);  // keys are case-sensitive
    map.SetAt("alpha", 3);  // replaces
    EXPECT_EQ(map.GetCount(), 2);

    int value = 0;
    ASSERT_TRUE(map.Lookup("alpha", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(map.Lookup("ALPHA", value));
    EXPECT_EQ(map.PLookup("beta"), nullptr);  // PLookup never inserts
    EXPECT_EQ(map.GetCount(), 2);

    map["beta"] += 5;  // operator[] inserts a value-initialised entry
    EXPECT_EQ(*map.PLookup("beta"), 5);
    map[nullptr] = 8;  // a null name is the empty name
    EXPECT_EQ(*map.PLookup(""), 8);

    EXPECT_TRUE(map.RemoveKey("alpha"));
    EXPECT_FALSE(map.RemoveKey("alpha"));
    EXPECT_EQ(map.GetCount(), 3);
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMap, MapWithoutTableAnswersEmpty) {
    IntMap map;
    map.InitHashTable(5, FALSE);
    int value = 0;
    EXPECT_FALSE(map.Lookup(1, value));
    EXPECT_FALSE(map.RemoveKey(1));
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map.RemoveAll();
    map.SetAt(1, 2);
    EXPECT_EQ(map.GetHashTableSize(), 5u);
    EXPECT_TRUE(map.Lookup(1, value));
}

TEST(CMap, EnumerationFollowsBucketOrder) {
    // Integer keys hash by value >> 4: key k * 16 lands in bucket k % 17.
    IntMap map;
    map.InitHashTable(17);
    for (UINT_PTR k : {5, 16, 0, 9, 3, 12, 1}) map.SetAt(k * 16, static_cast<int>(k));
    std::vector<int> order;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        UINT_PTR key = 0;
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        order.push_back(value);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 5, 9, 12, 16}));

    // The bucket count is fixed once entries exist.
    map.InitHashTable(3);
    EXPECT_EQ(map.GetHashTableSize(), 17u);
}

TEST(CMap, RemovingTheCurrentEntryWhileEnumerating) {
    // Few buckets and many keys: long chains, so removals hit the head,
    // middle and end of chains.
    StringMap map;
    map.InitHashTable(3);
    for (int i = 0; i < 40; ++i) map.SetAt(std::to_string(i).c_str(), i);

    std::map<std::string, int> visited;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        CString key;
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(visited.emplace(key.str(), value).second);
        if (value % 3 != 0) {
            EXPECT_TRUE(map.RemoveKey(key));
        }
    }
    EXPECT_EQ(visited.size(), 40u);
    EXPECT_EQ(map.GetCount(), 14);
    for (const auto& [key, value] : Enumerate<StringMap, CString>(map)) EXPECT_EQ(value % 3, 0) << key.str();
}

TEST(CMap, ReplacingValuesWhileEnumerating) {
    StringMap map;
    map.InitHashTable(7);
    for (int i = 0; i < 20; ++i) map.SetAt(("k" + std::to_string(i)).c_str(), i);
    POSITION pos = map.GetStartPosition();
    int steps = 0;
    while (pos != nullptr) {
        CString key;
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        map.SetAt(key, value + 100);
        ++steps;
    }
    EXPECT_EQ(steps, 20);
    for (const auto& [key, value] : Enumerate<StringMap, CString>(map))
        EXPECT_EQ(value, std::stoi(key.str().substr(1)) + 100);
}

TEST(CMap, InsertingWhileEnumeratingVisitsEveryOldKeyOnce) {
    // New entries go to the head of their chain: the enumeration may or may
    // not reach them, but it reaches every earlier entry exactly once.
    IntMap map;
    map.InitHashTable(5);
    for (UINT_PTR k = 0; k < 30; ++k) map.SetAt(k, 0);
    std::map<UINT_PTR, int> visits;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        UINT_PTR key = 0;
        int value = 0;
        map.GetNextAssoc(pos, key, value);
        ++visits[key];
        if (key < 30) map.SetAt(key + 1000, 1);
    }
    for (UINT_PTR k = 0; k < 30; ++k) EXPECT_EQ(visits[k], 1) << k;
    EXPECT_EQ(map.GetCount(), 60);
}

// A value whose destruction looks back into the map that held it, as the
// runtime's shared element lists do.
struct SelfWatcher;
using SelfMap = CMap<UINT_PTR, UINT_PTR, std::shared_ptr<SelfWatcher>, const std::shared_ptr<SelfWatcher>&>;
struct SelfWatcher {
    SelfWatcher(SelfMap* m, UINT_PTR k, std::vector<std::string>* l) : map(m), key(k), log(l) {}
    SelfMap* map;
    UINT_PTR key;
    std::vector<std::string>* log;
    ~SelfWatcher() {
        bool present = map->PLookup(key) != nullptr;
        log->push_back(std::to_string(key) + (present ? " present" : " gone") + " count " +
                       std::to_string(map->GetCount()));
    }
};

TEST(CMap, EntryIsUnlinkedBeforeItsValueIsDestroyed) {
    std::vector<std::string> log;
    SelfMap map;
    map.InitHashTable(1);  // one chain: removal in its middle
    for (UINT_PTR k : {1, 2, 3}) map.SetAt(k, std::make_shared<SelfWatcher>(&map, k, &log));
    EXPECT_TRUE(map.RemoveKey(2));
    EXPECT_EQ(log, (std::vector<std::string>{"2 gone count 2"}));
    map.RemoveAll();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].substr(log[1].find("count")), "count 1");
    EXPECT_EQ(log[2].substr(log[2].find("count")), "count 0");
}

TEST(CMap, HandleKeysKeepTheirFullWidth) {
    // Handles above 4 GiB that differ only in their upper half share a
    // bucket; they must still be different keys.
    CMap<HMODULE, HMODULE, int, int> map;
    map.InitHashTable(17);
    const auto low = reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(0x1000000010ull));
    const auto high = reinterpret_cast<HMODULE>(static_cast<ULONG_PTR>(0x2000000010ull));
    map.SetAt(low, 1);
    map.SetAt(high, 2);
    map.SetAt(nullptr, 3);
    EXPECT_EQ(map.GetCount(), 3);
    int value = 0;
    ASSERT_TRUE(map.Lookup(high, value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(map.RemoveKey(low));
    EXPECT_FALSE(map.Lookup(low, value));
    ASSERT_TRUE(map.Lookup(high, value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(map.Lookup(nullptr, value));
    EXPECT_EQ(value, 3);

    int seen = 0;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        HMODULE key = nullptr;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(key == high || key == nullptr);
        ++seen;
    }
    EXPECT_EQ(seen, 2);
}

using IntList = CList<int, int>;

std::vector<int> Items(IntList& list) {
    std::vector<int> items;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) items.push_back(list.GetNext(pos));
    return items;
}

std::vector<int> ItemsBackwards(IntList& list) {
    std::vector<int> items;
    POSITION pos = list.GetTailPosition();
    while (pos != nullptr) items.push_back(list.GetPrev(pos));
    return items;
}

TEST(CList, AddsAtBothEndsAndWalksBothWays) {
    IntList list;
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail(2);
    list.AddHead(1);
    list.AddTail(3);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ItemsBackwards(list), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.GetHead(), 1);
    EXPECT_EQ(list.GetTail(), 3);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(CList, RemovingWhileIterating) {
    IntList list;
    for (int i = 0; i < 10; ++i) list.AddTail(i);
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        POSITION current = pos;
        if (list.GetNext(pos) % 3 == 0) list.RemoveAt(current);  // includes the head and the tail
    }
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(ItemsBackwards(list), (std::vector<int>{8, 7, 5, 4, 2, 1}));
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetHead(), 1);
    EXPECT_EQ(list.GetTail(), 8);

    // Removing everything one by one leaves a usable empty list.
    while (!list.IsEmpty()) list.RemoveAt(list.GetTailPosition());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail(4);
    EXPECT_EQ(Items(list), (std::vector<int>{4}));
}

TEST(CList, FindStartsAfterTheGivenPosition) {
    IntList list;
    for (int v : {7, 1, 7, 2}) list.AddTail(v);
    POSITION first = list.Find(7);
    ASSERT_NE(first, nullptr);
    POSITION second = list.Find(7, first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.Find(7, second), nullptr);
    EXPECT_EQ(list.Find(9), nullptr);
    list.RemoveAt(first);
    EXPECT_EQ(list.Find(7), second);
}

TEST(CList, AppendingAListCopiesItsElementsOnce) {
    IntList a, b;
    for (int v : {1, 2}) a.AddTail(v);
    b.AddTail(0);
    b.AddTail(&a);
    EXPECT_EQ(Items(b), (std::vector<int>{0, 1, 2}));
    a.RemoveAll();
    EXPECT_EQ(b.GetCount(), 3);
    // Appending a list to itself doubles it once and ends.
    b.AddTail(&b);
    EXPECT_EQ(Items(b), (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST(CList, ElementIsUnlinkedBeforeItIsDestroyed) {
    struct Element;
    using ElementList = CList<std::shared_ptr<Element>, const std::shared_ptr<Element>&>;
    struct Element {
        Element(ElementList* l, std::vector<INT_PTR>* c) : list(l), counts(c) {}
        ElementList* list;
        std::vector<INT_PTR>* counts;
        ~Element() {
            // Walk the list from the destructor: it must be consistent.
            INT_PTR walked = 0;
            for (POSITION pos = list->GetHeadPosition(); pos != nullptr; list->GetNext(pos)) ++walked;
            EXPECT_EQ(walked, list->GetCount());
            counts->push_back(list->GetCount());
        }
    };
    std::vector<INT_PTR> counts;
    {
        ElementList list;
        for (int i = 0; i < 3; ++i) list.AddTail(std::make_shared<Element>(&list, &counts));
        POSITION middle = list.GetHeadPosition();
        list.GetNext(middle);
        list.RemoveAt(middle);
        EXPECT_EQ(counts, (std::vector<INT_PTR>{2}));
    }
    EXPECT_EQ(counts, (std::vector<INT_PTR>{2, 1, 0}));
}

}  // namespace
