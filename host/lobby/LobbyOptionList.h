// One game option of a channel as the make-room dialog offers it: the
// option's keyword in the room option text, its make-option list number and
// the display text of each index ("500만" for an entry-money limit index).
#pragma once

#include <vector>

#include "platform/CString.h"

struct LobbyOptionList {
    CString keyword;              // "LEM", "AM", "ABM" or "FBR"
    LONG listNumber = -1;         // the make-option list that offers it
    std::vector<CString> values;  // display texts by option index
    LONG defaultIndex = 0;        // the entry preselected in the dialog

    // The display text of an index, or null outside the list.
    const CString* Value(LONG index) const {
        if (index < 0 || static_cast<size_t>(index) >= values.size()) return nullptr;
        return &values[static_cast<size_t>(index)];
    }
    // The index of a display text (exact, case-sensitive), or -1.
    LONG IndexOf(const char* text) const {
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == text) return static_cast<LONG>(i);
        return -1;
    }
};
