// Painting of the list control: everything is drawn into a buffer of the
// client's size (so each column can be clipped on its own), kept between
// paints, and copied to the target context at the end. The whole buffer is
// drawn over every time, so what the last paint left never shows.
#include <algorithm>

#include "controls/list/CZelListCtrl.h"
#include "controls/list/LCTEXTELEMENT.h"
#include "controls/list/ListPaintBuffer.h"
#include "platform/WinGdi.h"

namespace {

// Empty or inverted rectangles are skipped before a brush is made. Each call creates its own solid
// brush and deletes it after the fill, so no GDI object outlives the call.
void Fill(HDC dc, const RECT& rect, COLORREF color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

// Takes the element inset off each side. For example, the cell {10, 20, 110, 40} becomes {14, 22,
// 106, 38}.
RECT Shrunk(const RECT& cell) {
    return RECT{cell.left + LCELEMENT::kInsetX, cell.top + LCELEMENT::kInsetY, cell.right - LCELEMENT::kInsetX,
                cell.bottom - LCELEMENT::kInsetY};
}

// The colour a selected row asks of an element: a text element's own
// highlight colour, else the list's.
COLORREF SelectedColor(const LCELEMENT& element, COLORREF listColor) {
    // Only text elements carry their own highlight colour; any other kind falls through to the
    // list's colour.
    const auto* text = dynamic_cast<const LCTEXTELEMENT*>(&element);
    if (text != nullptr && text->m_highlightTextColor != LCELEMENT::kNoColor) return text->m_highlightTextColor;
    return listColor;
}

}  // namespace

// The given client rectangle is ignored; Paint reads the client area again itself.
void CZelListCtrl::OnPaintControl(HDC dc, const RECT& /*client*/) { Paint(dc); }

void CZelListCtrl::Paint(HDC dc) {
    // Without a target context or a window there is nothing to measure or draw.
    if (dc == nullptr || m_hWnd == nullptr) return;
    RECT client{};
    GetClientRect(&client);
    // A client area of zero width or height draws nothing, and the buffer is not touched.
    if (client.right <= 0 || client.bottom <= 0) return;
    // The buffer context matches the client size. When it cannot be had, nothing is drawn and the
    // screen keeps its last contents.
    HDC buffer = m_paintBuffer->Prepare(dc, client.right, client.bottom);
    if (buffer == nullptr) return;
    // A control without a font of its own draws with the stock system font.
    HFONT font = GetFont() != nullptr ? GetFont() : static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    HGDIOBJ previousFont = ::SelectObject(buffer, font);

    // The buffer is filled with the background first, so nothing from the last paint shows
    // through. The header, rows and scroll bar are then drawn over it in that order.
    Fill(buffer, client, m_colors[Back]);
    const int contentRight = GetContentRight();
    PaintHeader(buffer, contentRight);
    RECT rowsArea = GetRowsArea();
    // Rows stop at the content's right edge, which is where the scroll track begins.
    rowsArea.right = contentRight;
    PaintRows(buffer, rowsArea);
    PaintScrollBar(buffer);

    ::BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    ::SelectObject(buffer, previousFont);
}

void CZelListCtrl::PaintHeader(HDC dc, int contentRight) {
    const int height = GetHeaderHeight();
    if (height == 0) return;
    // The header band is filled, then its bottom pixel row is drawn in the line colour.
    Fill(dc, RECT{0, 0, contentRight, height}, m_colors[HeaderBack]);
    Fill(dc, RECT{0, height - 1, contentRight, height}, m_colors[Line]);
    const COLORREF previousColor = ::SetTextColor(dc, m_colors[HeaderText]);
    const int previousMode = ::SetBkMode(dc, TRANSPARENT);
    for (int column = 0; column < GetColumnCount(); ++column) {
        // These header cells are asked for with row -1 and cut off at the scroll track's edge; a
        // column entirely past that edge draws nothing.
        RECT cell = GetCellRect(-1, column);
        cell.right = std::min<LONG>(cell.right, contentRight);
        if (cell.right <= cell.left) continue;
        // The separator at the column's right edge.
        Fill(dc, RECT{cell.right - 1, 2, cell.right, height - 2}, m_colors[Line]);
        // Captions draw on one line, centred vertically in the inset cell, with & shown literally
        // and an ellipsis when too long.
        RECT text = Shrunk(cell);
        ::DrawText(dc, m_columns[column].caption, -1, &text,
                   m_columns[column].format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SetBkMode(dc, previousMode);
    ::SetTextColor(dc, previousColor);
}

void CZelListCtrl::PaintRows(HDC dc, const RECT& rowsArea) {
    const int rowHeight = GetRowHeight();
    // Rows are laid out from m_top down. For example, with m_top 5 and a row height of 20, row 7
    // starts 40 pixels below the rows area's top.
    for (int row = m_top; row < GetItemCount(); ++row) {
        const LONG top = rowsArea.top + (row - m_top) * rowHeight;
        if (top >= rowsArea.bottom) break;
        const bool selected = row == m_selection;
        // The selected row's band is filled before its cells, so the elements draw on top of it.
        if (selected) Fill(dc, RECT{rowsArea.left, top, rowsArea.right, top + rowHeight}, m_colors[HighlightBack]);
        const auto& cells = m_rows[row]->cells;
        // A row with fewer cells than columns leaves the remaining columns blank.
        for (int column = 0; column < GetColumnCount() && column < static_cast<int>(cells.size()); ++column) {
            if (cells[column].empty()) continue;
            const RECT cell = GetCellRect(row, column);
            // The clip is the cell cut to the rows area, so a partly visible last row cannot spill
            // into the scroll bar or past the bottom.
            const RECT clip{cell.left, std::max(cell.top, rowsArea.top), std::min(cell.right, rowsArea.right),
                            std::min(cell.bottom, rowsArea.bottom)};
            if (clip.right <= clip.left || clip.bottom <= clip.top) continue;
            // SelectClipRgn keeps its own copy of the region, so the region can be deleted right
            // after it is selected.
            HRGN region = ::CreateRectRgnIndirect(&clip);
            ::SelectClipRgn(dc, region);
            ::DeleteObject(region);
            const RECT inner = Shrunk(cell);
            for (const auto& element : cells[column]) {
                // Unselected rows pass kNoColor, so each element keeps its own text colour.
                const COLORREF color = selected ? SelectedColor(*element, m_colors[HighlightText]) : LCELEMENT::kNoColor;
                element->Draw(dc, inner, color, this);
            }
            ::SelectClipRgn(dc, nullptr);
        }
    }
}

RECT CZelListCtrl::GetScrollTrackRect() const {
    // No scroll track is shown when there is nothing to scroll (the maximum top is 0) or there is
    // no window.
    if (GetMaxTop() == 0 || m_hWnd == nullptr) return RECT{};
    RECT client{};
    GetClientRect(&client);
    const RECT area = GetRowsArea();
    return RECT{GetContentRight(), area.top, client.right, area.bottom};
}

RECT CZelListCtrl::GetScrollThumbRect() const {
    const RECT track = GetScrollTrackRect();
    const int height = track.bottom - track.top;
    if (height <= 0 || GetItemCount() == 0) return RECT{};
    const int visible = GetItemCount() - GetMaxTop();
    // For example, with a track height of 200, 50 items and a maximum top of 40, 10 rows are
    // visible and the thumb is 200*10/50 = 40 pixels tall, unless kMinThumb is larger.
    const int thumb = std::min(height, std::max(kMinThumb, height * visible / GetItemCount()));
    // Continuing the example, with m_top 20 the offset is (200-40)*20/40 = 80. The track is empty
    // when the maximum top is 0, and the check above then returns first, so this division is never
    // by 0.
    const int offset = (height - thumb) * m_top / GetMaxTop();
    return RECT{track.left, track.top + offset, track.right, track.top + offset + thumb};
}

void CZelListCtrl::PaintScrollBar(HDC dc) {
    const RECT track = GetScrollTrackRect();
    if (track.right <= track.left) return;
    Fill(dc, track, m_colors[ScrollTrack]);
    RECT thumb = GetScrollThumbRect();
    // The thumb is drawn 2 pixels narrower on each side than the track.
    thumb.left += 2;
    thumb.right -= 2;
    Fill(dc, thumb, m_colors[ScrollThumb]);
}
