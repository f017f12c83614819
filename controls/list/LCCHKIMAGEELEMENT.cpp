/*
 * Hovering switches between base and base + 1 only while unchecked. A click flips the checked flag
 * before the base class sends the click notification.
 */
#include "controls/list/LCCHKIMAGEELEMENT.h"

BOOL LCCHKIMAGEELEMENT::SetMouseState(int state) {
    if (IsDisabled()) return FALSE;
    // While checked, base + 2 stays shown; TRUE is still returned.
    if (m_checked) return TRUE;
    m_current = state == LCMS_HOVER ? m_base + kHover : m_base;
    return TRUE;
}

BOOL LCCHKIMAGEELEMENT::OnClick(UINT controlId, NMLISTVIEW* notification) {
    m_checked = m_checked ? FALSE : TRUE;
    // Unchecking leaves m_current unchanged until the next SetMouseState.
    if (m_checked) m_current = m_base + kPressed;
    return LCBTNIMAGEELEMENT::OnClick(controlId, notification);
}

void LCCHKIMAGEELEMENT::Assign(const LCELEMENT& other) {
    LCBTNIMAGEELEMENT::Assign(other);
    if (const auto* same = dynamic_cast<const LCCHKIMAGEELEMENT*>(&other)) m_checked = same->m_checked;
}
