/*
 * Holds a fixed-size text with a font reference taken from the font cache. Sizing and drawing go
 * through GDI+ when the drawing part has a GDI+ font, and otherwise fall back to GDI text calls
 * with the element's font and colours.
 */
#include "controls/list/LCTEXTELEMENT.h"

#include <cstring>

#include "controls/list/CZelFontCache.h"
#include "platform/WinGdi.h"

// Each text element starts with a font from the cache for the default LOGFONT.
LCTEXTELEMENT::LCTEXTELEMENT(int type) : LCELEMENT(type) { SetFont(CZelFontCache::DefaultLogFont()); }

// Gives back the cache font this element holds.
LCTEXTELEMENT::~LCTEXTELEMENT() { CZelFontCache::Get().Release(m_font); }

void LCTEXTELEMENT::SetText(const char* text) {
    if (text == nullptr) text = "";
    // strncpy leaves no terminator when the source has 1023 or more characters, so the next line
    // adds one. For example, 2000 characters keep the first 1023.
    std::strncpy(m_text, text, kMaxText);
    m_text[kMaxText] = '\0';
    SetWideText(m_text);
}

BOOL LCTEXTELEMENT::SetFont(const LOGFONT& logFont) {
    // The new font is acquired before the old one is released. On failure the current font and
    // LOGFONT stay, and FALSE is returned.
    HFONT font = CZelFontCache::Get().Acquire(logFont);
    if (font == nullptr) return FALSE;
    CZelFontCache::Get().Release(m_font);
    m_font = font;
    m_logFont = logFont;
    return TRUE;
}

SIZE LCTEXTELEMENT::GetSize(HDC dc, const CZelListCtrl* /*list*/) const {
    SIZE size{0, 0};
    // GDI+ measurement is tried first; when it fails, GDI measures instead.
    if (HasGdiplusFont() && MeasureWide(dc, &size)) return size;
    if (dc == nullptr) return size;
    HGDIOBJ previous = ::SelectObject(dc, m_font);
    // A failed extent query gives (0, 0).
    if (!::GetTextExtentPoint32(dc, m_text, static_cast<int>(std::strlen(m_text)), &size)) size = SIZE{0, 0};
    if (previous != nullptr) ::SelectObject(dc, previous);
    return size;
}

void LCTEXTELEMENT::Draw(HDC dc, const RECT& cell, COLORREF colorOverride, const CZelListCtrl* list) {
    if (!m_visible || dc == nullptr) return;
    // A colour override other than kNoColor wins over the element's own text colour.
    const COLORREF color = colorOverride != kNoColor ? colorOverride : m_textColor;
    POINT at{};
    if (HasGdiplusFont()) {
        GetPosition(&at, cell, GetSize(dc, list));
        if (DrawWide(dc, at.x, at.y, color) == Gdiplus::Ok) return;
        // A GDI+ font that cannot draw falls back to the plain text call.
    }
    HGDIOBJ previousFont = ::SelectObject(dc, m_font);
    const COLORREF previousColor = ::SetTextColor(dc, color);
    const COLORREF previousBk = ::SetBkColor(dc, m_bkColor);
    const int previousMode = ::SetBkMode(dc, m_bkMode);
    const int length = static_cast<int>(std::strlen(m_text));
    SIZE size{0, 0};
    ::GetTextExtentPoint32(dc, m_text, length, &size);
    GetPosition(&at, cell, size);
    ::TextOut(dc, at.x, at.y, m_text, length);
    ::SetBkMode(dc, previousMode);
    ::SetBkColor(dc, previousBk);
    ::SetTextColor(dc, previousColor);
    // The font, colours and mode are restored in reverse order, leaving the context as it was.
    if (previousFont != nullptr) ::SelectObject(dc, previousFont);
}

void LCTEXTELEMENT::Assign(const LCELEMENT& other) {
    LCELEMENT::Assign(other);
    const auto* same = dynamic_cast<const LCTEXTELEMENT*>(&other);
    if (same == nullptr || same == this) return;
    // The whole buffer is copied, terminator included.
    std::memcpy(m_text, same->m_text, sizeof(m_text));
    CZelDrawText::operator=(*same);
    m_textColor = same->m_textColor;
    m_bkColor = same->m_bkColor;
    m_bkMode = same->m_bkMode;
    m_highlightTextColor = same->m_highlightTextColor;
    // SetFont takes this element's own font reference from the cache instead of copying the other
    // element's handle.
    SetFont(same->m_logFont);
}
