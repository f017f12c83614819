// Drawn progress bar. Answers the platform's progress messages (PBM_SETRANGE,
// PBM_SETRANGE32, PBM_GETRANGE, PBM_SETPOS, PBM_GETPOS, PBM_DELTAPOS,
// PBM_SETSTEP, PBM_STEPIT, PBM_SETBARCOLOR, PBM_SETBKCOLOR); the position
// always stays inside the range; PBM_STEPIT past the maximum goes on from the
// minimum by what is left over.
//
// Face: the background colour, a one-pixel frame, and inside the frame the
// bar filled to (position - minimum) / (maximum - minimum) of the inner
// width (rounded down), from the left; from the bottom with PBS_VERTICAL.
// With PBS_SMOOTH the bar is one block, otherwise chunks of
// GetChunkWidth() pixels with kChunkGap pixels of background between them.
#pragma once

#include "controls/CZelControlWnd.h"

class CZelProgress : public CZelControlWnd {
    DECLARE_DYNAMIC(CZelProgress)
public:
    static constexpr COLORREF kDefaultBar = RGB(0x3C, 0x8C, 0x3C);
    static constexpr COLORREF kDefaultBack = RGB(0xF0, 0xF0, 0xF0);
    static constexpr COLORREF kFrame = RGB(0x80, 0x80, 0x80);
    static constexpr int kChunkGap = 2;

    CZelProgress() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetPos() const { return m_pos; }
    int GetRangeMin() const { return m_min; }
    int GetRangeMax() const { return m_max; }
    COLORREF GetBarColor() const { return m_bar; }
    COLORREF GetBkColor() const { return m_back; }
    // The filled part of `inner` (the client area inside the frame).
    RECT GetFillRect(const RECT& inner) const;
    // Width (height with PBS_VERTICAL) of one chunk for a bar `thickness` thick.
    static int GetChunkWidth(int thickness);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelProgress"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    // Sets the range (a maximum below the minimum becomes the minimum) and
    // answers the old one as MAKELONG(min, max).
    LRESULT SetRange(int low, int high);
    // Moves to `pos` (clamped) and answers the old position.
    LRESULT SetPos(int pos);
    void PaintChunks(HDC dc, const RECT& fill, bool vertical) const;

    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
    int m_step = 10;
    COLORREF m_bar = kDefaultBar;
    COLORREF m_back = kDefaultBack;
};
