// Host element of user information. Both methods answer the address of a
// host-owned variant (AnswerAddress: in the output's value, 1 in the result;
// 0 when there is none):
// "GetMyInfo": the signed-in user's information (also copied into the
// output's children, as "GetCHSInfo" does), children "UBI" and "UDI"
// (pointer payloads: base and detailed record), "USN" (user serial), "UID"
// and "OpenLevel" (the user's own open levels, keyed as SetOpenLevel
// writes them).
// "FindFriendUserInfo" (input "UID", compared without regard to case): the
// friend entry of that user, children "UID", "FRIEND" (1), "UBI", "UDI";
// none when the user is not a friend.
#pragma once

#include "action/ActionElementImpl.h"

class ContainerUserInfo : public ActionElementImpl<ContainerUserInfo> {
public:
    static constexpr const char* kElementName = "ContainerUserInfo";

    ContainerUserInfo();

    LONG GetMyInfo(CZelVariant* in, CZelVariant* out);
    LONG FindFriendUserInfo(CZelVariant* in, CZelVariant* out);
};
