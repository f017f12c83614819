/*
 * Read-only multi-line text view kept as a vector of lines. Appends and WM_SETTEXT split text with
 * SplitLines, TrimToLimit drops the oldest lines past kMaxLines, and ScrollToEnd brings the last
 * line into view. SetFirstVisibleLine is the one place that clamps m_first, updates the optional
 * child scroll bar and repaints. WindowProc calls it again after font, size and scroll-bar
 * changes, since each alters how many lines fit. The child bar's WM_VSCROLL arrives here and is
 * handled by OnVScroll.
 */
#include "controls/CZelRichEdit.h"

#include <algorithm>
#include <string>

#include "controls/CZelPaint.h"
#include "platform/WinGdi.h"
#include "platform/WinUserControls.h"

IMPLEMENT_DYNAMIC(CZelRichEdit, CZelControlWnd)

BOOL CZelRichEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // Multiline and read-only are forced whatever style the caller passes.
    return CreateControl(0, style | ES_MULTILINE | ES_READONLY, rect, parent, id);
}

std::vector<CString> CZelRichEdit::SplitLines(const char* text) {
    std::vector<CString> lines;
    std::string line;
    // A null text splits like "", giving one empty line; "a\r\nb\n" gives "a", "b" and "".
    for (const char* at = text == nullptr ? "" : text;; ++at) {
        if (*at == '\0' || *at == '\n' || *at == '\r') {
            lines.emplace_back(line.c_str());
            line.clear();
            if (*at == '\0') break;
            // "\r\n" counts as one break, while "\n\r" counts as two.
            if (*at == '\r' && at[1] == '\n') ++at;
        } else {
            line += *at;
        }
    }
    return lines;
}

void CZelRichEdit::AppendLine(LPCSTR text) {
    for (CString& line : SplitLines(text)) m_lines.push_back(std::move(line));
    TrimToLimit();
    ScrollToEnd();
}

void CZelRichEdit::AppendText(LPCSTR text) {
    std::vector<CString> pieces = SplitLines(text);
    auto next = pieces.begin();
    if (!m_lines.empty()) {
        // SplitLines always gives at least one piece, so *next exists; with no lines yet, the
        // first piece becomes the first line.
        m_lines.back() += *next;
        ++next;
    }
    for (; next != pieces.end(); ++next) m_lines.push_back(std::move(*next));
    TrimToLimit();
    ScrollToEnd();
}

void CZelRichEdit::Clear() {
    m_lines.clear();
    SetFirstVisibleLine(0);
}

void CZelRichEdit::TrimToLimit() {
    if (m_lines.size() <= kMaxLines) return;
    const size_t drop = m_lines.size() - kMaxLines;
    // With 1003 lines the first 3 go.
    m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<std::ptrdiff_t>(drop));
}

int CZelRichEdit::GetLineHeight() const {
    if (m_lineHeight > 0) return m_lineHeight;
    // Before the font is measured the height is read from the window, or is 1 without one, so
    // divisions by it never see zero.
    return m_hWnd != nullptr ? CZelPaint::LineHeight(m_hWnd, GetFont()) : 1;
}

RECT CZelRichEdit::GetTextArea() const {
    RECT area{};
    if (m_hWnd == nullptr) return area;
    GetClientRect(&area);
    // The scroll bar's strip at the right is left out, never leaving a negative width.
    if (m_scrollBar.m_hWnd != nullptr) area.right = std::max(area.left, area.right - kScrollWidth);
    return area;
}

int CZelRichEdit::GetVisibleLineCount() const {
    const RECT area = GetTextArea();
    // A 200-pixel area with 16-pixel lines fits 12.
    return std::max(1, static_cast<int>(area.bottom - area.top) / GetLineHeight());
}

void CZelRichEdit::SetFirstVisibleLine(int line) {
    // 50 lines with 12 visible allow 0 to 38; with fewer lines than fit, only 0.
    const int last = std::max(0, static_cast<int>(m_lines.size()) - GetVisibleLineCount());
    m_first = std::clamp(line, 0, last);
    UpdateScrollBar();
    if (m_hWnd != nullptr) Invalidate();
}

// Asks for a line past the end and lets the clamp settle on the last full page.
void CZelRichEdit::ScrollToEnd() { SetFirstVisibleLine(static_cast<int>(m_lines.size())); }

