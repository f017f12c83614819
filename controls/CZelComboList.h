// The drop-down list of a skinned combo box: a pop-up window under the combo
// box, owned by the combo box's top-level window, that shows the items of the
// combo box one per row, as many rows as fit down to the combo box's dropped
// height (one at least) and no more than there are items. Releasing the left
// button over an item picks it (CZelComboBox::PickItem). Face: white rows in
// a dark frame; the item under the pointer, else the combo box's selection,
// is on the highlight colour in the highlight text colour.
#pragma once

#include "controls/CZelControlWnd.h"

class CZelComboBox;

class CZelComboList : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelComboList)
public:
    CZelComboList() = default;

    // Opens the list under `combo` (in screen coordinates, as wide as the
    // combo box). FALSE when it is open already or cannot be created.
    BOOL Open(CZelComboBox* combo);
    void Close();

    // Height of one row: the combo box's list item height.
    int GetItemHeight() const { return m_itemHeight; }
    int GetTopIndex() const { return m_topIndex; }
    int GetHotItem() const { return m_hotItem; }
    // The row drawn highlighted, or -1.
    int GetHighlightedItem() const;
    // The row of an item, in client coordinates (it may lie outside).
    RECT RowRect(int index) const;
    // Scrolls so that the item is among the visible rows.
    void EnsureVisible(int index);
    // The item at a point in client coordinates, or -1.
    int ItemFromPoint(POINT point) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelComboList"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    int VisibleRows() const;

    CZelComboBox* m_combo = nullptr;
    int m_itemHeight = 0;
    int m_topIndex = 0;
    int m_hotItem = -1;
};
