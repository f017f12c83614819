/*
 * Scrolling message ticker. The CZelTRTimer calls OnTimer on its worker thread, which moves the
 * current message by kStep each tick. When a pass ends, the message either enters again or gives
 * way to the next one, and OnTimer asks the window to repaint. OnPaintControl draws from the same
 * state on the window's thread, and m_mutex guards everything both threads share.
 */
#include "controls/CZelTicker.h"

#include "controls/CZelPaint.h"
#include "controls/CZelTRTimer.h"
#include "platform/WinGdi.h"

IMPLEMENT_DYNAMIC(CZelTicker, CZelControlWnd)

CZelTicker::CZelTicker() : m_timer(std::make_unique<CZelTRTimer>(this)) {}

// The timer goes first: its ticks call this object.
CZelTicker::~CZelTicker() { m_timer.reset(); }

BOOL CZelTicker::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(0, style, rect, parent, id);
}

void CZelTicker::SetDirection(DWORD direction) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_direction = direction;
    }
    Reset();
}

DWORD CZelTicker::GetDirection() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_direction;
}

void CZelTicker::AddMessage(LPCSTR text, DWORD timeout) {
    // Without a window the size stays zero until WM_CREATE measures every message.
    Message message{CString(text == nullptr ? "" : text), timeout, SIZE{}};
    if (m_hWnd != nullptr) {
        message.size = CZelPaint::MeasureText(m_hWnd, GetFont(), message.text);
        message.size.cy = CZelPaint::LineHeight(m_hWnd, GetFont());
    }
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(message);
        first = m_messages.size() == 1;
    }
    // Only the first message resets the pass; later ones queue up without disturbing the one on
    // show.
    if (first) Reset();
    if (m_hWnd != nullptr) Start();
}

void CZelTicker::ClearMessages() {
    Stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.clear();
    }
    Reset();
}

size_t CZelTicker::GetMessageCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

CString CZelTicker::GetMessageText(size_t index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_messages.size() ? m_messages[index].text : CString();
}

SIZE CZelTicker::GetMessageSize(size_t index) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_messages.size() ? m_messages[index].size : SIZE{};
}

void CZelTicker::Reset() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_index = 0;
        m_elapsed = 0;
        m_offset = EntryOffset();
    }
    if (m_hWnd != nullptr) Invalidate();
}

void CZelTicker::Start() {
    // A running timer is left alone, because its Start would stop the run and begin a new one.
    if (!m_timer || m_hWnd == nullptr || GetMessageCount() == 0 || m_timer->IsRunning()) return;
    m_timer->Start(kTickInterval);
}

// The timer is gone only while the object is destroyed.
void CZelTicker::Stop() {
    if (m_timer) m_timer->Stop();
}

bool CZelTicker::IsRunning() const { return m_timer && m_timer->IsRunning() != FALSE; }

size_t CZelTicker::GetCurrentIndex() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_index;
}

int CZelTicker::GetOffset() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_offset;
}

bool CZelTicker::IsVertical() const {
    return m_direction == TICKER_TYPE_TOP2BOTTOM || m_direction == TICKER_TYPE_BOTTOM2TOP;
}

// Where a pass starts, just outside the edge the message enters from. With a client 200 wide, an
// 80-wide message starts at -80 from the left or at 200 from the right. The caller holds m_mutex.
int CZelTicker::EntryOffset() const {
    if (m_index >= m_messages.size()) return 0;
    const SIZE size = m_messages[m_index].size;
    switch (m_direction) {
        case TICKER_TYPE_LEFT2RIGHT:
            return -size.cx;
        case TICKER_TYPE_RIGHT2LEFT:
            return m_client.cx;
        case TICKER_TYPE_TOP2BOTTOM:
            return -size.cy;
        case TICKER_TYPE_BOTTOM2TOP:
            return m_client.cy;
        default:
            return 0;
    }
}

