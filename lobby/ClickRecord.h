// The clicks of one channel: who clicked where, and how often each click
// code was clicked. Counter i holds the clicks of code i; counter 0 and the
// codes no handler records stay 0.
#pragma once

#include <array>

#include "platform/WinTypes.h"

struct ClickRecord {
    static constexpr int kCodeCount = 81;  // codes 0 to 80
    static constexpr LONG kMaxClicks = 999;

    ULONG serverSerial = 0;   // "SSN" at the channel's first click
    ULONG userSerial = 0;     // "USN" at the channel's first click
    ULONG channelSerial = 0;  // "CSN": the key of the record
    LONG level = 0;           // the user's level at the first click (not uploaded)
    std::array<LONG, kCodeCount> counters{};

    // Keeps every counter within 0..kMaxClicks.
    void Clamp() {
        for (LONG& counter : counters) counter = counter < 0 ? 0 : counter > kMaxClicks ? kMaxClicks : counter;
    }
};
