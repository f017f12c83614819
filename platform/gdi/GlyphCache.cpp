/*
 * Keeps shared glyph bitmaps under one 64-bit key built from pixel size and code point, and
 * empties the whole map before an addition would push the byte count past kMaxBytes.
 */
#include "platform/gdi/GlyphCache.h"

#include <utility>

std::shared_ptr<const GlyphBitmap> GlyphCache::Find(long long pixelsPerEm, unsigned codePoint) const {
    auto found = m_glyphs.find(Key(pixelsPerEm, codePoint));
    return found == m_glyphs.end() ? nullptr : found->second;
}

void GlyphCache::Add(long long pixelsPerEm, unsigned codePoint, std::shared_ptr<const GlyphBitmap> glyph) {
    if (glyph == nullptr) return;
    const std::size_t bytes = glyph->rows.size() * sizeof(std::uint32_t) + sizeof(GlyphBitmap);
    // Glyphs already handed out stay alive with their users.
    if (m_bytes + bytes > kMaxBytes) {
        m_glyphs.clear();
        m_bytes = 0;
    }
    // A glyph already stored under that key stays in place, and the new one is neither kept nor
    // counted.
    if (m_glyphs.emplace(Key(pixelsPerEm, codePoint), std::move(glyph)).second) m_bytes += bytes;
}
