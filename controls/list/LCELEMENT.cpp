/*
 * Behaviour every element inherits: reporting a click to the list's parent, the visible flag,
 * copying members, and placing the element's rectangle in a cell.
 */
#include "controls/list/LCELEMENT.h"

#include <typeinfo>

#include "platform/WinUser.h"

BOOL LCELEMENT::OnClick(UINT controlId, NMLISTVIEW* notification) {
    if (notification == nullptr) return FALSE;
    // The notification's lParam is read as the element record; its kind is filled in before
    // sending, so the parent sees it.
    auto* record = reinterpret_cast<LCELEMENTEVENT*>(notification->lParam);
    if (record != nullptr) record->type = m_type;
    HWND parent = ::GetParent(notification->hdr.hwndFrom);
    if (parent == nullptr) return FALSE;
    ::SendMessage(parent, WM_NOTIFY, controlId, reinterpret_cast<LPARAM>(notification));
    return TRUE;
}

void LCELEMENT::Show(const RECT* cell, const RECT* visible) {
    // Only the presence of both rectangles matters; their contents are not examined.
    m_visible = cell != nullptr && visible != nullptr ? TRUE : FALSE;
}

void LCELEMENT::Assign(const LCELEMENT& other) {
    if (this == &other) return;
    // The kind is copied only between objects of the same dynamic class. For example, assigning a
    // link element to a text element keeps LCTYPE_TEXT.
    if (typeid(*this) == typeid(other)) m_type = other.m_type;
    m_align = other.m_align;
    m_hMargin = other.m_hMargin;
    m_vMargin = other.m_vMargin;
    m_visible = other.m_visible;
    m_row = other.m_row;
    m_column = other.m_column;
    m_index = other.m_index;
}

void LCELEMENT::GetPosition(POINT* point, const RECT& cell, SIZE size) const {
    if (point == nullptr) return;
    const LONG w = size.cx;
    const LONG h = size.cy;
    LONG x = cell.left;
    LONG y = cell.top;
    if (m_align & LCA_LEFT) x = cell.left;
    if (m_align & LCA_TOP) y = cell.top;
    if (m_align & LCA_RIGHT) x = cell.right - w;
    if (m_align & LCA_BOTTOM) y = cell.bottom - h;
    // For example, for a cell from top 0 to bottom 21 and a height of 10, y = 0 + (21-10-0)/2 = 5.
    // For a height of 25 in a 20-pixel cell, y = -5/2 = -2.
    if (m_align & LCA_VCENTER) y = cell.top + (cell.bottom - h - cell.top) / 2;
    if (m_align & LCA_HCENTER) x = cell.left + (cell.right - w - cell.left) / 2;
    // The margin flags come last, so they override centring and the plain edge flags.
    if (m_align & LCA_LEFTMARGIN) x = cell.left + m_hMargin;
    if (m_align & LCA_TOPMARGIN) y = cell.top + m_vMargin;
    if (m_align & LCA_RIGHTMARGIN) x = cell.right - m_hMargin - w;
    if (m_align & LCA_BOTTOMMARGIN) y = cell.bottom - h - m_vMargin;
    point->x = x;
    point->y = y;
}

RECT LCELEMENT::GetRect(HDC dc, const RECT& cell, const CZelListCtrl* list) const {
    const SIZE size = GetSize(dc, list);
    POINT at{};
    GetPosition(&at, cell, size);
    return RECT{at.x, at.y, at.x + size.cx, at.y + size.cy};
}
