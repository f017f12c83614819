// A card window of the skin ("ProfileCard", "GameCard"): a top-level window
// whose format control ("<card>.fxCard") draws a user's profile or game
// record. Show() opens the card (or reuses the one open) and hands it the
// format; a skin without the card shows nothing.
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
};
