/*
 * Binds a room list view to the skin's list control and format panel by their window handles,
 * fills the list from RoomListControl's rows and mirrors the selected row's room in the panel.
 * Only handles are kept: each access goes back through WindowObject, so a destroyed window reads
 * as null. Fill passes each room id as the row's item key, and SelectedRoom and OnElementEvent
 * read GetItemData back as a room id. The constructor puts the view on top of a chain of views
 * through s_active and m_previous, and the destructor puts the previous view back, so views are
 * expected to end in the reverse order of their creation.
 */
#include "host/lobby/LobbyRoomListView.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>

#include "controls/CZelFormatDraw.h"
#include "controls/list/CZelListCtrl.h"
#include "host/lobby/ContainerSortOptionButton.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/RoomPanelFormat.h"
#include "platform/GdiplusBitmap.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlUISystem.h"

// Top of the chain of live views; null when none exists.
LobbyRoomListView* LobbyRoomListView::s_active = nullptr;

namespace {

// The join button comes first in its cell, the watch button second.
constexpr int kJoinElement = 0;
constexpr int kWatchElement = 1;
constexpr int kJoinColumn = 5;
constexpr COLORREF kMagenta = RGB(255, 0, 255);

template <class T>
T* WindowObject(HWND window) {
    return window != nullptr && ::IsWindow(window) ? dynamic_cast<T*>(CWnd::FromHandlePermanent(window)) : nullptr;
}

HWND FindWindowByName(const char* name) {
    // Null when the UI system has not been created or has no window of that name.
    XmlUISystem* ui = XmlUISystem::PeekInstance();
    CWnd* window = ui != nullptr ? ui->FindWindow(name, nullptr) : nullptr;
    return window != nullptr ? window->m_hWnd : nullptr;
}

}  // namespace

LobbyRoomListView::LobbyRoomListView(LobbyModel& model) : m_model(model), m_rooms(model) {
    // Remembers the view this one replaces, so the destructor can make it active again.
    m_previous = s_active;
    s_active = this;
}

LobbyRoomListView::~LobbyRoomListView() {
    s_active = m_previous;
    // The image list is taken off the list control before it is destroyed, but only while the
    // control still uses it, so the control is not left holding a freed handle.
    CZelListCtrl* list = List();
    if (list != nullptr && list->GetImageList() == m_images) list->SetImageList(nullptr);
    if (m_images != nullptr) ImageList_Destroy(m_images);
}

bool LobbyRoomListView::Attach() {
    return Attach(WindowObject<CZelListCtrl>(FindWindowByName(kListName)),
                  WindowObject<CZelFormatDraw>(FindWindowByName(kPanelName)));
}

bool LobbyRoomListView::Attach(CZelListCtrl* list, CZelFormatDraw* panel) {
    // A null panel is allowed: ShowPanel then does nothing.
    m_list = list != nullptr ? list->m_hWnd : nullptr;
    m_panel = panel != nullptr ? panel->m_hWnd : nullptr;
    list = List();
    if (list == nullptr) return false;
    // The image list is loaded once; a second Attach hands the same list to the new control.
    if (m_images == nullptr) m_images = LoadImageList();
    list->SetImageList(m_images);
    return true;
}

CZelListCtrl* LobbyRoomListView::List() const { return WindowObject<CZelListCtrl>(m_list); }

CZelFormatDraw* LobbyRoomListView::Panel() const { return WindowObject<CZelFormatDraw>(m_panel); }

// Splits the skin's image strip into equal cells across its width: a 400×30 bitmap with a count of
// 4 gives four 100×30 images. A missing count, or one of 0 or less, makes the whole bitmap a
// single image.
HIMAGELIST LobbyRoomListView::LoadImageList() const {
    XmlImageSystem* images = XmlImageSystem::PeekInstance();
    if (images == nullptr) return nullptr;
    XmlImageSystem::ImagePtr info = images->GetImageInfo(kImageListName);
    const CString path = images->GetImagePath(kImageListName);
    std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromFile(path));
    if (!picture || picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0) return nullptr;
    const LONG count = info && info->m_count > 0 ? info->m_count : 1;
    const int width = static_cast<int>(picture->GetWidth()) / count;
    const int height = static_cast<int>(picture->GetHeight());
    HBITMAP strip = nullptr;
    // Null when the count is wider than the bitmap (width 0) or no GDI bitmap can be made.
    if (width <= 0 || picture->GetHBITMAP(0xFF000000u, &strip) != Gdiplus::Ok) return nullptr;
    HIMAGELIST list = ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, count, 0);
    // The skin's mask colour unless it is 0xFFFFFFFF, otherwise magenta; pixels of that colour are
    // drawn transparent.
    const COLORREF mask = info && info->m_maskColor != 0xFFFFFFFF ? info->m_maskColor : kMagenta;
    if (list != nullptr) ImageList_AddMasked(list, strip, mask);
    ::DeleteObject(strip);
    return list;
}

