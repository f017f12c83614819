// Sorting and option statistics of the room list element: the sort
// condition and target, the comparison procedure for every kind and
// direction, and the statistics over the channel's option texts.
#include <algorithm>
#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "lobby/RoomSortSession.h"
#include "lobby/RoomSortComparer.h"
#include "lobby/tests/RoomListTestHost.h"

namespace roomlist_test {
namespace {

class RoomSortTest : public RoomListTestHost {
protected:
    void SetUp() override {
        RoomListTestHost::SetUp();
        Host().rooms = &m_collection;
        Host().affordableLimit = 5;
    }

    // Adds a room to the host's collection under item key 100 + its id.
    void AddRoom(const RoomRecord& room) {
        m_rooms.push_back(room);
        LPARAM key = 100 + room.roomId;
        m_collection.Child(std::to_string(key).c_str())->Child("RIIC")->SetPtr(&m_rooms.back());
        m_keys.push_back(key);
    }
    // Five rooms telling every kind apart (affordable limit 5).
    void AddFiveRooms() {
        AddRoom(Room(1, 0, "bravo", 2, 4, "GM=1|AM=5|LEM=3|ABM=0|FBR=1|PH=0|"));
        AddRoom(Room(2, 2, "alpha", 4, 4, "GM=1|AM=1|LEM=7|ABM=0|FBR=1|PH=0|"));
        AddRoom(Room(3, 3, "delta", 1, 4, "GM=0|AM=9|LEM=9|ABM=0|FBR=1|PH=0|"));
        AddRoom(Room(4, 1, "Charlie", 3, 4, "GM=0|AM=2|LEM=1|ABM=0|FBR=1|PH=0|", "secret"));
        AddRoom(Room(5, 0, "echo", 0, 4, "GM=1|AM=7|LEM=5|ABM=0|FBR=1|PH=0|"));
    }

    // The procedure handed out for a condition of that kind and direction.
    RoomSortComparer::Procedure ProcedureFor(LONG kind, LONG toggle) {
        CZelVariant condition, out;
        condition.Child("kind")->SetNumber(kind);
        condition.Child("toggle")->SetNumber(toggle);
        EXPECT_EQ(Call("GetSortProc", &condition, &out), 0);
        return reinterpret_cast<RoomSortComparer::Procedure>(out.GetPtr());
    }
    // Sort parameters as the host builds them.
    CZelVariant Params(LONG kind, LONG toggle) {
        CZelVariant params, target;
        Call("GetSortTarget", nullptr, &target);
        params.Child("roominfo")->SetPtr(&m_collection);
        params.Child("kind")->SetNumber(kind);
        params.Child("toggle")->SetNumber(toggle);
        *params.Child("userdata") = target;
        return params;
    }
    // The room ids in the order the host's stable sort gives.
    std::vector<LONG> Order(LONG kind, LONG toggle) {
        RoomSortComparer::Procedure procedure = ProcedureFor(kind, toggle);
        CZelVariant params = Params(kind, toggle);
        std::vector<LPARAM> keys = m_keys;
        LPARAM address = reinterpret_cast<LPARAM>(&params);
        std::stable_sort(keys.begin(), keys.end(),
                         [&](LPARAM a, LPARAM b) { return procedure(a, b, address) < 0; });
        std::vector<LONG> ids;
        for (LPARAM key : keys) ids.push_back(static_cast<LONG>(key - 100));
        return ids;
    }
    // One comparison, as a sort of its own: what an earlier sort learnt of
    // the options is forgotten, as when the host asks for the procedure.
    int Compare(LONG kind, LONG toggle, LONG firstId, LONG secondId) {
        RoomSortSession::End();
        CZelVariant params = Params(kind, toggle);
        return RoomSortComparer::Compare(100 + firstId, 100 + secondId, reinterpret_cast<LPARAM>(&params));
    }

