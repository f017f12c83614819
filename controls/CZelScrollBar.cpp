/*
 * Drawn scroll bar that keeps its range, page, position and track position itself and answers the
 * SBM_ messages. Measure turns the client size and that state into arrow size, thumb start and
 * thumb length. GetArrowRect, GetThumbRect, HitTest, painting and dragging all derive from it, so
 * a layout change belongs in Measure. Mouse input runs OnPress, then OnDrag while the thumb is
 * held, then OnRelease. Each reports to the parent as WM_VSCROLL or WM_HSCROLL with the bar's
 * handle in lParam.
 */
#include "controls/CZelScrollBar.h"

#include <algorithm>

#include "controls/CZelPaint.h"

IMPLEMENT_DYNAMIC(CZelScrollBar, CZelControlWnd)

BOOL CZelScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

bool CZelScrollBar::IsVertical() const { return (GetStyle() & SBS_VERT) != 0; }

// The largest distance of the position from the minimum: range 0..99 with page 10 gives 90;
// without a page, 99.
long long CZelScrollBar::ScrollSpan() const {
    const long long size = static_cast<long long>(m_max) - m_min + 1;
    return m_page > 0 ? size - m_page : size - 1;
}

CZelScrollBar::Metrics CZelScrollBar::Measure() const {
    RECT client{};
    GetClientRect(&client);
    Metrics metrics;
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    metrics.length = IsVertical() ? height : width;
    metrics.thickness = IsVertical() ? width : height;
    // Arrow boxes are as long as the bar is thick, but never take more than half the length.
    metrics.arrow = std::max(0, std::min(metrics.thickness, metrics.length / 2));
    const int track = metrics.length - 2 * metrics.arrow;
    const long long span = ScrollSpan();
    if (span <= 0 || track <= 0) return metrics;
    const long long size = static_cast<long long>(m_max) - m_min + 1;
    // The thumb takes the page's share of the track. A 200-pixel vertical bar 16 wide has 16-pixel
    // arrows and a 168-pixel track; range 0..99 with page 50 gives 84, or kMinThumb if that is
    // larger. Without a page the thumb is as long as the bar is thick.
    long long thumb = m_page > 0 ? std::max<long long>(kMinThumb, track * static_cast<long long>(m_page) / size)
                                 : metrics.thickness;
    // A thumb that would fill the track leaves no thumb, while the arrows still show.
    if (thumb >= track) return metrics;
    metrics.thumbLength = static_cast<int>(thumb);
    // Continuing: position 25 of span 50 puts the thumb at 16 + 84 * 25 / 50 = 58.
    metrics.thumbStart =
        metrics.arrow + static_cast<int>((track - thumb) * (static_cast<long long>(m_pos) - m_min) / span);
    return metrics;
}

RECT CZelScrollBar::Span(int start, int end) const {
    RECT client{};
    GetClientRect(&client);
    if (IsVertical()) return RECT{client.left, start, client.right, end};
    return RECT{start, client.top, end, client.bottom};
}

RECT CZelScrollBar::GetArrowRect(bool end) const {
    const Metrics metrics = Measure();
    return end ? Span(metrics.length - metrics.arrow, metrics.length) : Span(0, metrics.arrow);
}

RECT CZelScrollBar::GetThumbRect() const {
    const Metrics metrics = Measure();
    if (metrics.thumbLength == 0) return RECT{};
    return Span(metrics.thumbStart, metrics.thumbStart + metrics.thumbLength);
}

CZelScrollBar::Part CZelScrollBar::HitTest(POINT point) const {
    // Arrows are tested before the thumb, so a tiny bar is all arrows; without a thumb the track
    // hits nothing.
    if (!IsInClient(point)) return Part::kNone;
    const Metrics metrics = Measure();
    const int at = IsVertical() ? point.y : point.x;
    if (at < metrics.arrow) return Part::kLineUp;
    if (at >= metrics.length - metrics.arrow) return Part::kLineDown;
    if (metrics.thumbLength == 0) return Part::kNone;
    if (at < metrics.thumbStart) return Part::kPageUp;
    if (at >= metrics.thumbStart + metrics.thumbLength) return Part::kPageDown;
    return Part::kThumb;
}

LRESULT CZelScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the mouse messages use this point.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case SBM_SETSCROLLINFO:
            return SetScrollInfo(reinterpret_cast<const SCROLLINFO*>(lParam), static_cast<BOOL>(wParam));
        case SBM_GETSCROLLINFO:
            return GetScrollInfo(reinterpret_cast<SCROLLINFO*>(lParam));
        case SBM_SETPOS: {
            // The redraw flag comes in lParam here; the previous position is returned.
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, static_cast<int>(wParam), 0};
            const int previous = m_pos;
            SetScrollInfo(&info, static_cast<BOOL>(lParam));
            return previous;
        }
        case SBM_GETPOS:
            return m_pos;
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW: {
            // Only SBM_SETRANGEREDRAW repaints.
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
            const int previous = m_pos;
            SetScrollInfo(&info, message == SBM_SETRANGEREDRAW);
            return previous;
        }
        case SBM_GETRANGE:
            // Either pointer may be null to skip that end.
            if (wParam != 0) *reinterpret_cast<int*>(wParam) = m_min;
            if (lParam != 0) *reinterpret_cast<int*>(lParam) = m_max;
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnPress(point);
            return 0;
        case WM_MOUSEMOVE:
            OnDrag(point);
            return 0;
        case WM_LBUTTONUP:
            OnRelease();
            return 0;
        case WM_CANCELMODE:
        case WM_KILLFOCUS:
            // Dropping the press ends a drag without sending SB_THUMBPOSITION or SB_ENDSCROLL; the
            // message still goes on to the base.
            m_pressed = m_dragging = false;
            break;
        default:
            break;
    }
    return CZelControlWnd::WindowProc(message, wParam, lParam);
}

