/*
 * Looks up a channel's option lists by keyword or by list number, each by a linear search that
 * returns the first match. It turns entry-money limit texts of the "LEM" list into amounts and
 * rebuilds the channel's info record from its serials and name.
 */
#include "host/lobby/LobbyChannel.h"

#include "net/ParseMoneyText.h"

const LobbyOptionList* LobbyChannel::FindOptions(const char* keyword) const {
    for (const LobbyOptionList& list : options)
        if (list.keyword == keyword) return &list;
    return nullptr;
}

const LobbyOptionList* LobbyChannel::FindList(LONG listNumber) const {
    for (const LobbyOptionList& list : options)
        if (list.listNumber == listNumber) return &list;
    return nullptr;
}

LONGLONG LobbyChannel::LimitAmount(LONG index) const {
    const LobbyOptionList* limits = FindOptions("LEM");
    const CString* text = limits != nullptr ? limits->Value(index) : nullptr;
    // A channel without a "LEM" list and an index outside it both give -1.
    if (text == nullptr) return -1;
    // Amounts beyond the signed range are out of anybody's reach.
    return MoneyAmountToInt64(ParseMoneyText(*text));
}

LONG LobbyChannel::AffordableLimit(LONGLONG money) const {
    const LobbyOptionList* limits = FindOptions("LEM");
    if (limits == nullptr) return -1;
    LONG best = -1;
    // Every index is checked without stopping early, so the last fitting index wins even when the
    // amounts are not ascending: with amounts 100, 500, 300 and money 400, the result is 2.
    for (LONG index = 0; static_cast<size_t>(index) < limits->values.size(); ++index)
        if (LimitAmount(index) <= money) best = index;
    return best;
}

void LobbyChannel::BuildInfo() {
    // Resetting first keeps children from an earlier build from lingering.
    info = CZelVariant();
    info.Child("CSN")->SetNumber(serial);
    info.Child("SSN")->SetNumber(serverSerial);
    info.Child("NAME")->SetString(name);
}