    std::deque<RoomRecord> m_rooms;
    std::vector<LPARAM> m_keys;
    CZelVariant m_collection;
};

using Ids = std::vector<LONG>;

// ---- sort condition and target ----

TEST_F(RoomSortTest, StartupConditionCarriesAFreshSortTarget) {
    AssignChannel(7, 9, 12);
    CZelVariant condition;
    ASSERT_EQ(Call("GetStartupSortCondition", nullptr, &condition), 0);
    for (const char* key : {"kind", "toggle", "FirstRule"}) EXPECT_EQ(condition.Child(key)->GetType(), VT_I4) << key;
    EXPECT_EQ(condition.Child("kind")->GetLong(), 9999);
    EXPECT_EQ(condition.Child("toggle")->GetLong(), 0);
    EXPECT_EQ(condition.Child("FirstRule")->GetLong(), -1);

    CZelVariant* target = condition.Child("userdata");
    EXPECT_STREQ(target->Child("sortitem")->GetString(), "rule-7");
    EXPECT_EQ(target->Child("GRIID_LAST")->GetLong(), 12);
    EXPECT_EQ(target->Child("SortToToggleItem")->Child("1")->GetLong(), 6);
    EXPECT_STREQ(target->Child("SortTarget")->GetString(), "AM");

    // The sort item is asked with the channel serial value itself.
    std::vector<CZelVariant*> items = Host().InputsOf("GetSortItem");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetLong(), 7);
    EXPECT_EQ(items[0]->GetChildren().GetCount(), 0);
    bool askedTarget = false;
    for (CZelVariant* query : Host().InputsOf("GetConfigInfo")) askedTarget |= query->HasChild("sSortItem.target");
    EXPECT_TRUE(askedTarget);

    CZelVariant direct;
    ASSERT_EQ(Call("GetSortTarget", nullptr, &direct), 0);
    EXPECT_STREQ(direct.Child("SortTarget")->GetString(), "AM");
    EXPECT_EQ(direct.Child("GRIID_LAST")->GetLong(), 12);
}

TEST_F(RoomSortTest, ConditionGivenToGetSortProcIsTheNextStartupCondition) {
    AssignChannel(7, 9, 12);
    CZelVariant startup;
    ASSERT_EQ(Call("GetStartupSortCondition", nullptr, &startup), 0);

    CZelVariant condition, procedure;
    condition.Child("kind")->SetNumber(6);
    condition.Child("toggle")->SetNumber(1);
    ASSERT_EQ(Call("GetSortProc", &condition, &procedure), 0);
    EXPECT_EQ(procedure.GetType(), VT_UI4);
    EXPECT_EQ(procedure.GetPtr(), reinterpret_cast<ULONG_PTR>(&RoomSortComparer::Compare));

    AssignChannel(7, 9, 13);
    CZelVariant again;
    ASSERT_EQ(Call("GetStartupSortCondition", nullptr, &again), 0);
    EXPECT_EQ(again.Child("kind")->GetLong(), 6);
    EXPECT_EQ(again.Child("toggle")->GetLong(), 1);
    EXPECT_EQ(again.Child("userdata")->Child("GRIID_LAST")->GetLong(), 13);  // fresh target
}

TEST_F(RoomSortTest, ConditionGivenBeforeAnyStartupRequestIsKeptToo) {
    CZelVariant condition, procedure, startup;
    condition.Child("kind")->SetNumber(3);
    ASSERT_EQ(Call("GetSortProc", &condition, &procedure), 0);
    ASSERT_EQ(Call("GetStartupSortCondition", nullptr, &startup), 0);
    EXPECT_EQ(startup.Child("kind")->GetLong(), 3);
}

// ---- comparison procedure ----

TEST_F(RoomSortTest, OrderForEveryKindAndDirection) {
    AddFiveRooms();
    struct Case {
        LONG kind, toggle;
        Ids order;
    };
    const Case cases[] = {
        {0, 1, {2, 4, 1, 5, 3}},    {0, 0, {3, 5, 1, 4, 2}},     // betting amount
        {1, 1, {1, 2, 3, 4, 5}},    {1, 0, {1, 2, 3, 4, 5}},     // unsorted
        {2, 1, {5, 1, 2, 3, 4}},    {2, 0, {5, 1, 2, 3, 4}},     // entry money, no direction
        {3, 1, {4, 1, 5, 2, 3}},    {3, 0, {3, 2, 5, 1, 4}},     // limit index
        {4, 1, {3, 5, 1, 4, 2}},    {4, 0, {2, 4, 1, 5, 3}},     // priority = -AM
        {5, 1, {5, 3, 4, 1, 2}},    {5, 0, {2, 1, 4, 3, 5}},     // title, letter case ignored
        {6, 1, {2, 4, 1, 3, 5}},    {6, 0, {5, 3, 1, 4, 2}},     // user count
        {9999, 0, {5, 1, 4, 2, 3}}, {9999, 1, {3, 2, 4, 1, 5}},  // startup order
        {7, 1, {1, 2, 3, 4, 5}},    {-1, 0, {1, 2, 3, 4, 5}},    // unknown kinds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " toggle " + std::to_string(c.toggle));
        EXPECT_EQ(Order(c.kind, c.toggle), c.order);
    }
}

TEST_F(RoomSortTest, LastRoomGoesFirstForEveryKindAndDirection) {
    AddFiveRooms();
    AssignChannel(7, 9, 3);
    for (LONG kind : {0, 1, 2, 3, 4, 5, 6, 9999, 42}) {
        for (LONG toggle : {0, 1}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " toggle " + std::to_string(toggle));
            EXPECT_EQ(Order(kind, toggle).front(), 3);
            EXPECT_EQ(Compare(kind, toggle, 3, 1), -1);
            EXPECT_EQ(Compare(kind, toggle, 1, 3), 1);
        }
    }
    // The last room against itself is no reason to go first.
    EXPECT_EQ(Compare(1, 1, 3, 3), 0);
    EXPECT_EQ(Compare(0, 0, 3, 3), 0);
}

