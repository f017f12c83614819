/*
 * Paints the plain control faces with GDI solid brushes. Fill and Frame each create a brush per
 * call and delete it afterwards. Every other shape is built from Fill rectangles, with discs and
 * the arrow drawn as row spans, so no pen or brush stays selected in the context. CheckBox and
 * RadioBox draw fill, frame and then mark, so the mark lands on top. Text saves and restores the
 * background mode and text colour around DrawText.
 */
#include "controls/CZelFacePainter.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills a run of pixels [left, right) on row y.
void Span(HDC dc, int left, int right, int y, COLORREF color) {
    // A one-row rectangle. Fill ignores it when right <= left, so an empty span draws nothing.
    CZelFacePainter::Fill(dc, RECT{left, y, right, y + 1}, color);
}

// A disc of `diameter` pixels with its box at (x, y), as spans of rows: a
// pixel is in when its centre lies within the radius.
void Disc(HDC dc, int x, int y, int diameter, COLORREF color) {
    // Each row is sampled at its pixel centres. For diameter 13 the radius is 6.5; row 0 gives dy
    // = -6 and half = sqrt(42.25 - 36) = 2.5, so the span is lround(4.0) to lround(9.0), pixels 4
    // to 8.
    const double radius = diameter / 2.0;
    for (int row = 0; row < diameter; ++row) {
        const double dy = row + 0.5 - radius;
        const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
        const int left = static_cast<int>(std::lround(radius - half));
        const int right = static_cast<int>(std::lround(radius + half));
        // Rows whose span rounds to nothing are skipped.
        if (right > left) Span(dc, x + left, x + right, y + row, color);
    }
}

}  // namespace

void CZelFacePainter::Fill(HDC dc, const RECT& rect, COLORREF color) {
    // A null context or an empty or inverted rectangle is ignored, so callers can pass computed
    // rectangles as they come.
    if (dc == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return;
    HBRUSH brush = CreateSolidBrush(color);
    if (brush == nullptr) return;
    FillRect(dc, &rect, brush);
    // FillRect takes the brush handle without selecting it into the context, so it can be deleted
    // at once.
    DeleteObject(brush);
}

void CZelFacePainter::Frame(HDC dc, const RECT& rect, COLORREF color) {
    if (dc == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return;
    HBRUSH brush = CreateSolidBrush(color);
    if (brush == nullptr) return;
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

void CZelFacePainter::Edge3D(HDC dc, const RECT& rect, bool sunken) {
    // Below 4 pixels the two rings on opposite sides would overlap, so only the face is filled.
    if (rect.right - rect.left < 4 || rect.bottom - rect.top < 4) {
        Fill(dc, rect, kFace);
        return;
    }
    Fill(dc, rect, kFace);
    // Sunken swaps the colours within each ring. Raised gives light then face on the top and left,
    // and dark shadow then shadow on the bottom and right.
    const COLORREF outerLit = sunken ? kDarkShadow : kLight;
    const COLORREF outerDark = sunken ? kLight : kDarkShadow;
    const COLORREF innerLit = sunken ? kShadow : kFace;
    const COLORREF innerDark = sunken ? kFace : kShadow;
    const LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // Outer ring: top and left lit, bottom and right dark.
    Fill(dc, RECT{l, t, r - 1, t + 1}, outerLit);
    // Top and left stop one pixel short of the far end, so the dark bottom and right sides own the
    // corners they share.
    Fill(dc, RECT{l, t, l + 1, b - 1}, outerLit);
    Fill(dc, RECT{l, b - 1, r, b}, outerDark);
    Fill(dc, RECT{r - 1, t, r, b}, outerDark);
    // Inner ring.
    Fill(dc, RECT{l + 1, t + 1, r - 2, t + 2}, innerLit);
    // The inner ring is inset by one pixel and follows the same corner rule.
    Fill(dc, RECT{l + 1, t + 1, l + 2, b - 2}, innerLit);
    Fill(dc, RECT{l + 1, b - 2, r - 1, b - 1}, innerDark);
    Fill(dc, RECT{r - 2, t + 1, r - 1, b - 1}, innerDark);
}

void CZelFacePainter::CheckBox(HDC dc, int x, int y, bool checked, bool enabled) {
    const RECT box{x, y, x + kBoxSize, y + kBoxSize};
    Fill(dc, box, enabled ? kWindow : kFace);
    Frame(dc, box, kFrame);
    if (!checked) return;
    const COLORREF mark = enabled ? kMark : kGrayText;
    // The tick: down from (3, 5) for three steps, then up to (9, 3), two
    // pixels thick.
    for (int step = 0; step < 3; ++step) Fill(dc, RECT{x + 3 + step, y + 5 + step, x + 4 + step, y + 7 + step}, mark);
    // The rising stroke is four 1-by-2 columns from x+6, each one pixel higher. It starts right
    // after the last column of the falling stroke at x+5.
    for (int step = 0; step < 4; ++step)
        Fill(dc, RECT{x + 6 + step, y + 6 - step, x + 7 + step, y + 8 - step}, mark);
}

void CZelFacePainter::RadioBox(HDC dc, int x, int y, bool checked, bool enabled) {
    // The marks are three nested discs. The kFrame disc comes first, then an inner disc two pixels
    // smaller that leaves a one-pixel ring. When checked, a 5-pixel dot (13 - 8) is added, inset
    // by 4.
    Disc(dc, x, y, kBoxSize, kFrame);
    Disc(dc, x + 1, y + 1, kBoxSize - 2, enabled ? kWindow : kFace);
    if (checked) Disc(dc, x + 4, y + 4, kBoxSize - 8, enabled ? kMark : kGrayText);
}

void CZelFacePainter::DownArrow(HDC dc, const RECT& rect, COLORREF color) {
    // x and y are the triangle's top left, 3 left of and 2 above the centre. Row r spans [x+r,
    // x+7-r), giving widths 7, 5, 3 and 1.
    const int x = static_cast<int>((rect.left + rect.right) / 2) - 3;
    const int y = static_cast<int>((rect.top + rect.bottom) / 2) - 2;
    for (int row = 0; row < 4; ++row) Span(dc, x + row, x + 7 - row, y + row, color);
}

void CZelFacePainter::Text(HDC dc, LPCSTR text, const RECT& rect, UINT format, COLORREF color) {
    if (dc == nullptr || text == nullptr || *text == '\0') return;
    // SetBkMode returns 0 when it fails, so the old mode is put back only when it was read.
    const int mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previous = SetTextColor(dc, color);
    // DrawText takes a non-const rectangle, so it gets a copy.
    RECT area = rect;
    DrawText(dc, text, -1, &area, format);
    SetTextColor(dc, previous);
    if (mode != 0) SetBkMode(dc, mode);
}
