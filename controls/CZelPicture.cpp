/*
 * Animated picture control: the setters store the image, drawing mode and frame count, and
 * RestartAnimation rebuilds the timer whenever mode or count changes. Each tick runs OnTimer,
 * which advances the atomic frame index and invalidates the handle in m_redrawWindow. WindowProc
 * publishes that handle after a successful WM_CREATE and clears it before WM_DESTROY.
 * OnPaintControl draws the current frame's cell.
 */
#include "controls/CZelPicture.h"

#include "controls/CZelImagePainter.h"
#include "controls/CZelMMTimer.h"
#include "controls/CZelTRTimer.h"
#include "controls/CZelWMTimer.h"
#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelPicture, CZelControlWnd)

namespace {

// The driver of a drawing mode, ticking `callback`; null for an unknown mode.
std::unique_ptr<IZelTimer> MakeTimer(DWORD mode, IZelTimerCallback* callback) {
    switch (mode) {
        case DRAW_MODE_WMTIMER:
            return std::make_unique<CZelWMTimer>(callback);
        case DRAW_MODE_MMTIMER:
            return std::make_unique<CZelMMTimer>(callback);
        case DRAW_MODE_TRTIMER:
            return std::make_unique<CZelTRTimer>(callback);
        default:
            return nullptr;
    }
}

}  // namespace

// The timer goes first: its ticks call this object.
CZelPicture::~CZelPicture() { m_timer.reset(); }

BOOL CZelPicture::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

void CZelPicture::SetImage(LPCSTR name) {
    CString image(name);
    if (image == m_image) return;
    m_image = image;
    if (m_hWnd != nullptr) Invalidate();
}

void CZelPicture::SetDrawMode(DWORD mode) {
    m_drawMode = mode;
    RestartAnimation();
}

void CZelPicture::SetFrameCount(UINT count) {
    m_timer.reset();
    // Zero becomes 1 so the modulo in OnTimer never divides by zero.
    m_frameCount = count == 0 ? 1 : count;
    m_frame = 0;
    RestartAnimation();
}

void CZelPicture::RestartAnimation() {
    m_timer.reset();
    // With one frame no timer exists at all, so GetTimer answers null.
    if (m_frameCount <= 1) return;
    m_timer = MakeTimer(m_drawMode, this);
    // A timer that fails to start is dropped; an unknown mode already gave null.
    if (m_timer && !m_timer->Start(kAnimationInterval)) m_timer.reset();
}

int CZelPicture::OnTimer(IZelTimer* /*timer*/) {
    // With 3 frames the index runs 0, 1, 2, 0 and so on.
    m_frame = (m_frame.load() + 1) % m_frameCount;
    // The stored handle is used through the raw API, not Invalidate, because ticks may run on a
    // timer thread; FALSE leaves the background unerased.
    if (HWND window = m_redrawWindow.load()) ::InvalidateRect(window, nullptr, FALSE);
    return 1;
}

LRESULT CZelPicture::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Cleared before the base handles destruction, so a later tick finds no handle.
    if (message == WM_DESTROY) m_redrawWindow = nullptr;
    LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
    // A WM_CREATE result of -1 means creation failed, so no handle is published then.
    if (message == WM_CREATE && result != -1) m_redrawWindow = m_hWnd;
    return result;
}

void CZelPicture::OnClicked() {
    if (GetStyle() & SS_NOTIFY) NotifyParent(STN_CLICKED);
}

void CZelPicture::OnPaintControl(HDC dc, const RECT& client) {
    if (m_image.IsEmpty()) return;
    CZelImagePainter::DrawCell(dc, client.left, client.top, m_image, GetImageStyle(), m_frame.load());
}