TEST_F(RoomSortTest, EntryMoneyOrdersOpenLowStateAffordableAndHighLimitFirst) {
    // Affordable limit 5.
    AddRoom(Room(1, 0, "t", 0, 4, "LEM=4|"));
    AddRoom(Room(2, 0, "t", 0, 4, "LEM=2|"));
    AddRoom(Room(3, 0, "t", 0, 4, "LEM=9|"));
    AddRoom(Room(4, 0, "t", 0, 4, "LEM=6|"));
    AddRoom(Room(5, 1, "t", 0, 4, "LEM=5|"));
    AddRoom(Room(6, 0, "t", 0, 4, "LEM=5|", "locked"));
    AddRoom(Room(7, 9, "t", 0, 4, "LEM=5|"));  // an unknown state counts as 3
    AddRoom(Room(8, 3, "t", 0, 4, "LEM=0|"));
    const Ids expected{1, 2, 3, 4, 5, 7, 8, 6};
    EXPECT_EQ(Order(2, 1), expected);
    EXPECT_EQ(Order(2, 0), expected);

    Host().calls.clear();
    EXPECT_EQ(Compare(2, 1, 1, 2), -1);
    EXPECT_EQ(Host().CountOf("GetLimitIndexByHaveMoney"), 1);
    Host().calls.clear();
    Order(2, 1);
    EXPECT_EQ(Host().CountOf("GetLimitIndexByHaveMoney"), 1);  // once per sort
}