LRESULT CZelScrollBar::SetScrollInfo(const SCROLLINFO* info, BOOL redraw) {
    if (info == nullptr) return m_pos;
    if (info->fMask & SIF_RANGE) {
        m_min = info->nMin;
        // A maximum below the minimum becomes the minimum.
        m_max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) m_page = info->nPage;
    if (info->fMask & SIF_POS) m_pos = info->nPos;
    // Normalize runs after every change, so page and position fit the new range whichever fields
    // were set.
    Normalize();
    if (redraw && m_hWnd != nullptr) Invalidate();
    return m_pos;
}

void CZelScrollBar::Normalize() {
    const long long size = static_cast<long long>(m_max) - m_min + 1;
    // A page longer than the whole range is cut to it.
    if (static_cast<long long>(m_page) > size) m_page = static_cast<UINT>(size);
    const long long span = std::max<long long>(0, ScrollSpan());
    // With range 0..99 and page 50 the position stays within 0..50.
    m_pos = static_cast<int>(std::clamp<long long>(m_pos, m_min, m_min + span));
    // The track position follows each set position, so SIF_TRACKPOS reads the current position
    // outside a drag.
    m_trackPos = m_pos;
}

BOOL CZelScrollBar::GetScrollInfo(SCROLLINFO* info) const {
    if (info == nullptr) return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = m_min;
        info->nMax = m_max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = m_page;
    if (info->fMask & SIF_POS) info->nPos = m_pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = m_trackPos;
    return TRUE;
}

void CZelScrollBar::OnPress(POINT point) {
    if (!IsWindowEnabled()) return;
    const Part part = HitTest(point);
    if (part == Part::kNone) return;
    m_pressed = true;
    switch (part) {
        case Part::kLineUp:
            SendScroll(SB_LINEUP);
            break;
        case Part::kLineDown:
            SendScroll(SB_LINEDOWN);
            break;
        case Part::kPageUp:
            SendScroll(SB_PAGEUP);
            break;
        case Part::kPageDown:
            SendScroll(SB_PAGEDOWN);
            break;
        default: {
            const Metrics metrics = Measure();
            m_dragging = true;
            // Where the thumb was grabbed, so dragging keeps that point of the thumb under the
            // cursor.
            m_grabOffset = (IsVertical() ? point.y : point.x) - metrics.thumbStart;
            m_trackPos = m_pos;
            break;
        }
    }
}

void CZelScrollBar::OnDrag(POINT point) {
    if (!m_dragging) return;
    const Metrics metrics = Measure();
    // The pixels the thumb can travel; with no thumb or no room there is no drag.
    const int room = metrics.length - 2 * metrics.arrow - metrics.thumbLength;
    if (metrics.thumbLength == 0 || room <= 0) return;
    const int start = std::clamp((IsVertical() ? point.y : point.x) - m_grabOffset - metrics.arrow, 0, room);
    // With the bar above: room 84, grab offset 10 and the cursor at 100 put the thumb start at 74,
    // giving position 0 + 50 * 74 / 84 = 44.
    m_trackPos = static_cast<int>(m_min + ScrollSpan() * start / room);
    SendScroll(SB_THUMBTRACK, m_trackPos);
}

void CZelScrollBar::OnRelease() {
    if (!m_pressed) return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        // The final dragged position is reported before SB_ENDSCROLL.
        SendScroll(SB_THUMBPOSITION, m_trackPos);
    }
    SendScroll(SB_ENDSCROLL);
}

void CZelScrollBar::SendScroll(WORD code, int pos) const {
    HWND parent = ::GetParent(m_hWnd);
    // Without a parent nothing is sent; the position travels in the high word of wParam, cut to 16
    // bits.
    if (parent == nullptr) return;
    ::SendMessage(parent, IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
                  reinterpret_cast<LPARAM>(m_hWnd));
}

void CZelScrollBar::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, kTrack);
    PaintArrow(dc, GetArrowRect(false), false);
    PaintArrow(dc, GetArrowRect(true), true);
    const RECT thumb = GetThumbRect();
    if (thumb.right > thumb.left && thumb.bottom > thumb.top) {
        CZelPaint::Fill(dc, thumb, kThumb);
        CZelPaint::Frame(dc, thumb, kFrame);
    }
}

// The arrow box with a small triangle pointing out of the bar.
void CZelScrollBar::PaintArrow(HDC dc, const RECT& box, bool end) const {
    if (box.right <= box.left || box.bottom <= box.top) return;
    CZelPaint::Fill(dc, box, kFace);
    CZelPaint::Frame(dc, box, kFrame);
    // A 16-pixel box gives a centred triangle of 4 rows.
    const int size = std::min(box.right - box.left, box.bottom - box.top) / 4;
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    for (int row = 0; row < size; ++row) {
        // Row 0 is the tip; each row further back is one pixel wider on each side.
        const int along = end ? size / 2 - row : row - size / 2;
        if (IsVertical())
            CZelPaint::Fill(dc, RECT{cx - row, cy + along, cx + row + 1, cy + along + 1}, kGlyph);
        else
            CZelPaint::Fill(dc, RECT{cx + along, cy - row, cx + along + 1, cy + row + 1}, kGlyph);
    }
}
