/*
 * The underline flag of the GDI font, and of the GDI+ font when there is one, follows the mouse
 * state.
 */
#include "controls/list/LCLINKELEMENT.h"

BOOL LCLINKELEMENT::SetMouseState(int state) {
    LOGFONT logFont = GetLogFont();
    logFont.lfUnderline = state == LCMS_PRESSED || state == LCMS_HOVER ? 1 : 0;
    // SetFont takes the matching font from the cache in place of the old one. LCMS_NORMAL and any
    // other state clear the underline.
    SetFont(logFont);
    if (const Gdiplus::Font* font = GetGdiplusFont()) {
        LOGFONT wide = font->LogFont();
        wide.lfUnderline = logFont.lfUnderline;
        SetGdiplusFont(&wide);
    }
    return TRUE;
}

void LCLINKELEMENT::Assign(const LCELEMENT& other) {
    LCTEXTELEMENT::Assign(other);
    if (const auto* same = dynamic_cast<const LCLINKELEMENT*>(&other)) m_target = same->m_target;
}
