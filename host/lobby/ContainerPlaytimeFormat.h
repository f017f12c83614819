// Host element of play times: "GetPlaytimeString" (input "UBI": a user's
// base record) writes the output's child "playtime", the user's play time
// as hours and minutes in code page 949 ("12시간 5분", "40분"); result 0,
// E_INVALIDARG when "UBI" addresses no user's record.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerPlaytimeFormat : public ActionElementImpl<ContainerPlaytimeFormat> {
public:
    static constexpr const char* kElementName = "ContainerPlaytimeFormat";

    ContainerPlaytimeFormat();

    LONG GetPlaytimeString(CZelVariant* in, CZelVariant* out);
    static CString PlaytimeText(LONG seconds);
};
