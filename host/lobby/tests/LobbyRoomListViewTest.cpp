// The main window's room list view: the list control filled from the room
// list element, header clicks sorting through the element's procedure, the
// join and watch buttons, and the room panel beside the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/CZelFormatDraw.h"
#include "controls/list/CZelListCtrl.h"
#include "host/lobby/LobbyRoomListView.h"
#include "host/lobby/RoomListControl.h"
#include "host/lobby/tests/LobbyTestHost.h"
#include "platform/WinUser.h"

namespace lobby_test {
namespace {

// Uses the module's lobby elements and the full sample lobby, not the small one. SetUp also builds
// a popup parent holding the list control and the room panel.
class LobbyRoomListViewTest : public LobbyTestHost {
protected:
    bool WithModuleElements() const override { return true; }

    void SetUp() override {
        LobbyTestHost::SetUp();
        // The old scope is dropped before the model it was made over is replaced. A new scope is
        // then made over the sample lobby.
        m_scope.reset();
        m_model = std::make_unique<LobbyModel>();
        std::string error;
        ASSERT_TRUE(LobbyFile::Load(kResources + "/lobby.xml", *m_model, error)) << error;
        m_scope = std::make_unique<LobbyModel::Scope>(*m_model);

        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "RoomListViewTestParent";
        RegisterClass(&windowClass);
        m_parent = CreateWindowEx(0, "RoomListViewTestParent", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
        ASSERT_TRUE(m_list.Create(WS_VISIBLE, RECT{10, 56, 570, 386}, CWnd::FromHandle(m_parent), 11));
        ASSERT_TRUE(m_panel.Create(WS_VISIBLE, RECT{580, 56, 790, 206}, CWnd::FromHandle(m_parent), 12));
        // Six columns, numbered 0 to 5. SortByColumn(6) therefore falls outside them.
        for (int width : {64, 190, 60, 60, 50, 120}) m_list.InsertColumn(-1, "", width);
    }
    void TearDown() override {
        m_view.reset();
        if (m_parent != nullptr) DestroyWindow(m_parent);
        LobbyTestHost::TearDown();
    }

    // The view is made and attached on first use only. Each test then gets one view over the list
    // and panel built in SetUp.
    LobbyRoomListView& View() {
        if (!m_view) {
            m_view = std::make_unique<LobbyRoomListView>(Model());
            EXPECT_TRUE(m_view->Attach(&m_list, &m_panel));
        }
        return *m_view;
    }
    std::vector<LONG> ListIds() const {
        std::vector<LONG> ids;
        // The item data of each row holds its room id, so this reads back the displayed order.
        for (int row = 0; row < m_list.GetItemCount(); ++row) ids.push_back(static_cast<LONG>(m_list.GetItemData(row)));
        return ids;
    }
    static std::vector<LONG> ControlIds(const RoomListControl& control) {
        std::vector<LONG> ids;
        for (const RoomListControl::Row& row : control.Rows()) ids.push_back(row.itemKey);
        return ids;
    }
    int RowOf(LONG roomId) const { return m_list.FindItem(roomId); }

    HWND m_parent = nullptr;
    CZelListCtrl m_list;
    CZelFormatDraw m_panel;
    std::unique_ptr<LobbyRoomListView> m_view;
};

// A RoomListControl filled on its own over the same model gives the order the view must show, and
// how many rows it must have.
TEST_F(LobbyRoomListViewTest, FillShowsTheStartupOrderWithTheLastRoomSelectedAndItsPanel) {
    RoomListControl control(Model());
    control.Fill();
    ASSERT_EQ(View().Fill(), control.Rows().size());
    EXPECT_EQ(ListIds(), ControlIds(control));
    // The lobby's last room starts out selected.
    EXPECT_EQ(View().SelectedRoom(), Model().LastRoomId());
    // Every row has the element's cells: six columns of elements.
    for (int column = 0; column < 6; ++column) EXPECT_GT(m_list.GetElementCount(0, column), 0) << column;
    // The panel holds the selected room's title first.
    CZelVariant format = m_panel.GetFormat();
    ASSERT_TRUE(format.HasChild("0"));
    // The panel's child "0" must hold the selected room's title text.
    EXPECT_STREQ(format.Child("0")->Child("text")->GetString(), Model().FindRoom(Model().LastRoomId())->title);
}

TEST_F(LobbyRoomListViewTest, HeaderClicksSortByTheColumnsKindAndTurnAround) {
    View().Fill();
    const LONG selected = View().SelectedRoom();
    RoomListControl control(Model());
    control.Fill();
    // Players (column 4): fuller rooms first, then the other way round.
    ASSERT_TRUE(View().SortByColumn(4));
    // Column 4 maps to sort kind 6. The first click gives toggle 1, and a second click on the same
    // column flips it to 0.
    EXPECT_EQ(View().SortKind(), 6);
    EXPECT_EQ(View().SortToggle(), 1);
    ASSERT_TRUE(control.Sort(6, 1));
    // After each click the list must match the control sorted with the same kind and toggle.
    EXPECT_EQ(ListIds(), ControlIds(control));
    ASSERT_TRUE(View().SortByColumn(4));
    EXPECT_EQ(View().SortToggle(), 0);
    ASSERT_TRUE(control.Sort(6, 0));
    EXPECT_EQ(ListIds(), ControlIds(control));
    // Title (column 1) starts over in the first direction.
    ASSERT_TRUE(View().SortByColumn(1));
    // A click on another column (title, kind 5) resets the toggle to 1. The selected room survives
    // the re-sorting.
    EXPECT_EQ(View().SortKind(), 5);
    EXPECT_EQ(View().SortToggle(), 1);
    EXPECT_EQ(View().SelectedRoom(), selected);
    // Columns outside 0 to 5 are refused and change nothing.
    EXPECT_FALSE(View().SortByColumn(6));
    EXPECT_FALSE(View().SortByColumn(-1));
}

TEST_F(LobbyRoomListViewTest, JoinAndWatchButtonsEnterTheRoomOfTheirRow) {
    View().Fill();
    std::ostringstream report;
    View().SetReport(&report);
    ASSERT_GE(m_list.GetItemCount(), 2);
    const LONG second = static_cast<LONG>(m_list.GetItemData(1));
    // On row 1, column 5, element 0 joins the room and element 1 watches it. The row becomes the
    // selection first.
    EXPECT_TRUE(View().OnElementEvent(1, 5, 0));
    EXPECT_EQ(View().SelectedRoom(), second);
    EXPECT_TRUE(View().OnElementEvent(1, 5, 1));
    // Elements of other columns select the row and enter nothing.
    EXPECT_FALSE(View().OnElementEvent(0, 1, 0));
    // A row index equal to the item count is one past the end. It is refused and records no event.
    EXPECT_FALSE(View().OnElementEvent(m_list.GetItemCount(), 5, 0));
    const std::vector<std::string> expected{"join room " + std::to_string(second),
                                            "watch room " + std::to_string(second)};
    EXPECT_EQ(View().Events(), expected);
    // Each event is kept in Events() and also written, one per line, to the stream given to
    // SetReport.
    EXPECT_EQ(report.str(), expected[0] + "\n" + expected[1] + "\n");
}

TEST_F(LobbyRoomListViewTest, AGoneListIsLeftAlone) {
    View().Fill();
    m_list.DestroyWindow();
    // With the list window destroyed, List() is null. Every call then answers 0 or false instead
    // of touching the list.
    EXPECT_EQ(View().List(), nullptr);
    EXPECT_EQ(View().SelectedRoom(), 0);
    EXPECT_FALSE(View().SortByColumn(1));
    EXPECT_FALSE(View().OnElementEvent(0, 5, 0));
}

}  // namespace
}  // namespace lobby_test
