/*
 * Keeps the list's columns, rows and template row, owns every element through unique_ptr, and
 * derives row height, scroll position and cell rectangles from them. Changes to rows, row height
 * or scroll position are followed by ClampTop where the largest top row may shrink, then
 * ShowWindowElements to move child windows, then Repaint, which only invalidates once a window
 * exists. Row height comes from MeasureRowHeight and SetImageList, which only ever raise
 * m_measuredHeight. The geometry helpers all build on GetRowsArea and GetMaxTop, and the raw
 * m_pressed and m_hovered pointers are dropped whenever rows that might own those elements are
 * removed or reordered.
 */
#include "controls/list/CZelListCtrl.h"

#include <algorithm>

#include "action/CZelVariant.h"
#include "controls/list/LCTEXTELEMENT.h"
#include "controls/list/LCWINDOWELEMENT.h"
#include "controls/list/ListCellDescription.h"
#include "controls/list/ListPaintBuffer.h"

IMPLEMENT_DYNAMIC(CZelListCtrl, CZelControlWnd)

CZelListCtrl::CZelListCtrl()
    : m_colors{RGB(255, 255, 255), RGB(0, 0, 0),       RGB(51, 153, 255),   RGB(255, 255, 255), RGB(224, 224, 224),
               RGB(0, 0, 0),       RGB(160, 160, 160), RGB(240, 240, 240), RGB(160, 160, 160)},
      m_paintBuffer(std::make_unique<ListPaintBuffer>()) {}

// Rows go before the window: window elements destroy their children while
// the control's window still exists.
CZelListCtrl::~CZelListCtrl() {
    // The pressed and hovered pointers point into elements about to be destroyed, so they are
    // cleared first.
    ForgetMouseElements();
    m_rows.clear();
    m_template.clear();
}

BOOL CZelListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

// A negative width is rejected before anything changes; an index past the end appends, so with 3
// columns index 7 becomes 3.
int CZelListCtrl::InsertColumn(int index, LPCSTR caption, int width, UINT format) {
    if (width < 0) return -1;
    if (index < 0 || index > GetColumnCount()) index = GetColumnCount();
    m_columns.insert(m_columns.begin() + index, Column{CString(caption != nullptr ? caption : ""), width, format});
    // Only rows that already have a cell at `index` or beyond get an empty cell there, shifting
    // their later cells one column right; a row with 2 cells gets a blank at 1 when inserting at
    // 1, while a row with 1 cell is left alone.
    for (auto& row : m_rows)
        if (static_cast<int>(row->cells.size()) > index) row->cells.insert(row->cells.begin() + index, Cell{});
    if (static_cast<int>(m_template.size()) > index) m_template.insert(m_template.begin() + index, Cell{});
    // Column widths to the right moved, so window elements are placed again.
    ShowWindowElements();
    Repaint();
    return index;
}

int CZelListCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < GetColumnCount() ? m_columns[column].width : 0;
}

CString CZelListCtrl::GetColumnCaption(int column) const {
    return column >= 0 && column < GetColumnCount() ? m_columns[column].caption : CString();
}

int CZelListCtrl::InsertItem(int index, LPARAM data) {
    if (index < 0 || index > GetItemCount()) index = GetItemCount();
    auto row = std::make_unique<Row>();
    row->data = data;
    m_rows.insert(m_rows.begin() + index, std::move(row));
    // The selection keeps pointing at the same row: selected 4 and inserting at 2 gives 5,
    // inserting at 5 leaves 4; -1 never changes because index is at least 0.
    if (m_selection >= index) ++m_selection;
    // Each template element is cloned through AddElement, so clones are measured and window clones
    // get their child windows.
    for (size_t column = 0; column < m_template.size(); ++column)
        for (const auto& element : m_template[column]) AddElement(index, static_cast<int>(column), element->Clone());
    ShowWindowElements();
    Repaint();
    return index;
}

// Descriptions are read as keys "0", "1", ... until the first missing key, so "0", "1", "3" yields
// only two elements. Every element is built before the row is inserted, so a failed description
// deletes what was made and leaves the list unchanged.
int CZelListCtrl::InsertItemFromCells(int index, CZelVariant& cells, LPARAM data) {
    std::vector<std::pair<int, LCELEMENT*>> made;
    for (int key = 0;; ++key) {
        CString name;
        name.Format("%d", key);
        if (!cells.HasChild(name)) break;
        int column = 0;
        LCELEMENT* element = CreateListElementFromCell(*cells.Child(name), &column);
        if (element == nullptr) {
            for (auto& entry : made) delete entry.second;
            return -1;
        }
        made.emplace_back(column, element);
    }
    index = InsertItem(index, data);
    // Described elements go after the template clones already in each cell.
    for (auto& entry : made) AddElement(index, entry.first, entry.second);
    ShowWindowElements();
    Repaint();
    return index;
}

