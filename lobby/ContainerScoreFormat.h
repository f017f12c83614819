// Turns the game record of a user into numbers for display: wins, losses,
// draws and winning rate; the all-in count; the counts of the three best
// recorded hands. Called by the profile card and by the host.
//
// Every method takes the host's base user record (UserBaseRecord) as a
// pointer payload (VT_UI4). It is read from the input's own value and, when
// that holds none, from the input's child "UBI" (the form in which the
// profile card passes the record). Without a record a method answers E_FAIL
// and leaves the output untouched. The element has no state of its own.
#pragma once

#include "action/ActionElementImpl.h"

struct UserBaseRecord;

class ContainerScoreFormat : public ActionElementImpl<ContainerScoreFormat> {
public:
    static constexpr const char* kElementName = "ContainerScoreFormat";

    ContainerScoreFormat();

    // Children "win", "lose", "draw" (the all-in count) and "rate" (VT_I4).
    LONG GetScoreFormat(CZelVariant* in, CZelVariant* out);
    // The output's own value: the all-in count (VT_I4).
    LONG GetAllInFormat(CZelVariant* in, CZelVariant* out);
    // Children "GolfCnt", "SecondCnt", "ThirdCnt" (VT_I4).
    LONG GetHistoryFormat(CZelVariant* in, CZelVariant* out);

    // The winning percentage rounded to the nearest whole number, halves up
    // (2 wins, 1 loss: 67). 0 without games, and 0 when either count is
    // negative (a corrupt record). Computed in 64 bits, so any 32-bit counts
    // give 0..100.
    static LONG WinningRate(LONG wins, LONG losses);

private:
    // The record the input points to, or null.
    static const UserBaseRecord* RecordOf(CZelVariant* in);
};
