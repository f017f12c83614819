// The module's font cache: one font object per distinct logical font,
// shared by every user and counted. Acquire hands out the shared font (made
// on first use), Release gives one use back; the last release deletes it.
// User-interface thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/WinGdi.h"

class CZelFontCache {
public:
    // The cache of this binary.
    static CZelFontCache& Get();

    // The shared font for `logFont` (one more use), null when it cannot be
    // made.
    HFONT Acquire(const LOGFONT& logFont);
    // One use of a font from Acquire less; FALSE for a font the cache did
    // not hand out (nothing happens then).
    BOOL Release(HFONT font);
    // Uses of a font (0 when the cache does not hold it).
    int GetUseCount(HFONT font) const;
    int GetFontCount() const { return static_cast<int>(m_entries.size()); }

    // The default font of list cells: height -12, weight 400, the face
    // "Dotum" in its Korean name.
    static LOGFONT DefaultLogFont();

private:
    struct Entry {
        LOGFONT logFont;
        HFONT font;
        int uses;
    };
    std::vector<Entry> m_entries;
};
