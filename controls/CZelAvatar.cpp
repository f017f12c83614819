/*
 * Keeps the path and decoded image set by SetImagePath and repaints when a window exists. Painting
 * fills and frames the box, then stretches the picture into the inner rectangle, drawing the
 * silhouette whenever the picture cannot be drawn.
 */
#include "controls/CZelAvatar.h"

#include <algorithm>
#include <cmath>

#include "controls/CZelImage.h"
#include "controls/CZelPaint.h"
#include "platform/WinGdi.h"
#include "platform/gdi/WinGdiRaster.h"

IMPLEMENT_DYNAMIC(CZelAvatar, CZelControlWnd)

CZelAvatar::CZelAvatar() = default;
CZelAvatar::~CZelAvatar() = default;

BOOL CZelAvatar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

bool CZelAvatar::SetImagePath(LPCSTR path) {
    m_path = path == nullptr ? "" : path;
    m_image.reset();
    if (!m_path.IsEmpty()) {
        m_image = std::make_unique<CZelImage>(m_path.str(), 0, 0, 0);
        // An image that fails to load is dropped, so HasPicture returns false and the silhouette
        // is shown.
        if (!m_image->LoadFile(m_path.str())) m_image.reset();
    }
    if (m_hWnd != nullptr) Invalidate();
    return m_image != nullptr;
}

bool CZelAvatar::HasPicture() const { return m_image != nullptr && m_image->GetImage() != nullptr; }

void CZelAvatar::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, kBackground);
    CZelPaint::Frame(dc, client, kFrame);
    const RECT inner = CZelPaint::Deflate(client, 1);
    // A box of 2 pixels or less has no inside, so only the frame is drawn.
    if (inner.right <= inner.left || inner.bottom <= inner.top) return;
    if (!PaintPicture(dc, inner)) PaintSilhouette(dc, inner);
}

bool CZelAvatar::PaintPicture(HDC dc, const RECT& inner) const {
    if (!HasPicture()) return false;
    // A new bitmap is made on every paint and deleted at the end of the method, on both the
    // success and failure paths.
    HBITMAP bitmap = m_image->GetBitmapHandle(kBackground);
    if (bitmap == nullptr) return false;
    BITMAP info{};
    HDC source = ::CreateCompatibleDC(dc);
    bool drawn = false;
    if (source != nullptr && ::GetBitmapInfo(bitmap, &info)) {
        HGDIOBJ previous = ::SelectObject(source, bitmap);
        drawn = ::StretchBlt(dc, inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top, source, 0, 0,
                             info.bmWidth, info.bmHeight, SRCCOPY) != FALSE;
        ::SelectObject(source, previous);
    }
    if (source != nullptr) ::DeleteDC(source);
    ::DeleteBitmap(bitmap);
    return drawn;
}

void CZelAvatar::PaintSilhouette(HDC dc, const RECT& inner) {
    const int width = inner.right - inner.left;
    const int height = inner.bottom - inner.top;
    const int cx = inner.left + width / 2;
    const int cy = inner.top + height * 3 / 8;
    // For example, a 100 x 80 inside gives radius 16, with the head centre 30 pixels below the
    // top.
    const int radius = std::min(width, height) / 5;
    for (int dy = -radius; dy <= radius; ++dy) {
        // This is the half-width of the circle on each scanline. With radius 10 and dy 6, half is
        // 8, so that line is 17 pixels wide.
        const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
        CZelPaint::Fill(dc, RECT{cx - half, cy + dy, cx + half + 1, cy + dy + 1}, kSilhouette);
    }
    const int shoulders = width * 3 / 10;
    CZelPaint::Fill(dc, RECT{cx - shoulders, inner.top + height * 5 / 8, cx + shoulders, inner.bottom}, kSilhouette);
}
