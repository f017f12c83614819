// Rendered glyphs of one font face, kept by pixel size and code point so
// that text drawn again (a list repainting its rows) is not rendered again.
// Not locked: the font engine that owns it serialises every use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// One glyph's anti-aliased coverage (0 to 255 a pixel), placed relative to
// the pen position on the baseline: its top-left pixel lies `left` pixels
// right of the pen and `top` pixels above the baseline.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Bytes from one row to the next: a multiple of four, as pixman wants.
    int stride = 0;
    std::vector<std::uint32_t> rows;  // stride * height bytes of coverage

    std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(rows.data()); }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(rows.data()); }
    std::uint8_t Coverage(int x, int y) const { return Bytes()[static_cast<std::size_t>(y) * stride + x]; }
};

class GlyphCache {
public:
    // Past this many bytes of coverage the cache starts afresh.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // Null when the glyph has not been rendered at that size.
    std::shared_ptr<const GlyphBitmap> Find(long long pixelsPerEm, unsigned codePoint) const;
    void Add(long long pixelsPerEm, unsigned codePoint, std::shared_ptr<const GlyphBitmap> glyph);
    std::size_t Count() const { return m_glyphs.size(); }

private:
    static std::uint64_t Key(long long pixelsPerEm, unsigned codePoint) {
        return (static_cast<std::uint64_t>(pixelsPerEm) << 32) | codePoint;
    }

    std::unordered_map<std::uint64_t, std::shared_ptr<const GlyphBitmap>> m_glyphs;
    std::size_t m_bytes = 0;
};
