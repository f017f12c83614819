// A channel of the lobby: its serials, what kind of channel it is, the
// display texts of its game options and the priorities the sort by option
// uses. `info` is the host's channel server record ("CSN", "SSN", "NAME")
// whose address "GetCHSInfo" answers while the channel is the current one.
#pragma once

#include <vector>

#include "action/CZelVariant.h"
#include "host/lobby/LobbyOptionList.h"

class LobbyChannel {
public:
    LONG serial = 0;        // CSN
    LONG serverSerial = 0;  // SSN
    CString name;
    BOOL premiumHost = FALSE;
    BOOL masters = FALSE;
    BOOL silgam = FALSE;
    BOOL titleRestricted = FALSE;
    // Priority of each index of the option the sort by option reads.
    std::vector<LONG> sortPriorities;
    std::vector<LobbyOptionList> options;
    CZelVariant info;

    const LobbyOptionList* FindOptions(const char* keyword) const;
    const LobbyOptionList* FindList(LONG listNumber) const;
    // The amount an entry-money limit index stands for: its display text
    // read as money ("500만" is 5000000); -1 for an index outside the list.
    LONGLONG LimitAmount(LONG index) const;
    // The highest limit index whose amount `money` reaches; -1 when none.
    LONG AffordableLimit(LONGLONG money) const;
    // Fills `info` from the serials and the name.
    void BuildInfo();
};