BOOL CZelListCtrl::DeleteItem(int row) {
    if (row < 0 || row >= GetItemCount()) return FALSE;
    // The deleted row's elements may be the pressed or hovered one, so those pointers are dropped
    // before the row is destroyed.
    ForgetMouseElements();
    m_rows.erase(m_rows.begin() + row);
    if (m_selection == row) m_selection = -1;
    else if (m_selection > row) --m_selection;
    // One row fewer can lower the largest top row, so m_top is pulled back into range.
    ClampTop();
    ShowWindowElements();
    Repaint();
    return TRUE;
}

void CZelListCtrl::DeleteAllItems() {
    ForgetMouseElements();
    m_rows.clear();
    m_selection = -1;
    m_top = 0;
    Repaint();
}

LPARAM CZelListCtrl::GetItemData(int row) const {
    return row >= 0 && row < GetItemCount() ? m_rows[row]->data : 0;
}

BOOL CZelListCtrl::SetItemData(int row, LPARAM data) {
    if (row < 0 || row >= GetItemCount()) return FALSE;
    m_rows[row]->data = data;
    return TRUE;
}

int CZelListCtrl::FindItem(LPARAM data) const {
    for (int row = 0; row < GetItemCount(); ++row)
        if (m_rows[row]->data == data) return row;
    return -1;
}

// Ownership is taken at once, so `element` is deleted on every early return. The cell list grows
// to column + 1, giving empty cells to skipped columns; the returned pointer stays owned by the
// cell.
LCELEMENT* CZelListCtrl::AddElement(int row, int column, LCELEMENT* element) {
    std::unique_ptr<LCELEMENT> owned(element);
    if (!owned || row < 0 || row >= GetItemCount() || column < 0) return nullptr;
    auto& cells = m_rows[row]->cells;
    if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
    auto* window = dynamic_cast<LCWINDOWELEMENT*>(element);
    if (window != nullptr) {
        ++m_windowElements;
        // A child window is created only when the control already has a window.
        if (!window->HasWindow() && m_hWnd != nullptr) window->CreateWindow(this, 0);
    }
    MeasureRowHeight(*element);
    cells[column].push_back(std::move(owned));
    if (window != nullptr) ShowWindowElements();
    return element;
}

// Template elements are measured too, so the height already fits rows made later; they get no
// windows and are never shown.
LCELEMENT* CZelListCtrl::AddTemplateElement(int column, LCELEMENT* element) {
    std::unique_ptr<LCELEMENT> owned(element);
    if (!owned || column < 0) return nullptr;
    if (static_cast<int>(m_template.size()) <= column) m_template.resize(column + 1);
    MeasureRowHeight(*element);
    m_template[column].push_back(std::move(owned));
    return element;
}

int CZelListCtrl::GetElementCount(int row, int column) const {
    const Cell* cell = GetCell(row, column);
    return cell != nullptr ? static_cast<int>(cell->size()) : 0;
}

LCELEMENT* CZelListCtrl::GetElement(int row, int column, int index) const {
    const Cell* cell = GetCell(row, column);
    if (cell == nullptr || index < 0 || index >= static_cast<int>(cell->size())) return nullptr;
    return (*cell)[index].get();
}

// Only the first element that is an LCTEXTELEMENT changes; FALSE when the cell has none. The new
// text is measured again because it may be taller, which can only raise the row height.
BOOL CZelListCtrl::SetItemText(int row, int column, LPCSTR text) {
    Cell* cell = GetCell(row, column);
    if (cell == nullptr) return FALSE;
    for (auto& element : *cell) {
        auto* textElement = dynamic_cast<LCTEXTELEMENT*>(element.get());
        if (textElement == nullptr) continue;
        textElement->SetText(text);
        MeasureRowHeight(*textElement);
        Repaint();
        return TRUE;
    }
    return FALSE;
}

void CZelListCtrl::SetRowHeight(int height) {
    // Negative heights become 0, which means the height comes from the elements.
    m_rowHeight = std::max(height, 0);
    ClampTop();
    ShowWindowElements();
    Repaint();
}

