/*
 * Implements the address-only web frame. The address lives as the window text, set at creation or
 * by Navigate, and each WM_SETTEXT invalidates the window so the bar repaints with the new
 * address.
 */
#include "controls/CZelWebFrame.h"

#include <algorithm>

#include "controls/CZelPaint.h"
#include "platform/WinGdi.h"

IMPLEMENT_DYNAMIC(CZelWebFrame, CZelControlWnd)

BOOL CZelWebFrame::Create(LPCSTR address, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id, address);
}

void CZelWebFrame::Navigate(LPCSTR address) {
    if (m_hWnd != nullptr) SetWindowText(address == nullptr ? "" : address);
}

CString CZelWebFrame::GetLocationURL() const {
    CString address;
    if (m_hWnd != nullptr) GetWindowText(address);
    return address;
}

RECT CZelWebFrame::GetBarRect(const RECT& client, int lineHeight) {
    const RECT inner = CZelPaint::Deflate(client, 1);
    // The bar is lineHeight + 2 * kBarPadding high, capped at the frame's inner bottom: a 16-pixel
    // line gives a 20-pixel bar.
    return RECT{inner.left, inner.top, inner.right, std::min(inner.bottom, inner.top + lineHeight + 2 * kBarPadding)};
}

LRESULT CZelWebFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT) Invalidate();
    return result;
}

void CZelWebFrame::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, kPage);
    CZelPaint::Frame(dc, client, kFrame);
    const RECT bar = GetBarRect(client, CZelPaint::LineHeight(dc));
    CZelPaint::Fill(dc, bar, kBar);
    const RECT inner = CZelPaint::Deflate(client, 1);
    // The separator is drawn only when the bar leaves room below it, in the first row of the page
    // area.
    if (bar.bottom < inner.bottom) CZelPaint::Fill(dc, RECT{bar.left, bar.bottom, bar.right, bar.bottom + 1}, kFrame);
    const RECT text{bar.left + kTextIndent, bar.top + kBarPadding, bar.right - kTextIndent, bar.bottom - kBarPadding};
    // Long addresses end in an ellipsis inside the indented bar.
    CZelPaint::Text(dc, GetLocationURL(), text, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP | DT_END_ELLIPSIS);
}
