#include "platform/gdi/SourceTile.h"

#include "platform/gdi/PixmanImage.h"

namespace {

// The source pixel that destination pixel `i` samples: the pixel under
// (i + 0.5) * sourceSize / destSize, a centre that falls on an edge taking
// the pixel before it, as pixman's nearest filter does.
long long Sampled(long long start, long long sourceSize, long long destSize, long long i) {
    const long long scaled = (2 * i + 1) * sourceSize;
    const long long ceiling = (scaled + 2 * destSize - 1) / (2 * destSize);
    return start + ceiling - 1;
}

}  // namespace

void SourceTile::AxisRange(long long start, long long sourceSize, long long destSize, long long limit, LONG* low,
                           LONG* high) {
    // The samples grow with i: search the first pixel at or past 0 and the
    // first past the source's end.
    auto firstAtLeast = [&](long long bound) {
        long long lo = 0, hi = destSize;
        while (lo < hi) {
            const long long mid = lo + (hi - lo) / 2;
            if (Sampled(start, sourceSize, destSize, mid) >= bound)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    *low = static_cast<LONG>(firstAtLeast(0));
    *high = static_cast<LONG>(firstAtLeast(limit));
}

RECT SourceTile::Covered(int width, int height) const {
    RECT covered{};
    AxisRange(m_sx, m_sw, m_dw, width, &covered.left, &covered.right);
    AxisRange(m_sy, m_sh, m_dh, height, &covered.top, &covered.bottom);
    return covered;
}

void SourceTile::Sample(BitmapSurface& source, const RECT& part) {
    m_part = part;
    m_width = static_cast<int>(part.right - part.left);
    const int height = static_cast<int>(part.bottom - part.top);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(height), 0u);
    if (m_width <= 0 || height <= 0) return;
    PixmanImage from(PIXMAN_a8r8g8b8, source.Width(), source.Height(), source.Row0(), source.Stride());
    PixmanImage to(PIXMAN_a8r8g8b8, m_width, height, m_pixels.data(), m_width * 4);
    if (!from || !to) return;
    // Samples past the edges repeat the edge pixel; Covered keeps blits from
    // reaching them.
    pixman_image_set_repeat(from.Get(), PIXMAN_REPEAT_PAD);
    pixman_image_set_filter(from.Get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    if (m_sw == m_dw && m_sh == m_dh) {
        pixman_image_composite32(PIXMAN_OP_SRC, from.Get(), nullptr, to.Get(), m_sx + part.left, m_sy + part.top, 0,
                                 0, 0, 0, m_width, height);
        return;
    }
    pixman_transform_t transform;
    pixman_transform_init_identity(&transform);
    transform.matrix[0][0] = pixman_double_to_fixed(static_cast<double>(m_sw) / m_dw);
    transform.matrix[0][2] = pixman_int_to_fixed(m_sx);
    transform.matrix[1][1] = pixman_double_to_fixed(static_cast<double>(m_sh) / m_dh);
    transform.matrix[1][2] = pixman_int_to_fixed(m_sy);
    pixman_image_set_transform(from.Get(), &transform);
    pixman_image_composite32(PIXMAN_OP_SRC, from.Get(), nullptr, to.Get(), part.left, part.top, 0, 0, 0, 0, m_width,
                             height);
}
