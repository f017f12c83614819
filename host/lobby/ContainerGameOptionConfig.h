// Host element of the game options: the option syntax (RoomOptionText),
// the display texts of each channel's options, the sort item, and the
// make-room dialog's option lists. Values come in the output; the results
// are 0 or a failure code, except where a number is the answer.
//
// "ParseGameOption": the input's text parsed into the output's children.
// "GetContainerRoomOptionValue" (input "CSN", "OPTION_KEYWORD",
//   "ROOMOPTION", optional "VALUEINDEX" 0): the output's value is the
//   channel's display text for the room's option ("500만"). E_FAIL for an
//   unknown channel, keyword or index, E_INVALIDARG for a "VALUEINDEX" other
//   than 0 (every option has one display text).
// "GetSortItem" (input: the channel serial, as the value or as "CSN"): the
//   output's child "PRIORITY" holds the channel's priority of each index
//   ("0", "1" ...) of the option the sort by option reads.
// "Index2Priority" (input: room options with "INDEX" and "SORTRULE"): the
//   result is the priority of INDEX: the one listed, else 1001 + INDEX
//   (after every listed index, in index order).
// "GetLimitIndexByHaveMoney": the result is the highest entry-money limit
//   index of the current channel that the user's money reaches, -1 if none.
// "GetMakeOptionRule" (input "IDX_OPTIONLIST", "CSN", "CONDITION"): the
//   output's children "0" ... are the list's entries, each its option index
//   (VT_I4); list 5 answers the betting rule list's default entry as "0".
//   The lists do not depend on each other, so "CONDITION" is not read.
// "GetMakeOptionValue" (input as above plus "IDX_OPTION"): the output's
//   value is that entry's display text.
// "GetMakeOptionIndex" (input "IDX_OPTIONLIST", "CSN", "VALUE_OPTION"): the
//   output's value is the index of that display text; -1 and E_FAIL when the
//   list has no such text.
// "GetRoomTitleRestrict" (input: the channel serial, as the value or as
//   "CSN"): the result is 1 when room titles are restricted in the channel,
//   0 when not, -1 for an unknown channel.
#pragma once

#include "action/ActionElementImpl.h"

class LobbyChannel;
struct LobbyOptionList;

class ContainerGameOptionConfig : public ActionElementImpl<ContainerGameOptionConfig> {
public:
    static constexpr const char* kElementName = "ContainerGameOptionConfig";
    // The make-option list that answers the betting rule list's default.
    static constexpr LONG kBetRuleDefaultList = 5;
    static constexpr LONG kBetRuleList = 4;
    static constexpr LONG kUnlistedPriority = 1001;

    ContainerGameOptionConfig();

    LONG ParseGameOption(CZelVariant* in, CZelVariant* out);
    LONG GetContainerRoomOptionValue(CZelVariant* in, CZelVariant* out);
    LONG GetSortItem(CZelVariant* in, CZelVariant* out);
    LONG Index2Priority(CZelVariant* in, CZelVariant* out);
    LONG GetLimitIndexByHaveMoney(CZelVariant* in, CZelVariant* out);
    LONG GetMakeOptionRule(CZelVariant* in, CZelVariant* out);
    LONG GetMakeOptionValue(CZelVariant* in, CZelVariant* out);
    LONG GetMakeOptionIndex(CZelVariant* in, CZelVariant* out);
    LONG GetRoomTitleRestrict(CZelVariant* in, CZelVariant* out);

private:
    // The channel named by the input's "CSN" (or its own value), or null.
    static const LobbyChannel* ChannelOf(CZelVariant* in);
    // The make-option list named by "IDX_OPTIONLIST" in that channel.
    static const LobbyOptionList* MakeOptionList(CZelVariant* in);
};
