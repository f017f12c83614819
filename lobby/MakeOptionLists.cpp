/*
 * Builds requests to the host's ContainerGameOptionConfig element and turns its answers into
 * make-option lists. Request lays down the keys every call shares: the list number, an IDX_VALUE
 * of 0, the channel serial and any condition. Entries asks "GetMakeOptionRule" and collects the
 * answer's children named "0", "1" and so on. Texts and Text ask "GetMakeOptionValue" for display
 * texts, IndexOf asks "GetMakeOptionIndex", and DefaultBettingRule reads the first entry of list
 * 5. No state besides the channel serial is kept between calls.
 */
#include "lobby/MakeOptionLists.h"

#include <cstdio>
#include <cstdlib>

#include "action/CallElement.h"

namespace {

constexpr const char* kConfigElement = "ContainerGameOptionConfig";

// Decimal text of a LONG, used for both condition slot names and entry names; 16 bytes hold
// "-2147483648" and its terminating zero.
CString Decimal(LONG number) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(number));
    return CString(text);
}

}  // namespace

CZelVariant MakeOptionLists::Request(LONG list, const Condition& condition) const {
    CZelVariant request;
    request.Child("IDX_OPTIONLIST")->SetNumber(list);
    request.Child("IDX_VALUE")->SetNumber(0);
    // The serial goes through ULONG first so a negative serial is zero-extended into the
    // pointer-sized value: -1 becomes 0xFFFFFFFF, not all ones.
    request.Child("CSN")->SetPtr(static_cast<ULONG_PTR>(static_cast<ULONG>(m_channelSerial)));
    // Without dependencies the request has no CONDITION child at all.
    if (condition.empty()) return request;
    CZelVariant* node = request.Child("CONDITION");
    LONG slot = 0;
    // Each dependency becomes a slot child "0", "1", ... whose value is the list number and whose
    // IDX_OPTION is the chosen index; {(0,2),(1,5)} gives CONDITION/0 = 0 with IDX_OPTION 2 and
    // CONDITION/1 = 1 with IDX_OPTION 5.
    for (const auto& [dependency, index] : condition) {
        CZelVariant* child = node->Child(Decimal(slot++));
        child->SetNumber(dependency);
        child->Child("IDX_OPTION")->SetNumber(index);
    }
    return request;
}

std::vector<CZelVariant> MakeOptionLists::Entries(LONG list, const Condition& condition) const {
    CZelVariant request = Request(list, condition);
    CZelVariant rule;
    CallElement(kConfigElement, "GetMakeOptionRule", &request, &rule);
    std::vector<CZelVariant> entries;
    // Names are tried from "0" upward, and the first missing one ends the list, so an answer with
    // no "0" gives no entries.
    for (LONG index = 0;; ++index) {
        CString name = Decimal(index);
        if (!rule.HasChild(name)) break;
        entries.push_back(*rule.Child(name));
    }
    return entries;
}

std::vector<CString> MakeOptionLists::Texts(LONG list, const Condition& condition) const {
    std::vector<CString> texts;
    for (CZelVariant& entry : Entries(list, condition)) {
        CZelVariant request = Request(list, condition);
        *request.Child("IDX_OPTION") = entry;
        CZelVariant text;
        CallElement(kConfigElement, "GetMakeOptionValue", &request, &text);
        texts.emplace_back(text.GetString());
    }
    return texts;
}

CString MakeOptionLists::Text(LONG list, const Condition& condition, LONG option) const {
    CZelVariant request = Request(list, condition);
    request.Child("IDX_OPTION")->SetNumber(option);
    CZelVariant text;
    CallElement(kConfigElement, "GetMakeOptionValue", &request, &text);
    return CString(text.GetString());
}

LONG MakeOptionLists::IndexOf(LONG list, const char* text) const {
    CZelVariant request = Request(list, {});
    request.Child("VALUE_OPTION")->SetString(text != nullptr ? text : "");
    CZelVariant index;
    CallElement(kConfigElement, "GetMakeOptionIndex", &request, &index);
    // An answer that is not a number reads as 0.
    return std::atoi(index.GetString());
}

LONG MakeOptionLists::DefaultBettingRule(const Condition& condition) const {
    std::vector<CZelVariant> entries = Entries(kBettingRuleDefault, condition);
    // The first entry's text is read as a number; no entries give 0.
    return entries.empty() ? 0 : std::atoi(entries.front().GetString());
}
