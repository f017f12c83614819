// Drawn scroll bar control, vertical with SBS_VERT, else horizontal. It keeps
// a range, a page and a position by the platform's rules (the page at most
// the range's size, the position between the minimum and maximum - page + 1)
// and answers SBM_SETSCROLLINFO, SBM_GETSCROLLINFO, SBM_SETPOS, SBM_GETPOS,
// SBM_SETRANGE, SBM_SETRANGEREDRAW and SBM_GETRANGE.
//
// Face, along its length: an arrow box at each end (as long as the bar is
// thick, at most half the length), the track between them, and the thumb on
// the track: page / range-size of the track long (at least kMinThumb; as
// long as the bar is thick without a page), placed by the position. An empty
// scroll span shows no thumb.
//
// Mouse: a press on an arrow sends SB_LINEUP / SB_LINEDOWN, on the track
// before or after the thumb SB_PAGEUP / SB_PAGEDOWN, to the parent as
// WM_VSCROLL (WM_HSCROLL when horizontal) with this window in lParam;
// dragging the thumb sends SB_THUMBTRACK with the position under the mouse,
// its release SB_THUMBPOSITION, and every release SB_ENDSCROLL. The bar does
// not move itself: the parent sets the new position.
#pragma once

#include "controls/CZelControlWnd.h"
#include "platform/CString.h"
#include "platform/WinUserCommonControls.h"

class CZelScrollBar : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelScrollBar)
public:
    static constexpr int kMinThumb = 8;
    static constexpr COLORREF kTrack = RGB(0xE4, 0xE4, 0xE4);
    static constexpr COLORREF kFace = RGB(0xC8, 0xC8, 0xC8);
    static constexpr COLORREF kThumb = RGB(0x90, 0x90, 0x90);
    static constexpr COLORREF kFrame = RGB(0x60, 0x60, 0x60);
    static constexpr COLORREF kGlyph = RGB(0x30, 0x30, 0x30);

    // What lies under a point.
    enum class Part { kNone, kLineUp, kLineDown, kPageUp, kPageDown, kThumb };

    CZelScrollBar() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    bool IsVertical() const;
    int GetPos() const { return m_pos; }
    int GetTrackPos() const { return m_trackPos; }
    // The skin image the bar was described with ("" for none).
    void SetImage(const CString& image) { m_image = image; }
    const CString& GetImage() const { return m_image; }

    // Parts in client coordinates; an empty thumb rectangle when no thumb shows.
    RECT GetArrowRect(bool end) const;
    RECT GetThumbRect() const;
    Part HitTest(POINT point) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelScrollBar"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    struct Metrics {
        int length = 0;     // along the bar
        int thickness = 0;  // across it
        int arrow = 0;      // length of each arrow box
        int thumbStart = 0;
        int thumbLength = 0;  // 0: no thumb
    };
    Metrics Measure() const;
    // Positions the thumb can stand on besides the minimum (0: none).
    long long ScrollSpan() const;
    // A rectangle from `start` to `end` along the bar, across its thickness.
    RECT Span(int start, int end) const;
    LRESULT SetScrollInfo(const SCROLLINFO* info, BOOL redraw);
    BOOL GetScrollInfo(SCROLLINFO* info) const;
    void Normalize();
    void OnPress(POINT point);
    void OnDrag(POINT point);
    void OnRelease();
    void SendScroll(WORD code, int pos = 0) const;
    void PaintArrow(HDC dc, const RECT& box, bool end) const;

    int m_min = 0;
    int m_max = 100;
    UINT m_page = 0;
    int m_pos = 0;
    int m_trackPos = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_grabOffset = 0;  // from the thumb's start to the mouse
    CString m_image;
};
