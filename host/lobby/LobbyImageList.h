// An image list of the lobby skin as the host indexes it: a run of frames
// per image kind ("lroomicon", "limitmoney" ...), where the value that
// selects an image counts from the kind's first frame. A kind tied to a
// game option is selected by the option's display text ("500만"), which
// stands for the index of that text in the channel's option list.
#pragma once

#include <vector>

#include "platform/CString.h"

struct LobbyImageList {
    struct Kind {
        CString type;
        LONG first = 0;   // frame of value 0
        LONG values = 0;  // values 0 .. values - 1 have a frame
        CString option;   // keyword of the option whose display texts select, or empty
    };

    CString name;
    CString image;   // the image (of the image registry) holding the frames; may be empty
    LONG count = 0;  // frames in the list
    std::vector<Kind> kinds;

    const Kind* FindKind(const char* type) const {
        for (const Kind& kind : kinds)
            if (kind.type == type) return &kind;
        return nullptr;
    }
};
