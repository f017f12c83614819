// The host's make options, the lists the make-room dialog offers: requests
// to ContainerGameOptionConfig for a list's entries, an entry's display text
// and the index of a display text. A list may depend on the choices made in
// earlier lists; those travel as the request's "CONDITION".
#pragma once

#include <utility>
#include <vector>

#include "action/CZelVariant.h"
#include "platform/CString.h"

class MakeOptionLists {
public:
    // The list numbers (IDX_OPTIONLIST).
    static constexpr LONG kLimitMoney = 0;
    static constexpr LONG kBettingMoney = 1;
    static constexpr LONG kOption = 3;
    static constexpr LONG kBettingRule = 4;
    static constexpr LONG kBettingRuleDefault = 5;

    // (list number, index chosen in it), in the order the lists are
    // depended on; at most three.
    using Condition = std::vector<std::pair<LONG, LONG>>;

    explicit MakeOptionLists(LONG channelSerial) : m_channelSerial(channelSerial) {}

    // The display texts of the list's entries, in the rule's order.
    std::vector<CString> Texts(LONG list, const Condition& condition) const;
    // The display text of one entry (as the rule gives entries: its option
    // index); "" when the host has none.
    CString Text(LONG list, const Condition& condition, LONG option) const;
    // The index of a display text in the list (atoi of the host's answer).
    LONG IndexOf(LONG list, const char* text) const;
    // The betting rule list's default item under that condition.
    LONG DefaultBettingRule(const Condition& condition) const;

    // The request's common keys, and "CONDITION" when there is one.
    CZelVariant Request(LONG list, const Condition& condition) const;

private:
    // The rule's entries ("0", "1" ... as the host answered them).
    std::vector<CZelVariant> Entries(LONG list, const Condition& condition) const;

    LONG m_channelSerial;
};
