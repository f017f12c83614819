// The host's room option syntax: "KEY=value|KEY=value|...", as the
// make-room dialog writes it ("GM=0|AM=2|LEM=1|ABM=0|FBR=3|PH=1|"). Parsing
// gives one child per keyword: a whole 32-bit decimal value as VT_I4, any
// other value as its text. Pieces without '=' or without a keyword are
// skipped; a keyword given twice keeps its last value. Keywords are
// case-insensitive, as every child name.
#pragma once

#include "action/CZelVariant.h"

class RoomOptionText {
public:
    // Replaces the children of `out` by the options of `text`.
    static void Parse(const char* text, CZelVariant& out);
};
