// Helpers of the list control tests (which paint into a pixel canvas and
// read pixels back): a test element that fills its rectangle with one colour
// (so layout, clipping and scrolling show as pixels without text or image
// lists).
#pragma once

#include "controls/list/CZelListCtrl.h"
#include "controls/list/LCELEMENT.h"
#include "platform/WinGdi.h"
#include "platform/tests/PixelCanvas.h"

// An element of a fixed size that fills its place with its colour; it
// answers mouse states when `clickable`, recording the last one.
class FillElement : public LCELEMENT {
public:
    FillElement(SIZE size, COLORREF color, bool clickable = true)
        : LCELEMENT(LCTYPE_BTNIMAGE), m_size(size), m_color(color), m_clickable(clickable) {}

    LCELEMENT* Clone() const override {
        auto* copy = new FillElement(m_size, m_color, m_clickable);
        copy->Assign(*this);
        return copy;
    }
    BOOL SetMouseState(int state) override {
        if (!m_clickable) return FALSE;
        m_state = state;
        return TRUE;
    }
    SIZE GetSize(HDC, const CZelListCtrl*) const override { return m_size; }
    void Draw(HDC dc, const RECT& cell, COLORREF, const CZelListCtrl*) override {
        if (!m_visible) return;
        POINT at{};
        GetPosition(&at, cell, m_size);
        RECT rect{at.x, at.y, at.x + m_size.cx, at.y + m_size.cy};
        HBRUSH brush = CreateSolidBrush(m_color);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }

    int m_state = -1;

private:
    SIZE m_size;
    COLORREF m_color;
    bool m_clickable;
};
