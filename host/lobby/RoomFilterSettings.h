// Which rooms the host's room list hides. All off: every room is listed.
#pragma once

#include "lobby/RoomRecord.h"

struct RoomFilterSettings {
    bool hideFull = false;    // as many players as seats
    bool hideLocked = false;  // a lock text is set
    bool hideClosed = false;  // state 3 or a state outside 0 to 3

    bool Hides(const RoomRecord& room) const {
        bool full = room.maxUsers != 0x7FFFFFFF && room.currentUsers >= room.maxUsers;
        bool closed = room.state < 0 || room.state > 2;
        return (hideFull && full) || (hideLocked && !room.lockText.IsEmpty()) || (hideClosed && closed);
    }
};
