// An element that is a child window of the list control, placed by Show in
// its cell and hidden when the cell leaves the visible part of the list.
// Copies of the element share the child window: a process-wide map counts
// the elements that refer to each child (16-bit counts); the last one to
// let go destroys the window and its object. The plain element makes a
// window of its own class named "WindowElement" (style 0x40010000: child,
// tab stop); the subclasses make framework controls.
#pragma once

#include <cstdint>
#include <map>

#include "controls/list/LCELEMENT.h"
#include "platform/CWnd.h"

class LCWINDOWELEMENT : public LCELEMENT {
public:
    static constexpr DWORD kStyle = 0x40010000;  // WS_CHILD | WS_TABSTOP
    static constexpr LPCSTR kClassName = "ZelListWindowElement";
    static constexpr LPCSTR kWindowName = "WindowElement";
    static constexpr std::uint16_t kMaxUses = 0xFFFF;

    LCWINDOWELEMENT() : LCELEMENT(LCTYPE_WINDOW_PLAIN) {}
    ~LCWINDOWELEMENT() override;

    LCELEMENT* Clone() const override { return CloneAs(*this); }
    BOOL HasWindow() const override;
    // The stored width and height.
    SIZE GetSize(HDC dc, const CZelListCtrl* list) const override;
    // Places the child: hidden without both rectangles or when its rectangle
    // (by the alignment rule) leaves `visible`; otherwise shown and moved
    // there. Nothing without a child window or when it has no parent.
    void Show(const RECT* cell, const RECT* visible) override;
    // Shares the child window of `other` (one more use).
    void Assign(const LCELEMENT& other) override;
    // 11. Lets go of the current child, then creates a new one under
    // `parent`; FALSE when creation fails or the new child is in the map.
    virtual BOOL CreateWindow(CWnd* parent, UINT id);

    CWnd* GetWindow() const { return m_window; }
    // Uses counted for a child window (0: not in the map).
    static int GetUseCount(const CWnd* window);

    CWnd* m_window = nullptr;
    int m_width = 0;
    int m_height = 0;

protected:
    explicit LCWINDOWELEMENT(int type) : LCELEMENT(type) {}
    // Takes `created` (a window object just made, or null when making it
    // failed) with one use; a child the map holds already is deleted.
    BOOL TakeNewWindow(CWnd* created);
    // One use of the child less; the last use destroys it.
    void ReleaseWindow();
    // The rectangle for the child's creation: its stored size at (0, 0).
    RECT InitialRect() const { return RECT{0, 0, m_width, m_height}; }

private:
    static std::map<const CWnd*, std::uint16_t>& UseCounts();
};
