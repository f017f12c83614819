// What the host's client keeps beside the lobby for the module's make-room
// dialog: the client values (such as "FavoriteString"), the private game
// settings, the message boxes shown (recorded, not drawn), the answer the
// user is scripted to give a buy message box, and how often the item shop
// was opened.
#pragma once

#include <vector>

#include "action/CZelVariant.h"
#include "platform/CString.h"

struct LobbyMessageBox {
    LONG type = 0;          // the platform's message box type (0 OK, 4 yes/no)
    CString message;        // string identifier as given
    CString caption;        // string identifier as given
    CString messageText;    // resolved through the string tables
    ULONG_PTR parent = 0;   // the parent window's address as given
    bool buy = false;       // shown by the buy message box element
};

struct LobbyClientState {
    // The platform's message box answers.
    static constexpr LONG kAnswerOk = 1;
    static constexpr LONG kAnswerYes = 6;
    static constexpr LONG kAnswerNo = 7;

    // Client values by name; "GetClientInfo" answers this record's address.
    CZelVariant clientInfo;
    // Private game settings by name.
    CZelVariant privateGameSettings;
    std::vector<LobbyMessageBox> shownBoxes;
    // What the user answers a yes/no box.
    LONG buyAnswer = kAnswerNo;
    int itemShopOpened = 0;
    // Words a room title may not contain; such a title is replaced by the
    // suggestion the caller offers.
    std::vector<CString> forbiddenTitleWords;
};