TEST_F(RoomSortTest, PriorityKindPassesIndexAndSortRule) {
    AssignChannel(7, 9, 0);
    AddRoom(Room(1, 0, "t", 0, 4, "GM=1|AM=4|LEM=2|"));
    AddRoom(Room(2, 0, "t", 0, 4, "GM=1|AM=8|LEM=2|"));
    Host().calls.clear();
    EXPECT_EQ(Compare(4, 1, 1, 2), 1);  // priorities -4 and -8
    std::vector<CZelVariant*> asked = Host().InputsOf("Index2Priority");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]->Child("INDEX")->GetType(), VT_I4);
    EXPECT_EQ(asked[0]->Child("INDEX")->GetLong(), 4);
    EXPECT_EQ(asked[1]->Child("INDEX")->GetLong(), 8);
    EXPECT_STREQ(asked[0]->Child("SORTRULE")->Child("sortitem")->GetString(), "rule-7");
    EXPECT_STREQ(asked[0]->Child("LEM")->GetString(), "2");  // the parsed options ride along
    EXPECT_EQ(Host().InputsOf("GetSortItem").back()->GetLong(), 7);

    // Without a configured target keyword every index is 0.
    Host().config.erase("ssortitem.target");
    Host().calls.clear();
    EXPECT_EQ(Compare(4, 1, 1, 2), 0);
    EXPECT_EQ(Host().InputsOf("Index2Priority")[0]->Child("INDEX")->GetLong(), 0);
}

TEST_F(RoomSortTest, TitlesDifferingOnlyInCaseEachCompareGreater) {
    AddRoom(Room(1, 0, "Abc", 0, 4, ""));
    AddRoom(Room(2, 0, "abc", 0, 4, ""));
    AddRoom(Room(3, 0, "Abc", 0, 4, ""));
    AddRoom(Room(4, 0, "b", 0, 4, ""));
    EXPECT_EQ(Compare(5, 1, 1, 2), 1);
    EXPECT_EQ(Compare(5, 1, 2, 1), 1);
    EXPECT_EQ(Compare(5, 0, 1, 2), -1);
    EXPECT_EQ(Compare(5, 1, 1, 3), 0);  // exactly equal
    EXPECT_EQ(Compare(5, 1, 4, 1), -1);  // b before a with toggle 1
    // A stable sort over such an order still returns each room once.
    for (LONG toggle : {0, 1}) {
        Ids order = Order(5, toggle);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (Ids{1, 2, 3, 4}));
    }
}

TEST_F(RoomSortTest, ExtremeHostValuesDoNotOverflow) {
    AddRoom(Room(1, INT_MAX, "t", INT_MAX, 4, "GM=1|AM=2147483647|LEM=2147483647|"));
    AddRoom(Room(2, INT_MIN, "t", INT_MIN, 4, "GM=1|AM=-2147483647|LEM=-2147483648|", "x"));
    AddRoom(Room(3, 0, "t", 0, 4, "GM=1|AM=99999999999999|LEM=0|"));  // clamps to 2147483647
    struct Case {
        LONG kind, first, second;
        int result;  // with toggle 1
    };
    const Case cases[] = {
        {0, 1, 2, 1},  {0, 2, 1, -1}, {0, 1, 3, 0},  {3, 1, 2, 1},  {3, 2, 1, -1},
        {4, 1, 2, -1}, {4, 2, 1, 1},  {6, 1, 2, -1}, {6, 2, 1, 1},  {2, 1, 2, -1},
        {2, 2, 1, 1},  {9999, 1, 2, 1},  // both states count as 3: the limit decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ": " + std::to_string(c.first) + " vs " +
                     std::to_string(c.second));
        EXPECT_EQ(Compare(c.kind, 1, c.first, c.second), c.result);
    }
}