// An automatic height is never below kMinRowHeight: measured 14 gives 20, measured 26 gives 26.
// The result is therefore never 0, which the divisions in GetVisibleRowCount, GetMaxTop and
// HitTest rely on.
int CZelListCtrl::GetRowHeight() const {
    if (m_rowHeight > 0) return m_rowHeight;
    return std::max(m_measuredHeight, kMinRowHeight);
}

HIMAGELIST CZelListCtrl::SetImageList(HIMAGELIST images) {
    HIMAGELIST previous = m_images;
    m_images = images;
    int cx = 0;
    int cy = 0;
    if (images != nullptr && ImageList_GetIconSize(images, &cx, &cy))
        m_measuredHeight = std::max(m_measuredHeight, static_cast<int>(cy) + 2 * LCELEMENT::kInsetY);
    Repaint();
    return previous;
}

void CZelListCtrl::SetColor(Color role, COLORREF color) {
    if (role < 0 || role >= ColorCount) return;
    m_colors[role] = color;
    Repaint();
}

BOOL CZelListCtrl::SetSelection(int row) {
    // Row -1 clears the selection; selecting the row already selected returns TRUE without
    // notifications.
    if (row < -1 || row >= GetItemCount()) return FALSE;
    const int previous = m_selection;
    if (previous == row) return TRUE;
    m_selection = row;
    if (row >= 0) EnsureVisible(row);
    Repaint();
    // The old row is reported as deselected before the new row is reported as selected.
    if (previous >= 0) SendListNotification(LVN_ITEMCHANGED, previous, 0, POINT{}, 0, LVIS_SELECTED);
    if (row >= 0) SendListNotification(LVN_ITEMCHANGED, row, 0, POINT{}, LVIS_SELECTED, 0);
    return TRUE;
}

BOOL CZelListCtrl::SetTopIndex(int row) {
    // The top row is clamped to 0 through GetMaxTop; with 10 rows and 4 fitting the largest top is
    // 6, so SetTopIndex(8) moves to 6 and returns FALSE.
    const int wanted = std::clamp(row, 0, GetMaxTop());
    if (wanted == m_top) return row == wanted;
    m_top = wanted;
    ShowWindowElements();
    Repaint();
    return row == wanted;
}

int CZelListCtrl::GetVisibleRowCount() const {
    const RECT area = GetRowsArea();
    // Integer division counts whole rows only: a 95-pixel area with 20-pixel rows gives 4.
    return std::max(0, static_cast<int>(area.bottom - area.top) / GetRowHeight());
}

BOOL CZelListCtrl::EnsureVisible(int row) {
    if (row < 0 || row >= GetItemCount()) return FALSE;
    // At least 1, so a list too short for one whole row still scrolls to the row. With top 0 and 4
    // visible, row 6 becomes the last visible row and the top becomes 3.
    const int visible = std::max(GetVisibleRowCount(), 1);
    if (row < m_top) SetTopIndex(row);
    else if (row >= m_top + visible) SetTopIndex(row - visible + 1);
    return TRUE;
}

BOOL CZelListCtrl::SortItems(PFNLVCOMPARE compare, LPARAM param) {
    if (compare == nullptr) return FALSE;
    ForgetMouseElements();
    // The selected row is tracked by its Row pointer, because sorting moves rows and their indexes
    // change.
    const Row* selected = m_selection >= 0 ? m_rows[m_selection].get() : nullptr;
    std::stable_sort(m_rows.begin(), m_rows.end(), [compare, param](const auto& a, const auto& b) {
        return compare(a->data, b->data, param) < 0;
    });
    if (selected != nullptr)
        for (int row = 0; row < GetItemCount(); ++row)
            if (m_rows[row].get() == selected) m_selection = row;
    ShowWindowElements();
    Repaint();
    return TRUE;
}

int CZelListCtrl::GetColumnLeft(int column) const {
    int left = 0;
    // Sum of the widths of the columns before `column`; an index past the end gives the total
    // width.
    for (int i = 0; i < column && i < GetColumnCount(); ++i) left += m_columns[i].width;
    return left;
}

RECT CZelListCtrl::GetRowsArea() const {
    RECT client{};
    if (m_hWnd != nullptr) GetClientRect(&client);
    // The rows start below the header, but never below the client bottom, so a client shorter than
    // the header gives an empty area instead of a negative height.
    client.top = std::min<LONG>(client.bottom, GetHeaderHeight());
    return client;
}

