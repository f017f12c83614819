// The lobby's room list and room panel in the main window, as a lobby
// client shows them: the skin's list control ("MainWindow.lstRoom") holds a
// row per room of the current channel, drawn from the cell descriptions of
// ContainerRoomListFormat with the room image list of the skin; the format
// control beside it ("MainWindow.fxRoomInfo") shows the panel of the
// selected room.
//
// - Fill(): rows in start-up order (RoomListControl), the last room (or the
//   first row) selected and its panel shown.
// - SortByColumn(): a header click sorts through the element's comparison
//   procedure; the column picks the kind as the lobby's sort buttons do
//   (ContainerSortOptionButton), a second click on the same column turns
//   the direction around.
// - OnElementEvent(): a click on a row's join or watch button selects the
//   row, shows its panel and enters the room (as a player or a watcher);
//   what was entered is kept in Events() for whoever reports it.
//
// One view is active at a time (Active()), for the host element that the
// skin's commands call with the list's notifications.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "host/lobby/RoomListControl.h"
#include "platform/gdi/WinImageList.h"

class CZelFormatDraw;
class CZelListCtrl;
class LobbyModel;

class LobbyRoomListView {
public:
    static constexpr const char* kListName = "MainWindow.lstRoom";
    static constexpr const char* kPanelName = "MainWindow.fxRoomInfo";
    static constexpr const char* kImageListName = "roomimglist_poker_800";

    explicit LobbyRoomListView(LobbyModel& model);
    ~LobbyRoomListView();
    LobbyRoomListView(const LobbyRoomListView&) = delete;
    LobbyRoomListView& operator=(const LobbyRoomListView&) = delete;

    // Finds the list and the panel among the open windows and gives the
    // list the room image list; false when the skin has no room list.
    bool Attach();
    // The same with the windows given (either may be null).
    bool Attach(CZelListCtrl* list, CZelFormatDraw* panel);
    // The rows of the current channel; the number of rows.
    size_t Fill();
    // Sorts by the column's kind; false for a column out of range or when
    // the element hands out no procedure.
    bool SortByColumn(int column);
    // A click on an element of a row; true when it entered a room.
    bool OnElementEvent(int row, int column, int index);
    // Shows the panel of the selected row's room.
    void OnSelectionChanged();

    // The room of the selected row, 0 when none is selected.
    LONG SelectedRoom() const;
    // The windows found by Attach, null once they are gone.
    CZelListCtrl* List() const;
    CZelFormatDraw* Panel() const;
    // Where entering a room is reported (one line each); null: nowhere.
    void SetReport(std::ostream* out) { m_report = out; }
    const std::vector<std::string>& Events() const { return m_events; }
    // Kind and direction of the last sort by a column.
    LONG SortKind() const { return m_sortKind; }
    LONG SortToggle() const { return m_sortToggle; }

    static LobbyRoomListView* Active() { return s_active; }

private:
    HIMAGELIST LoadImageList() const;
    void ShowPanel(LONG roomId);

    LobbyModel& m_model;
    RoomListControl m_rooms;
    RoomListControl::SortRequest m_sort;
    HWND m_list = nullptr;
    HWND m_panel = nullptr;
    std::ostream* m_report = nullptr;
    HIMAGELIST m_images = nullptr;
    LONG m_sortKind = RoomListControl::kStartupKind;
    LONG m_sortToggle = 0;
    int m_sortColumn = -1;
    std::vector<std::string> m_events;
    LobbyRoomListView* m_previous = nullptr;
    static LobbyRoomListView* s_active;
};