TEST_F(RoomSortTest, MissingRoomsCompareEqualAndNothingIsAddedToHostVariants) {
    AddFiveRooms();
    m_collection.Child("900");  // an entry without a record
    m_collection.Child("901")->Child("RIIC")->SetPtr(ULONG_PTR{0});
    for (LONG kind : {0, 2, 4, 5, 9999}) {
        CZelVariant params = Params(kind, 1);
        CZelVariant before = params;
        LPARAM address = reinterpret_cast<LPARAM>(&params);
        EXPECT_EQ(RoomSortComparer::Compare(101, 555, address), 0) << kind;
        EXPECT_EQ(RoomSortComparer::Compare(555, 101, address), 0) << kind;
        EXPECT_EQ(RoomSortComparer::Compare(900, 101, address), 0) << kind;
        EXPECT_EQ(RoomSortComparer::Compare(101, 901, address), 0) << kind;
        Order(kind, 0);
        EXPECT_EQ(params.GetChildren().GetCount(), before.GetChildren().GetCount());
        EXPECT_EQ(params.Child("userdata")->GetChildren().GetCount(),
                  before.Child("userdata")->GetChildren().GetCount());
    }
    EXPECT_EQ(m_collection.GetChildren().GetCount(), 7);
    EXPECT_EQ(m_collection.Child("101")->GetChildren().GetCount(), 1);
    EXPECT_EQ(RoomSortComparer::Compare(101, 102, 0), 0);

    CZelVariant noCollection;
    noCollection.Child("kind")->SetNumber(0);
    EXPECT_EQ(RoomSortComparer::Compare(101, 102, reinterpret_cast<LPARAM>(&noCollection)), 0);
}

// ---- option statistics ----

TEST_F(RoomSortTest, StatisticsCollectOptionTextsThroughTheHost) {
    AddFiveRooms();  // GM 1, 1, 0, 0, 1
    CZelVariant subscribe;
    subscribe.Child("event_method")->SetString("InitStatisticsOption");
    subscribe.Child("callback_elementname")->SetString("ContainerRoomListListener");
    subscribe.Child("callback_method")->SetString("OnEvent");
    ASSERT_EQ(Call("AddCallbackAction", &subscribe), 0);

    EXPECT_EQ(Call("StatisticsOption"), 0);
    EXPECT_EQ(Host().CountOf("GetRoomInfo"), 1);
    EXPECT_EQ(Host().CountOf("Listener:OnEvent"), 1);  // InitStatisticsOption went through the host

    // The texts are kept: the collection is not read again.
    Host().rooms = nullptr;
    Host().calls.clear();
    EXPECT_EQ(Call("GetHighFrequencyOption"), 1);
    EXPECT_EQ(Host().CountOf("ParseGameOption"), 5);
    EXPECT_EQ(Host().CountOf("GetRoomInfo"), 0);

    EXPECT_EQ(Call("InitStatisticsOption"), 0);
    EXPECT_EQ(Call("GetHighFrequencyOption"), 0);

    // No collection: the texts stay empty.
    Host().rooms = &m_collection;
    EXPECT_EQ(Call("StatisticsOption"), 0);
    Host().rooms = nullptr;
    EXPECT_EQ(Call("StatisticsOption"), 0);
    EXPECT_EQ(Call("GetHighFrequencyOption"), 0);
}

