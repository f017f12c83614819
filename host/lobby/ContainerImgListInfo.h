// Host element of the lobby skin's image lists (LobbyImageList).
// "GetImgListIndex" (input "name", "SSN", "ImgType", "RelativeValue" with
// child "0"): the output's value is the frame of that kind for that value
// (VT_I4), -1 when the kind has no frame for the value (the value counts
// from the kind's first frame); result 0. An unknown list or kind: E_FAIL,
// output untouched. For a kind tied to an option (the entry-money limit:
// the room list passes the limit's display text), the value is the index of
// that text in the option list of the channel of server "SSN" (the current
// channel when no channel has that server serial).
// "GetImgListCount" (input "name"): the output's value is the number of
// frames; result 0, E_FAIL for an unknown list.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerImgListInfo : public ActionElementImpl<ContainerImgListInfo> {
public:
    static constexpr const char* kElementName = "ContainerImgListInfo";

    ContainerImgListInfo();

    LONG GetImgListIndex(CZelVariant* in, CZelVariant* out);
    LONG GetImgListCount(CZelVariant* in, CZelVariant* out);
};
