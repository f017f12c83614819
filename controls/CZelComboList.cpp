/*
 * Shows the items of a CZelComboBox in a pop-up list under it and lets the pointer pick one. Open
 * reads the combo box's item height, position and dropped height to size the window. It then keeps
 * a scroll position (m_topIndex) and a hover row (m_hotItem). The window procedure updates the
 * hover and hands a release to the combo box's PickItem. Painting draws the rows from m_topIndex
 * down to the last visible row. Open must come first; Close destroys the window and clears the
 * hover.
 */
#include "controls/CZelComboList.h"

#include <algorithm>

#include "controls/CZelComboBox.h"
#include "controls/CZelFacePainter.h"

IMPLEMENT_DYNAMIC(CZelComboList, CZelControlWnd)

BOOL CZelComboList::Open(CZelComboBox* combo) {
    if (m_hWnd != nullptr || combo == nullptr || combo->GetSafeHwnd() == nullptr) return FALSE;
    m_combo = combo;
    // The height comes from item 0 and is at least 1, so the divisions in the row counts and in
    // ItemFromPoint never divide by zero.
    m_itemHeight = std::max(1, combo->GetItemHeight(0));
    m_topIndex = 0;
    m_hotItem = -1;
    RECT comboRect{};
    RECT dropped{};
    combo->GetWindowRect(&comboRect);
    combo->GetDroppedControlRect(&dropped);
    // The rows that fit above the dropped height, one at least; no more
    // than there are items.
    const int fit = std::max(1, static_cast<int>(dropped.bottom - comboRect.bottom) / m_itemHeight);
    // The lower bound of 1 wins when the combo box is empty. Example: dropped.bottom -
    // comboRect.bottom = 100 and item height 20 give fit 5; with 3 items rows is 3, and with 9
    // items it is 5.
    int rows = std::clamp(combo->GetCount(), 1, fit);
    RECT rect{comboRect.left, comboRect.bottom, comboRect.right, comboRect.bottom + rows * m_itemHeight};
    // A WS_POPUP window takes this handle as its owner rather than its parent, so the list hangs
    // from the top-level window and not from the combo box.
    HWND owner = ::GetAncestor(combo->GetSafeHwnd(), GA_ROOT);
    if (!CreateOfClass(0, WS_POPUP | WS_VISIBLE, rect, owner, 0, "")) return FALSE;
    // This runs after creation because VisibleRows counts only 1 row until a window exists.
    EnsureVisible(combo->GetCurSel());
    return TRUE;
}

void CZelComboList::Close() {
    if (m_hWnd != nullptr) DestroyWindow();
    // Clearing the hover makes GetHighlightedItem fall back to the combo box's selection the next
    // time the list opens.
    m_hotItem = -1;
}

void CZelComboList::EnsureVisible(int index) {
    if (m_combo == nullptr || index < 0 || index >= m_combo->GetCount()) return;
    int rows = VisibleRows();
    // Example: m_topIndex 0, 5 rows and index 7 give m_topIndex 3, which shows items 3 to 7.
    if (index < m_topIndex) m_topIndex = index;
    else if (index >= m_topIndex + rows) m_topIndex = index - rows + 1;
    if (m_hWnd != nullptr) Invalidate();
}

int CZelComboList::ItemFromPoint(POINT point) const {
    if (m_combo == nullptr || m_itemHeight <= 0 || !IsInClient(point)) return -1;
    // Example: m_topIndex 2, item height 20 and y 45 give item 4. A point below the last item
    // gives -1.
    int index = m_topIndex + static_cast<int>(point.y) / m_itemHeight;
    return index < m_combo->GetCount() ? index : -1;
}

LRESULT CZelComboList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE: {
            int hot = ItemFromPoint(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // It repaints only when the hover row changes. A point that maps to no item gives -1,
            // which clears the hover.
            if (hot != m_hotItem) {
                m_hotItem = hot;
                Invalidate();
            }
            return 0;
        }
        // The release is handled here and is not passed to the base class, so the base class's
        // press tracking never produces OnClicked for the list.
        case WM_LBUTTONUP: {
            int index = ItemFromPoint(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (index < 0 || m_combo == nullptr) return 0;
            // Picking closes (destroys) this window: nothing follows it.
            m_combo->PickItem(index);
            return 0;
        }
        default:
            return CZelControlWnd::WindowProc(message, wParam, lParam);
    }
}

int CZelComboList::GetHighlightedItem() const {
    if (m_hotItem >= 0) return m_hotItem;
    return m_combo != nullptr ? m_combo->GetCurSel() : -1;
}

RECT CZelComboList::RowRect(int index) const {
    RECT client{};
    if (m_hWnd != nullptr) GetClientRect(&client);
    // Rows above m_topIndex get negative tops. Example: index 1, top 3 and height 20 give -40.
    const LONG top = static_cast<LONG>((index - m_topIndex) * m_itemHeight);
    // Each row is inset one pixel on both sides so its fill leaves the frame column free.
    return RECT{client.left + 1, top, client.right - 1, top + m_itemHeight};
}

void CZelComboList::OnPaintControl(HDC dc, const RECT& client) {
    CZelFacePainter::Fill(dc, client, CZelFacePainter::kWindow);
    if (m_combo == nullptr) return;
    // The combo box's font replaces whatever PaintInto selected, so the rows match the combo box's
    // text. The earlier object is put back at the end.
    HGDIOBJ previous = m_combo->GetFont() != nullptr ? ::SelectObject(dc, m_combo->GetFont()) : nullptr;
    const int highlighted = GetHighlightedItem();
    int last = std::min(m_combo->GetCount(), m_topIndex + VisibleRows());
    for (int index = m_topIndex; index < last; ++index) {
        const RECT row = RowRect(index);
        COLORREF color = m_combo->DrawColorOf(index);
        if (index == highlighted) {
            CZelFacePainter::Fill(dc, row, CZelFacePainter::kHighlight);
            color = CZelFacePainter::kHighlightText;
        }
        RECT text{row.left + 1, row.top, row.right - 1, row.bottom};
        CZelFacePainter::Text(dc, m_combo->GetLBText(index), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                              color);
    }
    // The frame is drawn after the rows so that no row fill covers it.
    CZelFacePainter::Frame(dc, client, CZelFacePainter::kDarkShadow);
    if (previous != nullptr) ::SelectObject(dc, previous);
}

int CZelComboList::VisibleRows() const {
    if (m_hWnd == nullptr || m_itemHeight <= 0) return 1;
    RECT client{};
    GetClientRect(&client);
    // The integer division drops a partial row. Example: a 70-pixel client with 20-pixel rows
    // gives 3.
    return std::max(1, static_cast<int>(client.bottom - client.top) / m_itemHeight);
}