int CZelListCtrl::GetMaxTop() const {
    const RECT area = GetRowsArea();
    const int fit = std::max(0, static_cast<int>(area.bottom - area.top) / GetRowHeight());
    // Rows that fit wholly are subtracted from the count: 10 rows with 4 fitting give 6; when
    // every row fits the result is 0.
    return std::max(0, GetItemCount() - fit);
}

int CZelListCtrl::GetContentRight() const {
    RECT client{};
    if (m_hWnd != nullptr) GetClientRect(&client);
    // The scroll bar's width is taken from the content only while GetMaxTop shows that scrolling
    // is possible.
    return GetMaxTop() > 0 ? std::max<int>(0, client.right - kScrollBarWidth) : client.right;
}

RECT CZelListCtrl::GetCellRect(int row, int column) const {
    if (column < 0 || column >= GetColumnCount() || row < -1 || row >= GetItemCount()) return RECT{};
    const LONG left = GetColumnLeft(column);
    const LONG right = left + m_columns[column].width;
    if (row == -1) return RECT{left, 0, right, GetHeaderHeight()};
    const RECT area = GetRowsArea();
    // One extra row counts the partly shown last row: a 95-pixel area with 20-pixel rows shows 4
    // whole rows plus row 4, whose rectangle reaches 5 pixels past the area's bottom.
    const int visible = GetVisibleRowCount() + 1;  // a partly shown last row too
    if (row < m_top || row >= m_top + visible) return RECT{};
    const LONG top = area.top + (row - m_top) * GetRowHeight();
    if (top >= area.bottom) return RECT{};
    return RECT{left, top, right, top + GetRowHeight()};
}

CZelListCtrl::Cell* CZelListCtrl::GetCell(int row, int column) {
    if (row < 0 || row >= GetItemCount() || column < 0) return nullptr;
    auto& cells = m_rows[row]->cells;
    // Rows may have fewer cells than there are columns; such a column has no cell.
    return column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
}

const CZelListCtrl::Cell* CZelListCtrl::GetCell(int row, int column) const {
    return const_cast<CZelListCtrl*>(this)->GetCell(row, column);
}

void CZelListCtrl::MeasureRowHeight(const LCELEMENT& element) {
    // A memory context compatible with the screen is enough for measuring; GetSize is called even
    // if it could not be made.
    HDC dc = ::CreateCompatibleDC(nullptr);
    const SIZE size = element.GetSize(dc, this);
    if (dc != nullptr) ::DeleteDC(dc);
    // The measured height only ever rises.
    m_measuredHeight = std::max(m_measuredHeight, static_cast<int>(size.cy) + 2 * LCELEMENT::kInsetY);
}

void CZelListCtrl::ClampTop() { m_top = std::clamp(m_top, 0, GetMaxTop()); }

void CZelListCtrl::ShowWindowElements() {
    // Without window elements there is nothing to place, so the walk over every cell is skipped.
    if (m_hWnd == nullptr || m_windowElements == 0) return;
    const RECT area = GetRowsArea();
    // Every row is visited, not just those in view: rows scrolled out get an empty cell rectangle
    // and their windows are hidden through Show(nullptr, nullptr).
    for (int row = 0; row < GetItemCount(); ++row) {
        auto& cells = m_rows[row]->cells;
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            RECT cell = GetCellRect(row, column);
            const bool shown = cell.right > cell.left;
            // The visible part spans the column, clipped to the content's right edge and the rows'
            // area, so a window never covers the header or the scroll bar.
            RECT visible{std::max(cell.left, area.left), area.top, std::min<LONG>(cell.right, GetContentRight()),
                         area.bottom};
            RECT inner{cell.left + LCELEMENT::kInsetX, cell.top + LCELEMENT::kInsetY,
                       cell.right - LCELEMENT::kInsetX, cell.bottom - LCELEMENT::kInsetY};
            for (auto& element : cells[column])
                if (element->HasWindow()) element->Show(shown ? &inner : nullptr, shown ? &visible : nullptr);
        }
    }
}

void CZelListCtrl::Repaint() {
    // FALSE skips erasing the background; painting covers the whole client area.
    if (m_hWnd != nullptr) Invalidate(FALSE);
}

void CZelListCtrl::ForgetMouseElements() {
    // Only the pointers are cleared: their elements may already be gone, so no mouse state is set
    // back.
    m_pressed = nullptr;
    m_hovered = nullptr;
}