void CZelRichEdit::SetLineFormat(UINT format) {
    // Only the alignment bits are kept, since painting adds its own single-line flags.
    m_lineFormat = format & (DT_CENTER | DT_RIGHT);
    if (m_hWnd != nullptr) Invalidate();
}

void CZelRichEdit::ShowScrollBar(bool show) {
    // Does nothing without a window, or when the bar is already in the asked state.
    if (m_hWnd == nullptr || show == (m_scrollBar.m_hWnd != nullptr)) return;
    if (show) {
        if (!m_scrollBar.Create(WS_VISIBLE | SBS_VERT, RECT{0, 0, 0, 0}, this, 0)) return;
        PlaceScrollBar();
    } else {
        m_scrollBar.DestroyWindow();
    }
    // The text area's width changed, so the clamp and the bar's range are redone.
    SetFirstVisibleLine(m_first);
}

void CZelRichEdit::PlaceScrollBar() {
    if (m_scrollBar.m_hWnd == nullptr) return;
    RECT client{};
    GetClientRect(&client);
    const int left = std::max<int>(client.left, client.right - kScrollWidth);
    m_scrollBar.SetWindowPos(nullptr, left, client.top, client.right - left, client.bottom - client.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZelRichEdit::UpdateScrollBar() {
    if (m_scrollBar.m_hWnd == nullptr) return;
    const int count = static_cast<int>(m_lines.size());
    // Range 0..count-1 with a page of the visible count makes the bar's largest position equal the
    // last first line: 50 lines and a page of 12 give positions 0 to 38.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, count - 1),
                    static_cast<UINT>(GetVisibleLineCount()), m_first, 0};
    m_scrollBar.SendMessage(SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
}

void CZelRichEdit::OnVScroll(WORD code, int thumb) {
    const int page = GetVisibleLineCount();
    switch (code) {
        case SB_LINEUP:
            SetFirstVisibleLine(m_first - 1);
            break;
        case SB_LINEDOWN:
            SetFirstVisibleLine(m_first + 1);
            break;
        case SB_PAGEUP:
            SetFirstVisibleLine(m_first - page);
            break;
        case SB_PAGEDOWN:
            SetFirstVisibleLine(m_first + page);
            break;
        case SB_TOP:
            SetFirstVisibleLine(0);
            break;
        case SB_BOTTOM:
            ScrollToEnd();
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            SetFirstVisibleLine(thumb);
            break;
        default:
            break;
    }
}

LRESULT CZelRichEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            m_lines.clear();
            const char* text = reinterpret_cast<const char*>(lParam);
            // Empty text leaves no lines at all, unlike SplitLines, which would give one empty
            // line.
            if (text != nullptr && *text != '\0') m_lines = SplitLines(text);
            TrimToLimit();
            ScrollToEnd();
            return result;
        }
        case EM_REPLACESEL:
            AppendText(reinterpret_cast<const char*>(lParam));
            return 0;
        case EM_GETLINECOUNT:
            // An empty view still reports one line.
            return std::max<LRESULT>(1, static_cast<LRESULT>(m_lines.size()));
        case EM_GETFIRSTVISIBLELINE:
            return m_first;
        case EM_LINESCROLL:
            SetFirstVisibleLine(m_first + static_cast<int>(lParam));
            return TRUE;
        case WM_VSCROLL:
            // The thumb position is the signed high word.
            OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return 0;
        case WM_SETFONT: {
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            // Measured once here and cached for painting and line counts.
            m_lineHeight = CZelPaint::LineHeight(m_hWnd, GetFont());
            SetFirstVisibleLine(m_first);
            return result;
        }
        case WM_SIZE: {
            LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
            PlaceScrollBar();
            // A new height changes how many lines fit, so the first line is clamped again.
            SetFirstVisibleLine(m_first);
            return result;
        }
        default:
            return CZelControlWnd::WindowProc(message, wParam, lParam);
    }
}

void CZelRichEdit::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, kBackground);
    const RECT area = GetTextArea();
    const int height = GetLineHeight();
    for (size_t i = static_cast<size_t>(m_first); i < m_lines.size(); ++i) {
        const LONG top = area.top + static_cast<LONG>(i - static_cast<size_t>(m_first)) * height;
        // A line that starts inside the area is drawn even when the bottom cuts it off.
        if (top >= area.bottom) break;
        const RECT line{area.left + kIndent, top, area.right - kIndent, top + height};
        CZelPaint::Text(dc, m_lines[i], line, DT_SINGLELINE | DT_NOPREFIX | DT_TOP | m_lineFormat);
    }
}
