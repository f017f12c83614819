// The host's room list control, room panel and profile cards driving the
// module's lobby elements (compiled into this program) over the host's
// lobby elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/lobby/ProfileCards.h"
#include "host/lobby/RoomInfoPanel.h"
#include "host/lobby/RoomListControl.h"
#include "host/lobby/RoomOptionText.h"
#include "host/lobby/tests/LobbyTestHost.h"

namespace lobby_test {
namespace {

// The sample lobby, used by the tests that need many rooms.
const std::string kSampleLobby = kResources + "/lobby.xml";

// A room without the keyword counts as 0, so rooms missing an option sort as the lowest.
LONG OptionOf(const RoomRecord& room, const char* keyword) {
    CZelVariant options;
    RoomOptionText::Parse(room.optionText, options);
    return options.HasChild(keyword) ? options.Child(keyword)->GetLong() : 0;
}

// 0 for states 0 and 1, 1 for state 2, 2 for the rest: the start-up groups.
int StartupGroup(const RoomRecord& room) { return room.state == 0 || room.state == 1 ? 0 : room.state == 2 ? 1 : 2; }

// Item keys in displayed row order.
std::vector<LONG> Ids(const RoomListControl& control) {
    std::vector<LONG> ids;
    for (const RoomListControl::Row& row : control.Rows()) ids.push_back(row.itemKey);
    return ids;
}

class RoomListControlTest : public LobbyTestHost {
protected:
    // Registers the module's lobby elements in this program, so the control drives them directly.
    bool WithModuleElements() const override { return true; }
    void LoadSample() {
        // The old scope is released before the model it refers to is replaced, and a new scope is
        // made for the new model.
        m_scope.reset();
        m_model = std::make_unique<LobbyModel>();
        std::string error;
        ASSERT_TRUE(LobbyFile::Load(kSampleLobby, *m_model, error)) << error;
        m_scope = std::make_unique<LobbyModel::Scope>(*m_model);
    }
    // The rows after the last room, which leads every order.
    static std::vector<const RoomRecord*> RowsAfterLast(const RoomListControl& control, LONG lastRoom) {
        std::vector<const RoomRecord*> rooms;
        EXPECT_FALSE(control.Rows().empty());
        // After the failed expectation it returns empty, so callers never index an empty row list.
        if (control.Rows().empty()) return rooms;
        EXPECT_EQ(control.Rows().front().itemKey, lastRoom);
        for (size_t i = 1; i < control.Rows().size(); ++i) rooms.push_back(control.Rows()[i].room);
        return rooms;
    }
};

TEST_F(RoomListControlTest, StartupOrderListsTheLastRoomThenJoinableRoomsByHighestLimit) {
    LoadSample();
    RoomListControl control(Model());
    ASSERT_EQ(control.Fill(), Model().ChannelRooms().size());
    // -1 when the condition has no kind, which can never equal the start-up kind.
    EXPECT_EQ(control.SortCondition().HasChild("kind") ? CZelVariant(control.SortCondition()).Child("kind")->GetLong() : -1,
              RoomListControl::kStartupKind);
    std::vector<const RoomRecord*> rest = RowsAfterLast(control, Model().LastRoomId());
    // Across adjacent rows the start-up group never decreases. Inside one group the LEM value
    // never increases; for example, a state-2 room follows every state-0 or state-1 room.
    for (size_t i = 1; i < rest.size(); ++i) {
        int before = StartupGroup(*rest[i - 1]), after = StartupGroup(*rest[i]);
        ASSERT_LE(before, after) << rest[i - 1]->roomId << " before " << rest[i]->roomId;
        if (before == after) {
            EXPECT_GE(OptionOf(*rest[i - 1], "LEM"), OptionOf(*rest[i], "LEM")) << rest[i]->roomId;
        }
    }
}

TEST_F(RoomListControlTest, RowsAreTheElementsCellsOfEachRoom) {
    LoadLobby();
    RoomListControl control(Model());
    // The small lobby's channel has two rooms, and 12 leads as the last room.
    ASSERT_EQ(control.Fill(), 2u);
    EXPECT_EQ(Ids(control), (std::vector<LONG>{12, 11}));  // the last room first

    // Room 11: full (4 of 4) in state 0, 10만 limit, premium host.
    CZelVariant cells = control.FindRow(11)->cells;
    EXPECT_STREQ(cells.Child("0")->Child("type")->GetString(), "LCTYPE_IMAGE");
    EXPECT_EQ(cells.Child("0")->Child("image")->GetLong(), 3);  // state index 3: full
    EXPECT_EQ(cells.Child("1")->Child("image")->GetLong(), 5);  // limit image of 10만
    EXPECT_STREQ(cells.Child("2")->Child("text")->GetString(), "a");
    // Which cell holds the user count is not fixed, so every cell is scanned for "4/4".
    bool userCount = false;
    for (POSITION pos = cells.GetChildren().GetStartPosition(); pos != nullptr;) {
        CString key;
        CZelVariant* cell = nullptr;
        cells.GetChildren().GetNextAssoc(pos, key, cell);
        userCount |= std::string(cell->Child("text")->GetString()) == "4/4";
    }
    EXPECT_TRUE(userCount);
}

TEST_F(RoomListControlTest, FilteredRoomsGetNoRow) {
    LoadSample();
    Model().Filter().hideFull = true;
    Model().Filter().hideLocked = true;
    RoomListControl control(Model());
    control.Fill();
    EXPECT_FALSE(control.Hidden().empty());
    EXPECT_TRUE(control.Failed().empty());
    // Every room ends up either as a row or as hidden, none as a failure. Each row kept is
    // unlocked and not full.
    EXPECT_EQ(control.Rows().size() + control.Hidden().size(), Model().ChannelRooms().size());
    for (const RoomListControl::Row& row : control.Rows()) {
        EXPECT_TRUE(row.room->lockText.IsEmpty()) << row.itemKey;
        EXPECT_LT(row.room->currentUsers, row.room->maxUsers) << row.itemKey;
    }
}

TEST_F(RoomListControlTest, SortKindsAndDirections) {
    LoadSample();
    RoomListControl control(Model());
    control.Fill();
    LONG last = Model().LastRoomId();

    ASSERT_TRUE(control.Sort(6, 1));  // fuller rooms first
    std::vector<const RoomRecord*> rooms = RowsAfterLast(control, last);
    for (size_t i = 1; i < rooms.size(); ++i) EXPECT_GE(rooms[i - 1]->currentUsers, rooms[i]->currentUsers);

    for (LONG toggle : {0, 1}) {  // toggle 1: lowest betting amount first
        ASSERT_TRUE(control.Sort(0, toggle));
        rooms = RowsAfterLast(control, last);
        for (size_t i = 1; i < rooms.size(); ++i) {
            LONG before = OptionOf(*rooms[i - 1], "AM"), after = OptionOf(*rooms[i], "AM");
            if (toggle == 1) {
                EXPECT_LE(before, after);
            } else {
                EXPECT_GE(before, after);
            }
        }
    }

    // Kind 2 ignores the toggle, so both toggles give the same order.
    ASSERT_TRUE(control.Sort(2, 0));  // entry money for the user: no direction
    std::vector<LONG> kind2 = Ids(control);
    ASSERT_TRUE(control.Sort(2, 1));
    EXPECT_EQ(Ids(control), kind2);
    rooms = RowsAfterLast(control, last);
    for (size_t i = 1; i < rooms.size(); ++i)  // open rooms before locked ones
        EXPECT_LE(rooms[i - 1]->lockText.IsEmpty() ? 0 : 1, rooms[i]->lockText.IsEmpty() ? 0 : 1);

    // The element keeps the last condition: a new fill sorts the same way.
    ASSERT_TRUE(control.Sort(6, 1));
    // A fresh control reads back the condition the element kept and sorts by it.
    RoomListControl again(Model());
    again.Fill();
    EXPECT_EQ(CZelVariant(again.SortCondition()).Child("kind")->GetLong(), 6);
    rooms = RowsAfterLast(again, last);
    for (size_t i = 1; i < rooms.size(); ++i) EXPECT_GE(rooms[i - 1]->currentUsers, rooms[i]->currentUsers);
}

// Titles that differ only in letter case each come before the other in the
// title order; the merge sort stays inside the rows and still orders the
// titles that do differ ("a" and "b" of the small lobby). An introsort runs
// past the rows on the 32 casings of one word, every one "before" every
// other. (Run under AddressSanitizer as well.)
TEST_F(RoomListControlTest, TitleOrderWithCaseOnlyDifferencesStaysInsideTheRows) {
    std::vector<std::string> titles;
    for (int casing = 0; casing < 32; ++casing) {
        std::string title = "poker";
        for (int letter = 0; letter < 5; ++letter)
            if (casing & (1 << letter)) title[static_cast<size_t>(letter)] -= 'a' - 'A';
        titles.push_back(title);
    }
    std::string rooms;
    // Rooms get ids 100 and up in channel 1, state 0, with LEM cycling 0 to 3. They are inserted
    // just before the lobby's closing tag.
    for (size_t i = 0; i < titles.size(); ++i)
        rooms += "<ROOM id=\"" + std::to_string(100 + i) + "\" channel=\"1\" state=\"0\" title=\"" + titles[i] +
                 "\" lem=\"" + std::to_string(i % 4) + "\"/>\n";
    std::string lobby = kSmallLobby;
    lobby.insert(lobby.find("</LOBBY_INFO>"), rooms);
    LoadLobby(lobby);
    // With last room 0, the order is checked from the very first row (i starts at 1 over every
    // row).
    Model().SetLastRoomId(0);
    RoomListControl control(Model());
    control.Fill();
    for (LONG toggle : {0, 1}) {
        ASSERT_TRUE(control.Sort(5, toggle));
        std::vector<LONG> ids = Ids(control);
        std::vector<LONG> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        // Sorting the ids and finding no neighbours alike, with the count equal to the channel's
        // rooms, means each room appears exactly once.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a row twice";
        ASSERT_EQ(ids.size(), Model().ChannelRooms().size());
        for (size_t i = 1; i < control.Rows().size(); ++i) {
            // CompareNoCase treats the casings of "poker" as equal, so only real title differences
            // constrain the order.
            int order = control.Rows()[i - 1].room->title.CompareNoCase(control.Rows()[i].room->title);
            if (toggle == 1) {
                EXPECT_GE(order, 0) << i;  // b before a
            } else {
                EXPECT_LE(order, 0) << i;
            }
        }
    }
}

TEST_F(RoomListControlTest, RoomPanelAndProfileCards) {
    LoadLobby();
    ASSERT_TRUE(Model().SelectChannel(1));
    // Room 12 is the small lobby's last room.
    std::vector<RoomInfoPanel::Piece> pieces = RoomInfoPanel::Describe(*Model().FindRoom(12));
    // Returns the output of the piece named by method. When none matches, it records a failure and
    // returns the first piece's output so the test can go on.
    auto piece = [&](const std::string& method) -> CZelVariant& {
        for (RoomInfoPanel::Piece& p : pieces)
            if (method == p.method) return p.out;
        ADD_FAILURE() << method;
        return pieces.front().out;
    };
    for (const RoomInfoPanel::Piece& p : pieces) EXPECT_EQ(p.result, 0) << p.method;
    EXPECT_EQ(piece("GetRoomState").Child("stateex")->GetLong(), 3);  // locked, state 2
    EXPECT_EQ(piece("GetRoomState").Child("enable")->GetLong(), 1);
    EXPECT_EQ(Utf8(*piece("GetOption2").Child("0")->Child("text")), "1억");
    EXPECT_EQ(piece("GetOldRoomEntryMoney").GetType(), VT_I8);
    EXPECT_EQ(piece("GetOldRoomEntryMoney").GetInt64(), 100000000);  // the last room's 1억

    LobbyUser* pal = Model().FindUser("pal");
    LobbyUser* other = Model().FindUser("other");
    // Both users get the same hidden name. Only the card of pal, the friend, may show it.
    pal->detail.name = other->detail.name = "secret";
    pal->detail.openLevelCode = other->detail.openLevelCode = "20000";  // name: friends only
    // True when any item of the card has a text child exactly equal to the given text.
    auto shows = [](CZelVariant& card, const char* text) {
        for (POSITION pos = card.GetChildren().GetStartPosition(); pos != nullptr;) {
            CString key;
            CZelVariant* item = nullptr;
            card.GetChildren().GetNextAssoc(pos, key, item);
            if (item->HasChild("text") && std::string(item->Child("text")->GetString()) == text) return true;
        }
        return false;
    };
    ProfileCards::Card friendCard = ProfileCards::UserCard(*pal);
    ProfileCards::Card strangerCard = ProfileCards::UserCard(*other);
    ASSERT_EQ(friendCard.result, 0);
    ASSERT_EQ(strangerCard.result, 0);
    EXPECT_TRUE(shows(friendCard.format, "secret"));
    EXPECT_FALSE(shows(strangerCard.format, "secret"));

    ProfileCards::Card own = ProfileCards::GameCard(*Model().Me());
    ProfileCards::Card others = ProfileCards::GameCard(*pal);
    // Card texts are ANSI, so the expected money texts are converted first.
    EXPECT_TRUE(shows(own.format, ToAnsi("500만원").c_str()));
    EXPECT_TRUE(shows(others.format, ToAnsi("1억2345만원").c_str()));
    EXPECT_TRUE(own.format.HasChild("9")) << "the own card has a play-time line";
    // The other user's game card has no item 8.
    EXPECT_FALSE(others.format.HasChild("8"));
}

}  // namespace
}  // namespace lobby_test