size_t LobbyRoomListView::Fill() {
    m_rooms.Fill();
    CZelListCtrl* list = List();
    // Without a list control the rows are still built and counted.
    if (list == nullptr) return m_rooms.Rows().size();
    list->DeleteAllItems();
    for (const RoomListControl::Row& row : m_rooms.Rows()) {
        CZelVariant cells = row.cells;
        list->InsertItemFromCells(-1, cells, row.itemKey);
    }
    // The rows were inserted in start-up order, so the sort state goes back to the start-up kind
    // with no column, and the next header click starts with toggle 1.
    m_sortKind = RoomListControl::kStartupKind;
    m_sortColumn = -1;
    // The model's last room is selected again; when it is not listed, the first row; with no rows,
    // -1.
    int selected = list->FindItem(m_model.LastRoomId());
    if (selected < 0 && list->GetItemCount() > 0) selected = 0;
    list->SetSelection(selected);
    OnSelectionChanged();
    return m_rooms.Rows().size();
}

bool LobbyRoomListView::SortByColumn(int column) {
    const auto& kinds = ContainerSortOptionButton::kColumnKinds;
    CZelListCtrl* list = List();
    if (list == nullptr || column < 0 || column >= static_cast<int>(std::size(kinds))) return false;
    // Toggle 1 on a new column, flipping between 0 and 1 on repeated clicks of the same one:
    // clicking column 2 twice gives 1, then 0. The view's sort state changes only once the element
    // has given a procedure.
    const LONG toggle = column == m_sortColumn ? 1 - m_sortToggle : 1;
    if (!m_rooms.PrepareSort(kinds[column], toggle, m_sort)) return false;
    m_sortColumn = column;
    m_sortKind = kinds[column];
    m_sortToggle = toggle;
    // m_sort is a member, so the parameter address stays valid for every comparison the list
    // makes.
    return list->SortItems(m_sort.procedure, m_sort.ParameterAddress()) != FALSE;
}

bool LobbyRoomListView::OnElementEvent(int row, int column, int index) {
    CZelListCtrl* list = List();
    // Any click on a valid row selects it and refreshes the panel, even when it enters no room.
    if (list == nullptr || row < 0 || row >= list->GetItemCount()) return false;
    list->SetSelection(row);
    OnSelectionChanged();
    if (column != kJoinColumn || (index != kJoinElement && index != kWatchElement)) return false;
    // Only a button element reports a click; an image shown in its place
    // (a room that cannot be joined or watched) does not.
    const LONG roomId = static_cast<LONG>(list->GetItemData(row));
    // Element 0 or 1 of column 5 records a line such as "join room 107".
    m_events.push_back(std::string(index == kJoinElement ? "join" : "watch") + " room " + std::to_string(roomId));
    if (m_report != nullptr) *m_report << m_events.back() << "\n";
    return true;
}

void LobbyRoomListView::OnSelectionChanged() {
    const LONG room = SelectedRoom();
    if (room != 0) ShowPanel(room);
}

LONG LobbyRoomListView::SelectedRoom() const {
    CZelListCtrl* list = List();
    // 0 also when the list is gone.
    if (list == nullptr || list->GetSelection() < 0) return 0;
    return static_cast<LONG>(list->GetItemData(list->GetSelection()));
}

void LobbyRoomListView::ShowPanel(LONG roomId) {
    const RoomRecord* room = m_model.FindRoom(roomId);
    CZelFormatDraw* panel = Panel();
    // Does nothing when the room is not in the model or no panel is attached.
    if (panel == nullptr || room == nullptr) return;
    LONG backgroundCell = 0;
    CZelVariant format = RoomPanelFormat::Build(*room, &backgroundCell);
    // A negative background cell becomes 0 before it is passed as unsigned.
    panel->SetBackCell(static_cast<UINT>(std::max<LONG>(backgroundCell, 0)));
    panel->SetFormat(format);
}
