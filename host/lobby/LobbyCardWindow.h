// A card window of the skin ("ProfileCard", "GameCard"): a top-level window
// whose format control ("<card>.fxCard") draws a user's profile or game
// record. Show() opens the card (or reuses the one open) and hands it the
// format laid out one field per line; a skin without the card shows nothing.
#pragma once

#include "action/CZelVariant.h"

class LobbyCardWindow {
public:
    static constexpr const char* kProfileCard = "ProfileCard";
    static constexpr const char* kGameCard = "GameCard";
    static constexpr const char* kFormatControl = "fxCard";

    // The card's window handle, null when the skin has no such card or it
    // could not be made.
    static HWND Show(const char* card, const CZelVariant& format);
    // The card's items as lines: the format's items are label and value in
    // turn (blank separators left out); each label is followed by a gap and
    // each value by a line feed.
    static CZelVariant Lines(const CZelVariant& format);
};