TEST_F(RoomSortTest, HighFrequencyOptionCountsGameModes) {
    struct Case {
        const char* name;
        std::vector<std::string> modes;  // "-" for a room without GM
        LONG result;
    };
    const Case cases[] = {
        {"three 1, two 0", {"1", "1", "1", "0", "0"}, 1},
        {"two and two", {"1", "0", "1", "0"}, 0},
        {"no rooms", {}, 0},
        {"one 1 only", {"1"}, 1},
        {"missing GM counts as 0", {"-", "1"}, 0},
        {"other modes count for neither", {"2", "7", "1"}, 1},
        {"text reads as 0", {"x", "1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_collection = CZelVariant();
        m_rooms.clear();
        LONG id = 1;
        for (const std::string& mode : c.modes) {
            std::string options = mode == "-" ? "AM=1|LEM=1|" : "GM=" + mode + "|AM=1|";
            AddRoom(Room(id++, 0, "t", 0, 4, options.c_str()));
        }
        m_collection.Child("999");  // an entry without a record is skipped
        ASSERT_EQ(Call("StatisticsOption"), 0);
        EXPECT_EQ(Call("GetHighFrequencyOption"), c.result);
    }
}

TEST_F(RoomSortTest, LastOptionFromRegistryIsTheSecondDigit) {
    struct Case {
        const char* text;
        LONG value;
    };
    const Case cases[] = {{"07", 7}, {"19", 9}, {"1x", 0}, {"5", 0}, {"", 0}, {"a0b", 0}, {"\xB0\xA1", 0}};
    for (const Case& c : cases) {
        CZelVariant in;
        in.SetString(c.text);
        EXPECT_EQ(Call("GetLastOptionFromReg", &in), c.value) << c.text;
    }
    CZelVariant number;
    number.SetNumber(38);
    EXPECT_EQ(Call("GetLastOptionFromReg", &number), 8);
    EXPECT_EQ(Call("GetLastOptionFromReg"), 0);
}

// The host keeps the procedure it was given and sorts again, with its
// parameters at the same address; what changed before its last call of the
// element decides the new order.
TEST_F(RoomSortTest, KeptProcedureSortsAgainByWhatChangedSinceTheLastSort) {
    AssignChannel(7, 9, 0);
    AddRoom(Room(1, 0, "t", 0, 4, "GM=1|AM=4|LEM=2|"));
    AddRoom(Room(2, 0, "t", 0, 4, "GM=1|AM=8|LEM=1|"));
    AddRoom(Room(3, 0, "t", 0, 4, "GM=1|AM=6|LEM=3|"));
    RoomSortComparer::Procedure procedure = ProcedureFor(4, 1);
    CZelVariant params;
    auto sort = [&] {
        std::vector<LPARAM> keys = m_keys;
        LPARAM address = reinterpret_cast<LPARAM>(&params);
        std::stable_sort(keys.begin(), keys.end(), [&](LPARAM a, LPARAM b) { return procedure(a, b, address) < 0; });
        Ids ids;
        for (LPARAM key : keys) ids.push_back(static_cast<LONG>(key - 100));
        return ids;
    };
    params = Params(4, 1);
    EXPECT_EQ(sort(), (Ids{2, 3, 1}));  // priority -AM

    // Another channel whose sort rule ranks by the index itself.
    AssignChannel(8, 9, 0);
    params = Params(4, 1);
    EXPECT_EQ(sort(), (Ids{1, 3, 2}));

    // The sort target names another option, in the same variant.
    Host().config["ssortitem.target"] = "LEM";
    params = Params(4, 1);
    EXPECT_EQ(sort(), (Ids{2, 1, 3}));

    // A room's option text changed in place; the host draws its row anew.
    m_rooms[1].optionText = "GM=1|AM=8|LEM=5|";
    CZelVariant row, cells;
    row.SetPtr(&m_rooms[1]);
    Call("GetFormat", &row, &cells);
    EXPECT_EQ(sort(), (Ids{1, 3, 2}));

    // Another kind and direction in the same variant, for which the host
    // asks for the procedure.
    params.Child("kind")->SetNumber(3);
    params.Child("toggle")->SetNumber(0);
    EXPECT_EQ(ProcedureFor(3, 0), procedure);
    EXPECT_EQ(sort(), (Ids{2, 3, 1}));

    // Rooms come and go: a new room at the key of a removed one, a row
    // whose room is gone.
    m_rooms.push_back(Room(9, 0, "t", 0, 4, "GM=1|AM=1|LEM=9|"));
    m_collection.Child("101")->Child("RIIC")->SetPtr(&m_rooms.back());
    m_collection.RemoveChild("103");
    params = Params(3, 0);
    EXPECT_EQ(sort(), (Ids{1, 2, 3}));  // limits 9 (the new room) and 5, then the row without a room
}

TEST_F(RoomSortTest, OneSortParsesEachOptionTextOnce) {
    for (LONG id = 1; id <= 6; ++id) AddRoom(Room(id, 0, "t", 0, 4, id % 2 ? "GM=1|AM=4|LEM=2|" : "GM=0|AM=8|LEM=1|"));
    Host().calls.clear();
    Order(0, 1);
    EXPECT_EQ(Host().CountOf("ParseGameOption"), 2);  // two distinct texts
    Host().calls.clear();
    Order(0, 1);  // a new sort asks again
    EXPECT_EQ(Host().CountOf("ParseGameOption"), 2);
}

}  // namespace
}  // namespace roomlist_test
