/*
 * Draws a palette of colour swatches as a grid and turns clicks into a selected index. The palette
 * starts as sixteen fixed colours and can be replaced; GetCellRect is the one layout rule, shared
 * by painting and hit testing, so both always agree. Selection changes go through Select, which
 * repaints and notifies the parent only for user clicks.
 */
#include "controls/CZelColorPicker.h"

#include "controls/CZelPaint.h"

IMPLEMENT_DYNAMIC(CZelColorPicker, CZelControlWnd)

namespace {

// Sixteen plain colours: black, the dark and the light primaries and mixes, greys and white.
const std::vector<COLORREF>& DefaultPalette() {
    // Built once on first use; every picker copies it in its constructor.
    static const std::vector<COLORREF> colors = {
        RGB(0x00, 0x00, 0x00), RGB(0x80, 0x00, 0x00), RGB(0x00, 0x80, 0x00), RGB(0x80, 0x80, 0x00),
        RGB(0x00, 0x00, 0x80), RGB(0x80, 0x00, 0x80), RGB(0x00, 0x80, 0x80), RGB(0x80, 0x80, 0x80),
        RGB(0xC0, 0xC0, 0xC0), RGB(0xFF, 0x00, 0x00), RGB(0x00, 0xFF, 0x00), RGB(0xFF, 0xFF, 0x00),
        RGB(0x00, 0x00, 0xFF), RGB(0xFF, 0x00, 0xFF), RGB(0x00, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0xFF),
    };
    return colors;
}

}  // namespace

CZelColorPicker::CZelColorPicker() : m_colors(DefaultPalette()) {}

BOOL CZelColorPicker::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

// The selection is cleared without notifying the parent.
void CZelColorPicker::SetPalette(const std::vector<COLORREF>& colors) {
    m_colors = colors;
    m_selected = -1;
    if (m_hWnd != nullptr) Invalidate();
}

COLORREF CZelColorPicker::GetSelectedColor() const {
    return m_selected >= 0 ? m_colors[static_cast<size_t>(m_selected)] : 0xFFFFFFFFu;
}

// Linear search for the first matching swatch; no match passes -1, which clears the selection.
// Nothing is sent to the parent.
void CZelColorPicker::SetSelectedColor(COLORREF color) {
    int found = -1;
    for (size_t i = 0; i < m_colors.size() && found < 0; ++i)
        if (m_colors[i] == color) found = static_cast<int>(i);
    Select(found, false);
}

// Rounds up: 16 colours give 2 rows, 9 give 2, 8 give 1.
int CZelColorPicker::Rows() const {
    return static_cast<int>((m_colors.size() + kColumns - 1) / kColumns);
}

// Integer division leaves any remainder pixels at the right and bottom outside every cell.
// Example: a 100x40 client with 16 colours gives cells 12 wide and 20 high; index 9 is column 1,
// row 1, so {12, 20, 24, 40}. Without a window every index gives an empty rect.
RECT CZelColorPicker::GetCellRect(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_colors.size() || m_hWnd == nullptr) return RECT{};
    RECT client{};
    GetClientRect(&client);
    const int width = (client.right - client.left) / kColumns;
    const int height = (client.bottom - client.top) / Rows();
    const int column = index % kColumns;
    const int row = index / kColumns;
    return RECT{client.left + column * width, client.top + row * height, client.left + (column + 1) * width,
                client.top + (row + 1) * height};
}

// Cells are half-open, so a point on a shared edge belongs to the right or lower cell; points in
// the leftover strip give -1.
int CZelColorPicker::HitTest(POINT point) const {
    for (size_t i = 0; i < m_colors.size(); ++i) {
        const RECT cell = GetCellRect(static_cast<int>(i));
        if (point.x >= cell.left && point.x < cell.right && point.y >= cell.top && point.y < cell.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

// Clicks and double clicks on an enabled picker are consumed even when they miss every swatch; a
// disabled picker passes them to the base.
LRESULT CZelColorPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && IsWindowEnabled()) {
        const int index = HitTest(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (index >= 0) Select(index, true);
        return 0;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

// Re-selecting the current index does nothing, so CPN_SELCHANGE is sent only for a real change.
void CZelColorPicker::Select(int index, bool notify) {
    if (index == m_selected) return;
    m_selected = index;
    if (m_hWnd != nullptr) Invalidate();
    if (notify) NotifyParent(CPN_SELCHANGE);
}

// The selection frame is drawn over the whole cell first; the swatch fill then covers all but its
// one-pixel ring.
void CZelColorPicker::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, kBackground);
    for (size_t i = 0; i < m_colors.size(); ++i) {
        const RECT cell = GetCellRect(static_cast<int>(i));
        if (static_cast<int>(i) == m_selected) CZelPaint::Frame(dc, cell, kSelection);
        CZelPaint::Fill(dc, CZelPaint::Deflate(cell, 1), m_colors[i]);
    }
}
