/*
 * Progress bar that keeps its range, position, step and colours in plain members and answers the
 * progress messages in WindowProc. SetRange and SetPos clamp the position into the range and
 * invalidate. OnPaintControl paints the background, the frame and the part GetFillRect measures,
 * as one block or as chunks.
 */
#include "controls/CZelProgress.h"

#include <algorithm>

#include "controls/CZelPaint.h"
#include "platform/WinUserCommonControls.h"

IMPLEMENT_DYNAMIC(CZelProgress, CZelControlWnd)

BOOL CZelProgress::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

// Two thirds of the thickness, at least 2: a 12-pixel bar gives 8-pixel chunks, a 2-pixel bar
// gives 2.
int CZelProgress::GetChunkWidth(int thickness) { return std::max(2, thickness * 2 / 3); }

RECT CZelProgress::GetFillRect(const RECT& inner) const {
    // The sums are 64-bit so width times progress cannot overflow. Width 100, range 0..200 and
    // position 50 fill 100 * 50 / 200 = 25 pixels; an empty range, with min equal to max, fills
    // nothing.
    const long long span = static_cast<long long>(m_max) - m_min;
    const long long done = static_cast<long long>(m_pos) - m_min;
    RECT fill = inner;
    if (GetStyle() & PBS_VERTICAL) {
        const long long height = inner.bottom - inner.top;
        fill.top = inner.bottom - static_cast<LONG>(span > 0 ? height * done / span : 0);
    } else {
        const long long width = inner.right - inner.left;
        fill.right = inner.left + static_cast<LONG>(span > 0 ? width * done / span : 0);
    }
    return fill;
}

LRESULT CZelProgress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case PBM_SETRANGE:
            // The 16-bit form: the low word is the minimum, the high word the maximum, both read
            // unsigned.
            return SetRange(LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        case PBM_SETRANGE32:
            return SetRange(static_cast<int>(wParam), static_cast<int>(lParam));
        case PBM_GETRANGE:
            if (lParam != 0) *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{m_min, m_max};
            // A nonzero wParam asks for the minimum, zero for the maximum; the PBRANGE, when
            // given, gets both.
            return wParam != 0 ? m_min : m_max;
        case PBM_SETPOS:
            return SetPos(static_cast<int>(wParam));
        case PBM_GETPOS:
            return m_pos;
        case PBM_DELTAPOS:
            // Summed in 64 bits and clamped before narrowing, so a large delta stops at an end
            // instead of wrapping.
            return SetPos(static_cast<int>(std::clamp<long long>(static_cast<long long>(m_pos) + static_cast<int>(wParam),
                                                                 m_min, m_max)));
        case PBM_SETSTEP: {
            const int previous = m_step;
            m_step = static_cast<int>(wParam);
            return previous;
        }
        case PBM_STEPIT: {
            // Passing the maximum starts again from the minimum.
            long long next = static_cast<long long>(m_pos) + m_step;
            // Range 0..100, position 95, step 10: next is 105, and 0 + 5 % 101 gives 5.
            if (next > m_max) next = m_min + (next - m_max) % (static_cast<long long>(m_max) - m_min + 1);
            // A negative step stops at the minimum rather than wrapping.
            if (next < m_min) next = m_min;
            return SetPos(static_cast<int>(next));
        }
        case PBM_SETBARCOLOR:
        case PBM_SETBKCOLOR: {
            COLORREF& target = message == PBM_SETBARCOLOR ? m_bar : m_back;
            const COLORREF previous = target;
            const auto color = static_cast<COLORREF>(lParam);
            // CLR_DEFAULT puts back the built-in colour of that part; the old colour is returned
            // either way.
            target = color == CLR_DEFAULT ? (message == PBM_SETBARCOLOR ? kDefaultBar : kDefaultBack) : color;
            Invalidate();
            return previous;
        }
        default:
            return CZelControlWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT CZelProgress::SetRange(int low, int high) {
    // The old range goes back as two 16-bit words, so values beyond them are cut.
    const LRESULT previous = MAKELONG(static_cast<WORD>(m_min), static_cast<WORD>(m_max));
    m_min = low;
    m_max = std::max(low, high);
    m_pos = std::clamp(m_pos, m_min, m_max);
    Invalidate();
    return previous;
}

LRESULT CZelProgress::SetPos(int pos) {
    const int previous = m_pos;
    m_pos = std::clamp(pos, m_min, m_max);
    if (m_pos != previous) Invalidate();
    return previous;
}

void CZelProgress::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, m_back);
    CZelPaint::Frame(dc, client, kFrame);
    const RECT fill = GetFillRect(CZelPaint::Deflate(client, 1));
    // At the minimum position, or in a client area too small for the frame, there is nothing to
    // fill.
    if (fill.right <= fill.left || fill.bottom <= fill.top) return;
    if (GetStyle() & PBS_SMOOTH)
        CZelPaint::Fill(dc, fill, m_bar);
    else
        PaintChunks(dc, fill, (GetStyle() & PBS_VERTICAL) != 0);
}

void CZelProgress::PaintChunks(HDC dc, const RECT& fill, bool vertical) const {
    if (vertical) {
        const int chunk = GetChunkWidth(fill.right - fill.left);
        // From the bottom up; the topmost chunk is cut at fill.top.
        for (LONG bottom = fill.bottom; bottom > fill.top; bottom -= chunk + kChunkGap)
            CZelPaint::Fill(dc, RECT{fill.left, std::max(fill.top, bottom - chunk), fill.right, bottom}, m_bar);
    } else {
        const int chunk = GetChunkWidth(fill.bottom - fill.top);
        // Width 25, height 12: chunks of 8 every 10 pixels at 0, 10 and 20, the last cut to 5.
        for (LONG left = fill.left; left < fill.right; left += chunk + kChunkGap)
            CZelPaint::Fill(dc, RECT{left, fill.top, std::min(fill.right, left + chunk), fill.bottom}, m_bar);
    }
}
