/*
 * Picks which of the button's images is shown from the mouse state and draws that image at the
 * element's stored size. Assign carries over the image indexes and the size.
 */
#include "controls/list/LCBTNIMAGEELEMENT.h"

BOOL LCBTNIMAGEELEMENT::SetMouseState(int state) {
    // While the disabled image is current, mouse states change nothing and FALSE is returned. For
    // example, with a base of 8: pressed shows 10, hover shows 9, and any other state shows 8.
    if (IsDisabled()) return FALSE;
    if (state == LCMS_PRESSED) m_current = m_base + kPressed;
    else if (state == LCMS_HOVER) m_current = m_base + kHover;
    else m_current = m_base;
    return TRUE;
}

SIZE LCBTNIMAGEELEMENT::GetSize(HDC /*dc*/, const CZelListCtrl* /*list*/) const { return SIZE{m_width, m_height}; }

void LCBTNIMAGEELEMENT::Draw(HDC dc, const RECT& cell, COLORREF /*colorOverride*/, const CZelListCtrl* list) {
    // Draws m_current rather than m_image, at the stored width and height instead of the image
    // list's icon size.
    DrawImage(dc, cell, list, m_current, GetSize(dc, list));
}

void LCBTNIMAGEELEMENT::Assign(const LCELEMENT& other) {
    LCIMAGEELEMENT::Assign(other);
    const auto* same = dynamic_cast<const LCBTNIMAGEELEMENT*>(&other);
    if (same == nullptr) return;
    m_current = same->m_current;
    m_base = same->m_base;
    m_width = same->m_width;
    m_height = same->m_height;
}
