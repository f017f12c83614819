// Mouse, wheel and keyboard handling of the list control, with the pressed
// and hovered elements it tracks across mouse messages.
#include <algorithm>

#include "controls/list/CZelListCtrl.h"

namespace {

// The signed macros keep negative coordinates for points left of or above the client area.
POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Right and bottom edges are exclusive, so adjacent columns and rows never both contain a point.
bool Inside(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

LRESULT CZelListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        // A double click is handled as a second press, so quick clicks still select rows and press
        // elements.
        case WM_LBUTTONDBLCLK:
            OnButtonDown(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(PointOf(lParam));
            return 0;
        case WM_MOUSEWHEEL:
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_KEYDOWN:
            if (OnKeyDown(static_cast<int>(wParam))) return 0;
            break;
        case WM_GETDLGCODE:
            // The control asks for the arrow keys, so a dialog does not use them to move focus and
            // OnKeyDown receives them.
            return DLGC_WANTARROWS;
        case WM_SIZE:
            // A new size changes how many rows fit, so m_top is clamped and windows moved; the
            // message then goes on to the base class.
            ClampTop();
            ShowWindowElements();
            break;
        case LVM_SORTITEMS:
            // List-view order: wParam carries the caller's parameter, lParam the comparison
            // procedure.
            return SortItems(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam));
        default:
            break;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

LCELEMENT* CZelListCtrl::HitTest(POINT point, int* row, int* column, int* index) const {
    int hitRow = -1;
    int hitColumn = -1;
    int hitIndex = -1;
    LCELEMENT* hit = nullptr;
    RECT client{};
    if (m_hWnd != nullptr) GetClientRect(&client);
    const RECT area = GetRowsArea();
    // Points right of the content, which includes the scroll bar, or below the rows' area hit
    // nothing.
    const bool inContent = point.x >= 0 && point.x < GetContentRight() && point.y >= 0 && point.y < area.bottom;
    if (inContent) {
        for (int c = 0; c < GetColumnCount(); ++c)
            if (point.x >= GetColumnLeft(c) && point.x < GetColumnLeft(c) + m_columns[c].width) hitColumn = c;
        if (point.y < area.top) {
            hitRow = -1;
        } else {
            // A row index is computed from the offset below the header; past the last row both row
            // and column become -1, so empty space below the rows hits nothing.
            const int candidate = m_top + (point.y - area.top) / GetRowHeight();
            hitRow = candidate < GetItemCount() ? candidate : -1;
            if (hitRow == -1) hitColumn = -1;
        }
    }
    if (hitRow >= 0 && hitColumn >= 0) {
        const Cell* cell = GetCell(hitRow, hitColumn);
        const RECT rect = GetCellRect(hitRow, hitColumn);
        const RECT inner{rect.left + LCELEMENT::kInsetX, rect.top + LCELEMENT::kInsetY,
                         rect.right - LCELEMENT::kInsetX, rect.bottom - LCELEMENT::kInsetY};
        // A memory context is made only when the cell has elements to lay out.
        HDC dc = cell != nullptr && !cell->empty() ? ::CreateCompatibleDC(nullptr) : nullptr;
        for (int i = 0; cell != nullptr && i < static_cast<int>(cell->size()); ++i) {
            // Elements are tried in cell order and the first whose laid-out rectangle contains the
            // point wins.
            if (!Inside((*cell)[i]->GetRect(dc, inner, this), point)) continue;
            hit = (*cell)[i].get();
            hitIndex = i;
            break;
        }
        if (dc != nullptr) ::DeleteDC(dc);
    }
    if (row != nullptr) *row = hitRow;
    if (column != nullptr) *column = hitColumn;
    if (index != nullptr) *index = hitIndex;
    return hit;
}

void CZelListCtrl::OnButtonDown(POINT point) {
    if (!IsWindowEnabled()) return;
    if (::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
    if (m_pressed != nullptr) {
        m_pressed->SetMouseState(LCMS_NORMAL);
        m_pressed = nullptr;
        Repaint();
    }
    int row = -1;
    int column = -1;
    int index = -1;
    LCELEMENT* hit = HitTest(point, &row, &column, &index);
    // An element is pressed only when SetMouseState accepts the pressed state; otherwise the press
    // goes to the row.
    if (hit != nullptr && hit->SetMouseState(LCMS_PRESSED)) {
        // The element takes the press: it is not a press on the row.
        m_pressed = hit;
        Repaint();
        return;
    }
    OnRowPressed(row, column, point);
}

void CZelListCtrl::OnRowPressed(int row, int column, POINT point) {
    const RECT track = GetScrollTrackRect();
    // The track is tested first: a click above the thumb scrolls one page up, below it one page
    // down, on the thumb nothing.
    if (Inside(track, point)) {
        const RECT thumb = GetScrollThumbRect();
        const int page = std::max(GetVisibleRowCount(), 1);
        if (point.y < thumb.top) SetTopIndex(m_top - page);
        else if (point.y >= thumb.bottom) SetTopIndex(m_top + page);
        return;
    }
    const RECT area = GetRowsArea();
    // A press in the header over a column sends a column click instead of changing the selection.
    if (point.y < area.top && column >= 0) {
        SendListNotification(LVN_COLUMNCLICK, -1, column, point, 0, 0);
        return;
    }
    if (row >= 0) SetSelection(row);
}

void CZelListCtrl::OnButtonUp(POINT point) {
    int row = -1;
    int column = -1;
    int index = -1;
    LCELEMENT* hit = HitTest(point, &row, &column, &index);
    // A click is reported only when the button goes up over the same element it went down on.
    if (hit != nullptr && hit == m_pressed) NotifyElementClick(hit, row, column, index, point);
    // The parent may have changed the rows: a removed element is forgotten.
    if (m_pressed != nullptr) {
        m_pressed->SetMouseState(LCMS_NORMAL);
        m_pressed = nullptr;
        Repaint();
    }
    // The window may be gone after the parent handled the click, so hover is refreshed only while
    // it exists.
    if (m_hWnd != nullptr) OnMouseMove(point);
}

void CZelListCtrl::OnMouseMove(POINT point) {
    bool changed = false;
    if (m_hovered != nullptr) {
        changed = m_hovered->SetMouseState(LCMS_NORMAL) != FALSE;
        m_hovered = nullptr;
    }
    int row = -1;
    int column = -1;
    int index = -1;
    LCELEMENT* hit = HitTest(point, &row, &column, &index);
    if (hit != nullptr && hit->SetMouseState(LCMS_HOVER)) {
        // Setting the hover state replaced the pressed state, so the pressed element is set back
        // to pressed.
        if (hit == m_pressed) hit->SetMouseState(LCMS_PRESSED);
        m_hovered = hit;
        // The element keeps its place, which its own handling may read.
        hit->m_row = row;
        hit->m_column = column;
        hit->m_index = index;
        changed = true;
    }
    if (changed) Repaint();
}

void CZelListCtrl::OnWheel(int delta) {
    // Whole notches only, 3 rows each: +120 scrolls up 3 rows, -240 down 6, and +60 does nothing.
    const int rows = delta / WHEEL_DELTA * kWheelRows;
    if (rows != 0) SetTopIndex(m_top - rows);
}

BOOL CZelListCtrl::OnKeyDown(int key) {
    if (key != VK_UP && key != VK_DOWN) return FALSE;
    if (GetItemCount() == 0) return TRUE;
    int row = m_selection;
    // Without a selection, Down selects the first row and Up the last; otherwise the step is
    // clamped to the list.
    if (row < 0) row = key == VK_DOWN ? 0 : GetItemCount() - 1;
    else row = std::clamp(row + (key == VK_DOWN ? 1 : -1), 0, GetItemCount() - 1);
    SetSelection(row);
    EnsureVisible(row);
    return TRUE;
}

void CZelListCtrl::NotifyElementClick(LCELEMENT* element, int row, int column, int index, POINT point) {
    // The record and the notification live on the stack, so they are valid only during OnClick.
    LCELEMENTEVENT record{0, 0, index, element};
    NMLISTVIEW notification{};
    notification.hdr.hwndFrom = m_hWnd;
    notification.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notification.hdr.code = LVN_ELEMENTEVENT;
    notification.iItem = row;
    notification.iSubItem = column;
    notification.ptAction = point;
    notification.lParam = reinterpret_cast<LPARAM>(&record);
    element->OnClick(static_cast<UINT>(GetDlgCtrlID()), &notification);
}

void CZelListCtrl::SendListNotification(UINT code, int row, int column, POINT point, UINT newState,
                                        UINT oldState) {
    HWND parent = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    if (parent == nullptr) return;
    NMLISTVIEW notification{};
    notification.hdr.hwndFrom = m_hWnd;
    notification.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notification.hdr.code = code;
    notification.iItem = row;
    notification.iSubItem = column;
    notification.uNewState = newState;
    notification.uOldState = oldState;
    // LVIF_STATE marks the state fields as meaningful only for item-changed notifications.
    notification.uChanged = code == LVN_ITEMCHANGED ? LVIF_STATE : 0;
    notification.ptAction = point;
    ::SendMessage(parent, WM_NOTIFY, notification.hdr.idFrom, reinterpret_cast<LPARAM>(&notification));
}
