// The host's notification of a click on a row of one of its lists (the room
// list, the channel list), as the click handlers receive it: the input's
// child "lparam" holds the address of a ListRowNotification.
//
// The host was built for a 32-bit platform, where the module reads three
// 32-bit words: the word at byte offset 40 of the notification (the row
// object), the fourth word of the row object (the record shown in the row)
// and the eleventh word of that record (its kind). On this platform the
// same records are laid out with pointer-sized fields wherever a field holds
// an address, so the module reads named fields instead of byte offsets:
//
//   32-bit word                      | here
//   notification bytes 0..11         | head (NMHDR: window, control id, code)
//   notification bytes 12..39        | item .. actionY, seven 32-bit fields
//   notification bytes 40..43        | row (pointer)
//   row object words 0..2            | hostData[0..2] (pointer-sized)
//   row object word 3                | record (pointer)
//   record words 0..9                | hostData[0..9] (32-bit)
//   record word 10                   | kind (32-bit)
//
// Host and module both compile this one definition, so the layout is shared.
#pragma once

#include "platform/WinUserTypes.h"

// What a row shows: a room or a channel of the lobby.
struct ListRowRecord {
    LONG hostData[10] = {};  // the host's own fields, not read by the module
    LONG kind = 0;           // 4 or 12 for the rows the click statistics count
};

// One row of a host list.
struct ListRow {
    LONG_PTR hostData[3] = {};  // the host's own fields, not read by the module
    const ListRowRecord* record = nullptr;
};

struct ListRowNotification {
    NMHDR head{};
    LONG item = 0;
    LONG subItem = 0;
    UINT newState = 0;
    UINT oldState = 0;
    UINT changed = 0;
    LONG actionX = 0;
    LONG actionY = 0;
    const ListRow* row = nullptr;
};
