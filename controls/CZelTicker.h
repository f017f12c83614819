// Drawn ticker: its messages one after another, each scrolling across the
// control in the ticker's direction (TICKER_TYPE_*), moved kStep pixels on
// every tick of a thread timer (CZelTRTimer, kTickInterval ms) that runs
// while the window exists and has a message.
//
// A message enters at one edge and scrolls until it has left by the other
// (right to left: from x = width until x + text width <= 0; left to right:
// from x = -text width until x >= width; top to bottom and bottom to top
// likewise with the line height). Each message has a timeout in ms: once
// that much ticker time (ticks * kTickInterval) has passed since the
// message came up, the next message follows at the end of the current pass;
// INFINITE keeps the message. Without a direction (TICKER_TYPE_NONE) the
// message stands at the left edge and the next follows as soon as its
// timeout has passed. Horizontal text is centred vertically.
//
// Ticks run on the timer thread: they change the scroll state under a lock
// and invalidate the window; painting reads the same state under the lock.
#pragma once

#include <memory>
#include <mutex>
#include <vector>
#include <atomic>

#include "controls/CZelControlWnd.h"
#include "controls/IZelTimerCallback.h"
#include "platform/CString.h"

class CZelTRTimer;

constexpr DWORD TICKER_TYPE_NONE = 0;
constexpr DWORD TICKER_TYPE_LEFT2RIGHT = 1;
constexpr DWORD TICKER_TYPE_RIGHT2LEFT = 2;
constexpr DWORD TICKER_TYPE_TOP2BOTTOM = 3;
constexpr DWORD TICKER_TYPE_BOTTOM2TOP = 4;

class CZelTicker : public CZelControlWnd, public IZelTimerCallback {
    DECLARE_DYNAMIC(CZelTicker)
public:
    static constexpr UINT kTickInterval = 30;
    static constexpr int kStep = 1;
    static constexpr DWORD kInfinite = 0xFFFFFFFF;
    static constexpr COLORREF kBackground = RGB(0xFF, 0xFF, 0xFF);

    CZelTicker();
    ~CZelTicker() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // TICKER_TYPE_*; an unknown value does not move. Starts over.
    void SetDirection(DWORD direction);
    DWORD GetDirection() const;
    // Adds a message shown for `timeout` ms (kInfinite: for good).
    void AddMessage(LPCSTR text, DWORD timeout);
    void ClearMessages();
    size_t GetMessageCount() const;
    CString GetMessageText(size_t index) const;
    // The measured text of a message (width, line height).
    SIZE GetMessageSize(size_t index) const;

    // Back to the first message at its entry position.
    void Reset();
    // Starts or stops the thread timer (started by itself once the window
    // has a message; stopped when the window goes).
    void Start();
    void Stop();
    bool IsRunning() const;

    size_t GetCurrentIndex() const;
    // The current message's left edge (horizontal) or top edge (vertical)
    // in client coordinates.
    int GetOffset() const;

    // One step of the animation; keeps the timer running.
    int OnTimer(IZelTimer* timer) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LPCSTR GetControlClassName() const override { return "ZelTicker"; }
    void OnPaintControl(HDC dc, const RECT& client) override;

private:
    struct Message {
        CString text;
        DWORD timeout;
        SIZE size;
    };
    bool IsVertical() const;
    // Entry offset of the current message. Caller holds m_mutex.
    int EntryOffset() const;
    // Whether the current message has left the control. Caller holds m_mutex.
    bool PassEnded() const;
    void Measure();
    void RememberClientSize();

    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
    DWORD m_direction = TICKER_TYPE_RIGHT2LEFT;
    size_t m_index = 0;
    int m_offset = 0;
    unsigned long long m_elapsed = 0;  // ms of the current message
    SIZE m_client{};
    // The window ticks repaint: set once it exists, cleared when it goes.
    std::atomic<HWND> m_redrawWindow{nullptr};
    std::unique_ptr<CZelTRTimer> m_timer;
};
