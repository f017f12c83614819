// The framework's drawn list control: columns (caption, width, alignment)
// under a header row, rows with item data and a cell of elements per
// column, one selected row, vertical scrolling (wheel, keyboard, a scroll
// bar drawn at the right whose thumb shows the visible share), sorting by a
// comparison procedure with list-view semantics, and an image list for
// image elements.
//
// Geometry (client coordinates): the header is the top kHeaderHeight pixels
// (row -1 in hit tests; none without columns); rows follow, all one height:
// the height set, else the tallest element plus the cell insets (at least
// kMinRowHeight). Columns lie side by side from x = 0. The scroll bar takes
// kScrollBarWidth pixels at the right while not every row fits.
//
// Elements: each cell is laid out on its rectangle shrunk by
// LCELEMENT::kInsetX / kInsetY; drawing is clipped to the column. The
// control tracks the pressed and the hovered element across mouse messages
// and reports an element click to its parent (WM_NOTIFY LVN_ELEMENTEVENT);
// a click on a header cell sends LVN_COLUMNCLICK, a change of the selected
// row LVN_ITEMCHANGED. Window elements become child windows of the control
// when their row is added and are placed, shown and hidden by Show as rows
// scroll.
#pragma once

#include <memory>
#include <vector>

#include "controls/CZelControlWnd.h"
#include "controls/list/LCELEMENT.h"
#include "platform/CString.h"
#include "platform/gdi/WinImageList.h"

class CZelVariant;
class ListPaintBuffer;

class CZelListCtrl : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelListCtrl)
public:
    static constexpr int kHeaderHeight = 20;
    static constexpr int kMinRowHeight = 20;
    static constexpr int kScrollBarWidth = 16;
    static constexpr int kMinThumb = 8;
    static constexpr int kWheelRows = 3;  // rows per wheel notch

    // Colour roles.
    enum Color { Back, Text, HighlightBack, HighlightText, HeaderBack, HeaderText, Line, ScrollTrack, ScrollThumb,
                 ColorCount };

    using Cell = std::vector<std::unique_ptr<LCELEMENT>>;

    CZelListCtrl();
    ~CZelListCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Columns. `format` is DT_LEFT, DT_CENTER or DT_RIGHT (the caption's
    // place in the header). Index of the new column (at the end when
    // `index` is out of range), -1 for a negative width.
    int InsertColumn(int index, LPCSTR caption, int width, UINT format = DT_LEFT);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    int GetColumnWidth(int column) const;
    CString GetColumnCaption(int column) const;

    // Rows. A new row starts with copies of the template row's elements;
    // index of the row (at the end when `index` is out of range).
    int InsertItem(int index, LPARAM data);
    // A row from the cell descriptions "0", "1", ... of `cells` (see
    // ListCellDescription.h); -1 when a description names no element kind.
    int InsertItemFromCells(int index, CZelVariant& cells, LPARAM data);
    BOOL DeleteItem(int row);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    LPARAM GetItemData(int row) const;
    BOOL SetItemData(int row, LPARAM data);
    // The row whose item data is `data`, or -1.
    int FindItem(LPARAM data) const;

    // Elements. The list takes `element` (null or a bad place: deleted,
    // null answered); a window element without a window gets its child
    // window. The template row's elements are copied into every new row.
    LCELEMENT* AddElement(int row, int column, LCELEMENT* element);
    LCELEMENT* AddTemplateElement(int column, LCELEMENT* element);
    int GetElementCount(int row, int column) const;
    LCELEMENT* GetElement(int row, int column, int index) const;
    // Sets the text of the first text or link element of a cell.
    BOOL SetItemText(int row, int column, LPCSTR text);

    // Row height: the height set (above 0), else from the elements.
    void SetRowHeight(int height);
    int GetRowHeight() const;
    int GetHeaderHeight() const { return m_columns.empty() ? 0 : kHeaderHeight; }

    HIMAGELIST SetImageList(HIMAGELIST images);
    HIMAGELIST GetImageList() const { return m_images; }

    COLORREF GetColor(Color role) const { return m_colors[role]; }
    void SetColor(Color role, COLORREF color);

    // Selection: -1 for none. Setting it scrolls the row into view and
    // sends LVN_ITEMCHANGED when it changed.
    int GetSelection() const { return m_selection; }
    BOOL SetSelection(int row);

    // Scrolling: the first visible row.
    int GetTopIndex() const { return m_top; }
    BOOL SetTopIndex(int row);
    // Rows that fit wholly in the rows' area.
    int GetVisibleRowCount() const;
    BOOL EnsureVisible(int row);

    // Sorts the rows as LVM_SORTITEMS does: `compare` gets the item data of
    // two rows and `param`; rows that compare equal keep their order. The
    // selected row stays selected.
    BOOL SortItems(PFNLVCOMPARE compare, LPARAM param);

    // Rectangle of a cell (row -1: the header cell) in client coordinates;
    // empty for a row out of view or a column out of range.
    RECT GetCellRect(int row, int column) const;
    // Row and column under a point (row -1: header; -1, -1: none) and the
    // element hit there, as the mouse sees it; null when no element is hit.
    LCELEMENT* HitTest(POINT point, int* row, int* column, int* index) const;
    LCELEMENT* GetPressedElement() const { return m_pressed; }
    LCELEMENT* GetHoveredElement() const { return m_hovered; }

    // Draws the whole client area into `dc` (a window's or a memory
    // context).
    void Paint(HDC dc);
    // The scroll bar's track and thumb (empty while every row fits).
    RECT GetScrollTrackRect() const;
    RECT GetScrollThumbRect() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelListCtrl"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    struct Column {
        CString caption;
        int width;
        UINT format;
    };
    struct Row {
        LPARAM data = 0;
        std::vector<Cell> cells;
    };

    // Mouse and keyboard (CZelListCtrlInput.cpp).
    void OnButtonDown(POINT point);
    void OnButtonUp(POINT point);
    void OnMouseMove(POINT point);
    void OnWheel(int delta);
    BOOL OnKeyDown(int key);
    void OnRowPressed(int row, int column, POINT point);
    void NotifyElementClick(LCELEMENT* element, int row, int column, int index, POINT point);
    void SendListNotification(UINT code, int row, int column, POINT point, UINT newState, UINT oldState);
    void ForgetMouseElements();

    // Painting (CZelListCtrlPaint.cpp).
    void PaintHeader(HDC dc, int contentRight);
    void PaintRows(HDC dc, const RECT& rowsArea);
    void PaintScrollBar(HDC dc);

    Cell* GetCell(int row, int column);
    const Cell* GetCell(int row, int column) const;
    int GetContentRight() const;
    RECT GetRowsArea() const;
    int GetMaxTop() const;
    int GetColumnLeft(int column) const;
    void MeasureRowHeight(const LCELEMENT& element);
    void ClampTop();
    // Places, shows or hides every window element for the rows in view.
    void ShowWindowElements();
    void Repaint();

    std::vector<Column> m_columns;
    std::vector<std::unique_ptr<Row>> m_rows;
    std::vector<Cell> m_template;
    HIMAGELIST m_images = nullptr;
    COLORREF m_colors[ColorCount];
    int m_rowHeight = 0;       // set by the program; 0: from the elements
    int m_measuredHeight = 0;  // tallest element plus insets
    int m_selection = -1;
    int m_top = 0;
    LCELEMENT* m_pressed = nullptr;
    LCELEMENT* m_hovered = nullptr;
    int m_windowElements = 0;  // window elements ever added: none, nothing to place
    std::unique_ptr<ListPaintBuffer> m_paintBuffer;
};
