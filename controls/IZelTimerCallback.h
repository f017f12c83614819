// Whoever a timer ticks: a control that animates.
#pragma once

class IZelTimer;

class IZelTimerCallback {
public:
    virtual ~IZelTimerCallback() = default;
    // One tick of `timer`. Non-zero keeps the timer running, zero stops it.
    // May run outside the user-interface thread (multimedia and thread
    // timers).
    virtual int OnTimer(IZelTimer* timer) = 0;
};
