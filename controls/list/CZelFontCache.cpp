#include "controls/list/CZelFontCache.h"

#include <cstring>

namespace {

// Two logical fonts name the same font when every field up to the end of
// the face name's text is equal (bytes after the terminator do not count).
bool SameFont(const LOGFONT& a, const LOGFONT& b) {
    if (std::memcmp(&a, &b, offsetof(LOGFONT, lfFaceName)) != 0) return false;
    return std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace

CZelFontCache& CZelFontCache::Get() {
    static CZelFontCache cache;
    return cache;
}

HFONT CZelFontCache::Acquire(const LOGFONT& logFont) {
    for (Entry& entry : m_entries) {
        if (!SameFont(entry.logFont, logFont)) continue;
        ++entry.uses;
        return entry.font;
    }
    LOGFONT copy = logFont;
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';
    HFONT font = ::CreateFontIndirect(&copy);
    if (font == nullptr) return nullptr;
    m_entries.push_back(Entry{copy, font, 1});
    return font;
}

BOOL CZelFontCache::Release(HFONT font) {
    if (font == nullptr) return FALSE;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->font != font) continue;
        if (--it->uses == 0) {
            ::DeleteObject(it->font);
            m_entries.erase(it);
        }
        return TRUE;
    }
    return FALSE;
}

int CZelFontCache::GetUseCount(HFONT font) const {
    for (const Entry& entry : m_entries)
        if (entry.font == font) return entry.uses;
    return 0;
}

LOGFONT CZelFontCache::DefaultLogFont() {
    LOGFONT logFont{};
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_NORMAL;
    std::strcpy(logFont.lfFaceName, "\xB5\xB8\xBF\xF2");  // "Dotum", code page 949
    return logFont;
}