// True once the message has fully left through the opposite edge. Moving leftwards, an 80-wide
// message ends its pass at offset -80 or less. The caller holds m_mutex, and m_index must be
// valid.
bool CZelTicker::PassEnded() const {
    const SIZE size = m_messages[m_index].size;
    switch (m_direction) {
        case TICKER_TYPE_LEFT2RIGHT:
            return m_offset >= m_client.cx;
        case TICKER_TYPE_RIGHT2LEFT:
            return m_offset + size.cx <= 0;
        case TICKER_TYPE_TOP2BOTTOM:
            return m_offset >= m_client.cy;
        case TICKER_TYPE_BOTTOM2TOP:
            return m_offset + size.cy <= 0;
        default:
            return true;
    }
}

int CZelTicker::OnTimer(IZelTimer* /*timer*/) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) return 1;
        m_elapsed += kTickInterval;
        if (m_direction == TICKER_TYPE_LEFT2RIGHT || m_direction == TICKER_TYPE_TOP2BOTTOM) m_offset += kStep;
        if (m_direction == TICKER_TYPE_RIGHT2LEFT || m_direction == TICKER_TYPE_BOTTOM2TOP) m_offset -= kStep;
        if (PassEnded()) {
            const DWORD timeout = m_messages[m_index].timeout;
            // Until its timeout has run out, a message starts pass after pass, and with kInfinite
            // it never gives way. m_elapsed adds up kTickInterval per tick, not measured time.
            if (timeout != kInfinite && m_elapsed >= timeout) {
                m_index = (m_index + 1) % m_messages.size();
                m_elapsed = 0;
            }
            m_offset = EntryOffset();
        }
    }
    // This only asks for a repaint, which happens on the window's thread. After WM_DESTROY clears
    // the handle, ticks ask for none.
    if (HWND window = m_redrawWindow.load()) ::InvalidateRect(window, nullptr, FALSE);
    return 1;
}

void CZelTicker::Measure() {
    std::vector<SIZE> sizes;
    // Texts are read and measured outside the lock, since GetMessageCount and GetMessageText take
    // it themselves. The write-back stops at the shorter list in case the messages changed
    // meanwhile.
    for (size_t i = 0; i < GetMessageCount(); ++i) {
        SIZE size = CZelPaint::MeasureText(m_hWnd, GetFont(), GetMessageText(i));
        size.cy = CZelPaint::LineHeight(m_hWnd, GetFont());
        sizes.push_back(size);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < sizes.size() && i < m_messages.size(); ++i) m_messages[i].size = sizes[i];
}

void CZelTicker::RememberClientSize() {
    RECT client{};
    GetClientRect(&client);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_client = SIZE{client.right - client.left, client.bottom - client.top};
}

LRESULT CZelTicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        // The redraw handle is dropped and the timer stopped before the base handler processes
        // WM_DESTROY.
        m_redrawWindow = nullptr;
        Stop();
    }
    const LRESULT result = CZelControlWnd::WindowProc(message, wParam, lParam);
    switch (message) {
        case WM_CREATE:
            if (result == -1) break;
            m_redrawWindow = m_hWnd;
            RememberClientSize();
            Measure();
            Reset();
            Start();
            break;
        case WM_SIZE:
            RememberClientSize();
            break;
        case WM_SETFONT:
            Measure();
            break;
        default:
            break;
    }
    return result;
}

void CZelTicker::OnPaintControl(HDC dc, const RECT& client) {
    CZelPaint::Fill(dc, client, kBackground);
    CString text;
    RECT place{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_index >= m_messages.size()) return;
        const Message& shown = m_messages[m_index];
        text = shown.text;
        // A vertical ticker runs the message at the left edge, moved down by the offset. A
        // horizontal one centres it vertically and moves it right by the offset.
        if (IsVertical())
            place = RECT{client.left, client.top + m_offset, client.left + shown.size.cx, client.top + m_offset + shown.size.cy};
        else {
            const LONG top = client.top + (client.bottom - client.top - shown.size.cy) / 2;
            place = RECT{client.left + m_offset, top, client.left + m_offset + shown.size.cx, top + shown.size.cy};
        }
    }
    CZelPaint::Text(dc, text, place, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP | DT_NOCLIP);
}
