// Base of the elements of a list control's cells. An element has a kind, an
// alignment in its cell (LCA_* flags with two margins), a visible flag and
// the row, column and index in its cell where it was last hovered. The list
// control lays elements out with GetPosition on the cell rectangle shrunk by
// kInsetX / kInsetY, draws them with Draw, gives them mouse states and
// reports their clicks with OnClick.
//
// GetPosition applies the flags in a fixed order, each later one overriding
// the coordinate it sets: LEFT, TOP, RIGHT, BOTTOM, VCENTER, HCENTER,
// LEFTMARGIN, TOPMARGIN, RIGHTMARGIN, BOTTOMMARGIN (centring halves with a
// signed division that truncates toward zero).
#pragma once

#include "controls/list/LCElementTypes.h"
#include "platform/WinGdi.h"

class CZelListCtrl;

class LCELEMENT {
public:
    // What the list control takes off each side of a cell before layout.
    static constexpr int kInsetX = 4;
    static constexpr int kInsetY = 2;
    // Colour override meaning "none".
    static constexpr COLORREF kNoColor = 0xFFFFFFFFu;

    LCELEMENT(const LCELEMENT&) = delete;
    LCELEMENT& operator=(const LCELEMENT&) = delete;

    // 1.
    virtual ~LCELEMENT() = default;
    // 2. A new element of the same class with the same members.
    virtual LCELEMENT* Clone() const = 0;
    // 3. Non-zero while the element's child window exists.
    virtual BOOL HasWindow() const { return FALSE; }
    // 4. LCMS_NORMAL, LCMS_PRESSED or LCMS_HOVER: non-zero when the look
    // changed.
    virtual BOOL SetMouseState(int /*state*/) { return FALSE; }
    // 5. Width and height; `dc` measures text, `list` gives its image list.
    virtual SIZE GetSize(HDC /*dc*/, const CZelListCtrl* /*list*/) const { return SIZE{0, 0}; }
    // 6. Writes the kind into the notification's element record and sends
    // the notification (WM_NOTIFY, `controlId`) to the parent of the list's
    // window (hdr.hwndFrom): 1 when sent, 0 without a parent.
    virtual BOOL OnClick(UINT controlId, NMLISTVIEW* notification);
    // 7. Draws into the cell rectangle (already shrunk); `colorOverride`
    // replaces the text colour unless kNoColor.
    virtual void Draw(HDC /*dc*/, const RECT& /*cell*/, COLORREF /*colorOverride*/, const CZelListCtrl* /*list*/) {}
    // 8. Shows the element for a cell rectangle inside the visible part of
    // the list; a missing rectangle hides it.
    virtual void Show(const RECT* cell, const RECT* visible);
    // 9. Copies the members of `other`: those of this class when `other` is
    // of the same class, the base members in any case.
    virtual void Assign(const LCELEMENT& other);
    // 10. Where an element of `size` lies in `cell` (the rule above).
    virtual void GetPosition(POINT* point, const RECT& cell, SIZE size) const;

    // The element's rectangle in `cell` (GetPosition with GetSize).
    RECT GetRect(HDC dc, const RECT& cell, const CZelListCtrl* list) const;

    int m_type;
    DWORD m_align = LCA_LEFT | LCA_VCENTER;
    int m_hMargin = 0;
    int m_vMargin = 0;
    BOOL m_visible = TRUE;
    int m_row = -1;
    int m_column = -1;
    int m_index = -1;

protected:
    explicit LCELEMENT(int type) : m_type(type) {}

    // Clone of a class with a default constructor and Assign.
    template <class T>
    static LCELEMENT* CloneAs(const T& source) {
        T* copy = new T;
        copy->Assign(source);
        return copy;
    }
};
